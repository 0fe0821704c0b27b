// Filing clips by dragging their buttons: onto a hotkey or library slot (the left button
// moves a hotkey or library clip, the right button copies it; clipboard clips are always
// copied) or onto the red trash, which erases. And the hotkey check boxes.
//
// Every drop and erase changes the records, clip files and title files in one journalled
// step (core/clip_filing.h): a crash at any moment leaves, after the next start, the drop
// done whole or not at all, the clip never lost nor half-written and every title beside its
// clip. The buttons are repainted from the records once the step is decided.
#include <cmath>
#include <optional>

#include "core/clip_set.h"
#include "core/clip_sets.h"
#include "hooks/keyboard_hotkeys.h"
#include "store/title_record.h"
#include "ui/main/main_window.h"

namespace kip {

using platform::Control;

namespace {

// A drag starts once the pointer has left the pressed point by more than this, in twips.
constexpr float kDragStartTwips = 20;

bool Empty(const std::string& text) { return store::TrimmedTitle(text).empty(); }

// The slot whose button was dragged, or nothing for a control that is no clip button.
std::optional<SlotRef> SourceSlot(const Control& source) {
  std::optional<ClipSet> set;
  if (source.tag == "temp") {
    set = ClipSet::Clipboard;
  } else if (source.tag == "alt") {
    set = ClipSet::Hotkey;
  } else if (source.tag == "lib") {
    set = ClipSet::Library;
  }
  if (!set || !IsSlotOf(*set, source.index())) return std::nullopt;
  return SlotRef{*set, source.index()};
}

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

// Shows a slot as its record says: caption and, for a hotkey slot, the connection (check box
// and Alt+letter). So a slot that received a clip shows the connection its record brought.
void MainWindow::showSlot(SlotRef slot) {
  const int i = slot.index;
  if (slot.set == ClipSet::Hotkey) {
    const bool connected = state_.HotTitles[i].Connected == 1;
    control("HotCheck", i).setValue(connected ? 1 : 0);
    WatchHotkey(context_, i, connected);
    control("altclips", i).setCaption(state_.HotTitles[i].Title);
  } else if (slot.set == ClipSet::Library) {
    control("LibClips", i).setCaption(state_.LibTitles[i].Title);
  }
}

// Shows a slot emptied by a move or the trash (its record is blank already): button, and for
// a hotkey slot check box and Alt+letter.
void MainWindow::showEmptied(SlotRef slot) {
  const int i = slot.index;
  if (slot.set == ClipSet::Hotkey) {
    control("altclips", i).setCaption("");
    control("HotCheck", i).setValue(0);
    WatchHotkey(context_, i, false);
  } else if (slot.set == ClipSet::Library) {
    control("LibClips", i).setCaption("");
  }
}

// A filing step that failed after it was decided has changed the records all the same (the
// next step finishes its files), so the buttons and hotkeys must follow them; one that failed
// before has changed nothing, and showing the records again is harmless. The failure goes on
// to be reported.
void MainWindow::showSlotsAfterFailure(std::initializer_list<SlotRef> slots) noexcept {
  try {
    for (const SlotRef& slot : slots) showSlot(slot);
  } catch (...) {
    // The filing's own failure is the one worth reporting.
  }
}

// --- The drops -------------------------------------------------------------------------------

void MainWindow::altclips_DragDrop(int target, Control& source) {
  dropOnto({ClipSet::Hotkey, target}, source);
}

void MainWindow::LibClips_DragDrop(int target, Control& source) {
  dropOnto({ClipSet::Library, target}, source);
}

// A hotkey record keeps its Connected flag in the library, so it comes back connected.
void MainWindow::dropOnto(SlotRef to, Control& source) {
  const std::optional<SlotRef> from = SourceSlot(source);
  if (!from || *from == to) return;
  Hourglass hourglass(form_);
  try {
    DropClip(state_, platform_.files, *from, to, DragCopies == 1);
  } catch (...) {
    showSlotsAfterFailure({to, *from});
    throw;
  }
  showSlot(to);
  if (DragCopies != 1) showEmptied(*from);  // a clipboard source is copied even then
}

// The trash erases whatever button dragged it; clipboard clips are not erased.
void MainWindow::TrashLabel_DragDrop(Control& source) {
  const std::optional<SlotRef> slot = SourceSlot(source);
  if (!slot || slot->set == ClipSet::Clipboard) return;
  Hourglass hourglass(form_);
  try {
    EraseClip(state_, platform_.files, *slot);
  } catch (...) {
    showSlotsAfterFailure({*slot});
    throw;
  }
  showEmptied(*slot);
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
