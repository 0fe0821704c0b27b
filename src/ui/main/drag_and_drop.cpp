// Filing clips by dragging their buttons: onto a hotkey or library slot (the left button
// moves a hotkey or library clip, the right button copies it; clipboard clips are always
// copied) or onto the red trash, which erases. And the hotkey check boxes.
//
// Every drop writes the dropped clip's file (replaced atomically) and its title file before
// the source slot is emptied, and deletes the source's file only after the emptied title
// file is written: a crash at any moment leaves the clip where it was, where it was
// dropped, or in both places, never lost and never half-written.
#include <cmath>

#include "core/clip_sets.h"
#include "hooks/keyboard_hotkeys.h"
#include "store/delete_if_present.h"
#include "store/file_names.h"
#include "store/title_record.h"
#include "ui/main/main_window.h"

namespace kip {

using platform::Control;

namespace {

// A drag starts once the pointer has left the pressed point by more than this, in twips.
constexpr float kDragStartTwips = 20;

bool Empty(const std::string& text) { return store::TrimmedTitle(text).empty(); }

// The hourglass for the length of one drop handler, whatever way it ends.
struct Hourglass {
  explicit Hourglass(platform::Form& f) : form(f) {
    form.setMousePointer(platform::MousePointer::Hourglass);
  }
  ~Hourglass() { form.setMousePointer(platform::MousePointer::Default); }
  platform::Form& form;
};

}  // namespace

void MainWindow::ClipButton_MouseDown(Control& button, float x, float y) {
  if (Empty(button.caption())) return;  // an empty button cannot be dragged
  state_.DragArmed = 1;
  state_.DragStartX = x;
  state_.DragStartY = y;
}

void MainWindow::ClipButton_MouseMove(Control& button, int buttons, float x, float y) {
  const bool clipboard = button.tag == "temp";
  if (state_.DragArmed == 0) {
    if (!clipboard) showTrash(false);
    return;
  }
  if (std::fabs(x - state_.DragStartX) <= kDragStartTwips &&
      std::fabs(y - state_.DragStartY) <= kDragStartTwips)
    return;
  state_.DragArmed = 0;
  // A press released elsewhere left the button armed; moving over it with no button held
  // is not a drag.
  if (buttons == 0) return;
  if (!clipboard) {
    DragCopies = buttons == platform::kLeftButton ? 0 : 1;
    showTrash(true);
  }
  form_.beginDrag(button);
}

void MainWindow::showTrash(bool visible) {
  for (Control* t : form_.array("TrashLabel")) {
    t->setVisible(visible);
    if (visible) t->bringToFront();
  }
}

void MainWindow::TrashLabel_MouseMove() { showTrash(false); }

// --- Building blocks -----------------------------------------------------------------------

SlotRef MainWindow::sourceSlot(const Control& source) const {
  const ClipSet set = source.tag == "temp"  ? ClipSet::Clipboard
                      : source.tag == "alt" ? ClipSet::Hotkey
                                            : ClipSet::Library;
  return {set, source.index()};
}

const TitleRecord* MainWindow::sourceRecord(const Control& source) const {
  const int s = source.index();
  if (source.tag == "temp" && s >= 0 && s < kClipSlots) return &state_.ClipTitles[s];
  if (source.tag == "alt" && s >= 0 && s < kHotSlots) return &state_.HotTitles[s];
  if (source.tag == "lib" && s >= 0 && s < kLibSlots) return &state_.LibTitles[s];
  return nullptr;
}

// Shows a slot emptied by a move or the trash: record, button and check box.
void MainWindow::emptyHotSlot(int slot) {
  state_.HotTitles[slot] = state_.BlankTitle;
  control("altclips", slot).setCaption("");
  control("HotCheck", slot).setValue(0);
  WatchHotkey(context_, slot, false);
}

void MainWindow::emptyLibSlot(int slot) {
  state_.LibTitles[slot] = state_.BlankTitle;
  control("LibClips", slot).setCaption("");
}

// --- The drops -------------------------------------------------------------------------------

void MainWindow::altclips_DragDrop(int target, Control& source) {
  const TitleRecord* record = sourceRecord(source);
  if (!record) return;
  const int s = source.index();
  if (source.tag == "alt" && s == target) return;
  Hourglass hourglass(form_);
  // Records, clip files and title files change in one journalled step: a kill at any
  // moment leaves the drop done whole or not at all (core/clip_filing.h).
  DropClip(state_, platform_.files, sourceSlot(source), {ClipSet::Hotkey, target},
           DragCopies == 1);
  const bool connected = state_.HotTitles[target].Connected == 1;
  control("HotCheck", target).setValue(connected ? 1 : 0);
  WatchHotkey(context_, target, connected);
  control("altclips", target).setCaption(state_.HotTitles[target].Title);
  if (DragCopies == 1) return;

  if (source.tag == "alt") {
    emptyHotSlot(s);
  } else if (source.tag == "lib") {
    emptyLibSlot(s);
  }
}

void MainWindow::LibClips_DragDrop(int target, Control& source) {
  const TitleRecord* record = sourceRecord(source);
  if (!record) return;
  const int s = source.index();
  if (source.tag == "lib" && s == target) return;
  Hourglass hourglass(form_);
  // One journalled step, as above. A hotkey record keeps its Connected flag in the library,
  // so it comes back connected.
  DropClip(state_, platform_.files, sourceSlot(source), {ClipSet::Library, target},
           DragCopies == 1);
  control("LibClips", target).setCaption(state_.LibTitles[target].Title);
  if (DragCopies == 1) return;

  if (source.tag == "alt") {
    emptyHotSlot(s);
  } else if (source.tag == "lib") {
    emptyLibSlot(s);
  }
}

// The trash erases whatever button dragged it; clipboard clips are not erased.
void MainWindow::TrashLabel_DragDrop(Control& source) {
  if (!sourceRecord(source)) return;
  Hourglass hourglass(form_);
  if (source.tag == "temp") return;
  EraseClip(state_, platform_.files, sourceSlot(source));
  if (source.tag == "alt") {
    emptyHotSlot(source.index());
  } else if (source.tag == "lib") {
    emptyLibSlot(source.index());
  }
}

// --- The check boxes --------------------------------------------------------------------------

void MainWindow::HotCheck_MouseUp(int index) {
  if (!window_ || !window_->visible()) return;
  Control& box = control("HotCheck", index);
  const int value = box.value();  // the click has toggled it already
  if (Empty(state_.HotTitles[index].Title)) {
    box.setValue(0);  // an empty slot cannot have a hotkey
    return;
  }
  state_.HotTitles[index].Connected = static_cast<std::int16_t>(value == 1 ? 1 : 0);
  SaveHotTitles(state_, platform_.files);
  WatchHotkey(context_, index, value == 1);
}

}  // namespace kip
