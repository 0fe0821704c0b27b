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
#include "store/delete_if_present.h"
#include "store/file_names.h"
#include "ui/main/main_window.h"

namespace kip {

using platform::Control;

namespace {

// A drag starts once the pointer has left the pressed point by more than this, in twips.
constexpr float kDragStartTwips = 20;

bool Empty(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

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

std::string MainWindow::sourceFile(const Control& source) const {
  const int s = source.index();
  if (source.tag == "temp") return state_.file(store::names::ClipSlot(s));
  if (source.tag == "alt") return state_.file(state_.HotFilePrefix + std::to_string(s));
  return state_.file(store::names::LibClip(state_.options.LibPage, s));
}

const TitleRecord* MainWindow::sourceRecord(const Control& source) const {
  const int s = source.index();
  if (source.tag == "temp" && s >= 0 && s < kClipSlots) return &state_.ClipTitles[s];
  if (source.tag == "alt" && s >= 0 && s < kHotSlots) return &state_.HotTitles[s];
  if (source.tag == "lib" && s >= 0 && s < kLibSlots) return &state_.LibTitles[s];
  return nullptr;
}

// A missing source gives an empty target file, not a failure.
void MainWindow::copySlotFile(const std::string& from, const std::string& to) {
  auto& files = platform_.files;
  if (files.exists(from)) {
    files.copy(from, to);
  } else {
    files.replaceAtomically(to, std::span<const std::uint8_t>{});
  }
}

void MainWindow::connectHotkey(int slot, bool connected) {
  const auto key = platform::MakeHookKey(platform::kMaskAlt, static_cast<std::uint16_t>(65 + slot));
  if (connected) {
    platform_.hooks.AddKey(key);
  } else {
    platform_.hooks.RemoveKey(key);
  }
}

// Empties a slot's record, button and check box; the caller saves the titles and then
// deletes the file.
void MainWindow::emptyHotSlot(int slot) {
  state_.HotTitles[slot] = state_.BlankTitle;
  control("altclips", slot).setCaption("");
  control("HotCheck", slot).setValue(0);
  connectHotkey(slot, false);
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
  auto& files = platform_.files;

  const std::string from = sourceFile(source);
  const std::string to = state_.file(state_.HotFilePrefix + std::to_string(target));
  copySlotFile(from, to);
  state_.HotTitles[target] = *record;
  const bool connected = state_.HotTitles[target].Connected == 1;
  control("HotCheck", target).setValue(connected ? 1 : 0);
  connectHotkey(target, connected);
  control("altclips", target).setCaption(state_.HotTitles[target].Title);
  SaveHotTitles(state_, files);
  if (DragCopies == 1) return;

  if (source.tag == "alt") {
    emptyHotSlot(s);
    SaveHotTitles(state_, files);
    store::DeleteIfPresent(files, from);
  } else if (source.tag == "lib") {
    emptyLibSlot(s);
    SaveLibTitles(state_, files);
    store::DeleteIfPresent(files, from);
  }
}

void MainWindow::LibClips_DragDrop(int target, Control& source) {
  const TitleRecord* record = sourceRecord(source);
  if (!record) return;
  const int s = source.index();
  if (source.tag == "lib" && s == target) return;
  Hourglass hourglass(form_);
  auto& files = platform_.files;

  const std::string from = sourceFile(source);
  const std::string to = state_.file(store::names::LibClip(state_.options.LibPage, target));
  copySlotFile(from, to);
  // A hotkey record keeps its Connected flag in the library, so it comes back connected.
  state_.LibTitles[target] = *record;
  control("LibClips", target).setCaption(state_.LibTitles[target].Title);
  SaveLibTitles(state_, files);
  if (DragCopies == 1) return;

  if (source.tag == "alt") {
    emptyHotSlot(s);
    SaveHotTitles(state_, files);
    store::DeleteIfPresent(files, from);
  } else if (source.tag == "lib") {
    emptyLibSlot(s);
    SaveLibTitles(state_, files);
    store::DeleteIfPresent(files, from);
  }
}

// The trash erases whatever button dragged it; clipboard clips are not erased.
void MainWindow::TrashLabel_DragDrop(Control& source) {
  if (!sourceRecord(source)) return;
  Hourglass hourglass(form_);
  auto& files = platform_.files;
  const std::string file = sourceFile(source);
  if (source.tag == "alt") {
    emptyHotSlot(source.index());
    SaveHotTitles(state_, files);
    store::DeleteIfPresent(files, file);
  } else if (source.tag == "lib") {
    emptyLibSlot(source.index());
    SaveLibTitles(state_, files);
    store::DeleteIfPresent(files, file);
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
  connectHotkey(index, value == 1);
}

}  // namespace kip
