// The clip buttons: their captions, colours and tool tips, their clicks, and the keyboard
// cursor that travels over them.
#include <string>

#include "clipboard/paste_queue.h"
#include "clipboard/restore.h"
#include "core/clip_set.h"
#include "store/title_record.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_layout.h"

namespace kip {

using platform::Control;

namespace {

bool Empty(const std::string& text) { return store::TrimmedTitle(text).empty(); }

}  // namespace

// Each label array takes the colour of the panel it sits beside; only a BoldTitles of 1 makes the
// three button panels bold, and any other value leaves them plain.
void MainWindow::ApplyClipColours() {
  const auto& o = state_.options;
  const bool bold = o.BoldTitles == 1;
  for (Control* b : form_.array("ctrlclips")) {
    b->setBackColour(o.ClipColour);
    b->setBold(bold);
  }
  for (Control* l : form_.array("Label1")) l->setBackColour(o.ClipColour);
  for (Control* b : form_.array("altclips")) {
    b->setBackColour(o.HotColour);
    b->setBold(bold);
  }
  for (Control* l : form_.array("hotkey")) l->setBackColour(o.HotColour);
  for (Control* b : form_.array("LibClips")) {
    b->setBackColour(o.LibColour);
    b->setBold(bold);
  }
}

void MainWindow::ApplyPopupHelp(int on) {
  // With the option off, every tool tip is set to the empty string, which also clears tips set
  // earlier.
  auto tip = [on](const std::string& text) { return on != 0 ? text : std::string(); };
  for (Control* l : form_.array("Label1")) {
    // The digit comes from the label's index: index 2 gives 49 + 2 = 51, the character '3', so the
    // tip reads " Hotkey = Ctrl+3 ".
    l->setToolTip(tip(" Hotkey = Ctrl+" + std::string(1, static_cast<char>(49 + l->index())) + " "));
  }
  for (Control* b : form_.array("ctrlclips")) b->setToolTip(tip(" Click to Paste - Drag to save "));
  for (Control* c : form_.array("HotCheck")) {
    c->setToolTip(
        tip(" Connect to HotKeys Alt+" + std::string(1, static_cast<char>(65 + c->index())) + " "));
  }
  for (Control* l : form_.array("hotkey")) l->setToolTip(tip(" Type this letter to paste "));
  for (Control* b : form_.array("altclips")) {
    b->setToolTip(tip(" Click to Paste - Drag to move - Right click Edit/change title "));
  }
  for (Control* b : form_.array("LibClips")) {
    b->setToolTip(tip(" Click to Paste - Drag to move - Right click Edit/Change title "));
  }
}

void MainWindow::showClipTitles() {
  // Each button shows the title record with its own index, so each title array must hold at least
  // as many entries as its buttons.
  for (Control* b : form_.array("ctrlclips")) b->setCaption(state_.ClipTitles[b->index()].Title);
}

void MainWindow::showHotTitles() {
  for (Control* b : form_.array("altclips")) b->setCaption(state_.HotTitles[b->index()].Title);
  for (Control* c : form_.array("HotCheck")) c->setValue(state_.HotTitles[c->index()].Connected == 1);
}

void MainWindow::showLibTitles() {
  for (Control* b : form_.array("LibClips")) b->setCaption(state_.LibTitles[b->index()].Title);
}

// --- Clicks --------------------------------------------------------------------------------

// The button a click comes with is the one its MouseUp reported.
void MainWindow::ClipButton_MouseUp(int button) { LastButton = static_cast<std::int16_t>(button); }

void MainWindow::ctrlclips_Click(int index) {
  // A click clears DragArmed, so the press that led to it no longer counts as the start of a drag.
  state_.DragArmed = 0;
  if (index >= state_.ClipCount) return;  // only filled clipboard slots react
  Control& button = control("ctrlclips", index);
  // LastButton holds what ClipButton_MouseUp stored; a value of 1 takes the paste path, and any
  // other value opens the clip in the viewer.
  if (LastButton == 1) {
    if (Empty(button.caption())) return;
    form_.setMousePointer(platform::MousePointer::Hourglass);
    QueuePaste(context_, kKindClip, index);
    return;
  }
  // Reset first, so a later click takes the paste path unless its MouseUp reports another button,
  // even when this click returns early.
  LastButton = 1;
  // While the viewer already holds a clip for editing, a second one is not opened.
  if (state_.PasteIntoViewer == 1) return;
  state_.EditKind = 1;
  state_.EditIndex = static_cast<std::int16_t>(index);
  state_.SkipNextKeyUp = 1;
  state_.PasteIntoViewer = 1;
  MakeTopmost(windows_.showViewer());
}

void MainWindow::altclips_Click(int index) {
  groupedClipClick(ClipSet::Hotkey, "altclips", "Hotpagename", index);
}

void MainWindow::LibClips_Click(int index) {
  groupedClipClick(ClipSet::Library, "LibClips", "PageName", index);
}

// A hotkey or library clip: the left button pastes it, the right one opens it in the viewer
// with its group's number and name.
void MainWindow::groupedClipClick(ClipSet set, const char* buttons, const char* nameBox,
                                  int index) {
  const ClipSetInfo& info = Describe(set);
  state_.DragArmed = 0;
  Control& button = control(buttons, index);
  if (LastButton == 1) {
    // Both the record and the button must hold a clip.
    if (Empty(info.titles(state_)[index].Title) || Empty(button.caption())) return;
    form_.setMousePointer(platform::MousePointer::Hourglass);
    QueuePaste(context_, set == ClipSet::Hotkey ? kKindHot : kKindLib, index);
    return;
  }
  LastButton = 1;
  if (state_.PasteIntoViewer == 1) return;
  state_.EditKind = static_cast<std::int16_t>(set);
  state_.EditIndex = static_cast<std::int16_t>(index);
  // Besides the kind and index, the viewer gets the group now shown and the name typed in that
  // group's name box, put into a title record's fixed form by store::FixedTitle.
  state_.EditPage = static_cast<std::int16_t>(info.currentGroup(state_));
  state_.EditGroupName = store::FixedTitle(control(nameBox).text());
  state_.SkipNextKeyUp = 1;
  state_.PasteIntoViewer = 1;
  MakeTopmost(windows_.showViewer());
}

// --- The keyboard cursor ---------------------------------------------------------------------

Control* MainWindow::cursorButton(int index) {
  // The cursor numbers run over all three panels: 0 to 8 are the clipboard buttons, 9 to 20 the
  // library buttons and 21 to 43 the hotkey buttons. Index 15, for example, is LibClips 6, and
  // anything outside these ranges gives nullptr.
  if (index >= 0 && index <= 8) return &control("ctrlclips", index);
  if (index >= 9 && index <= 20) return &control("LibClips", index - 9);
  if (index >= 21 && index <= 43) return &control("altclips", index - 21);
  return nullptr;
}

platform::Colour MainWindow::cursorButtonColour(int index) const {
  // Uses the same ranges but with no bounds; any index above 20 gets the hotkey colour.
  if (index <= 8) return state_.options.ClipColour;
  if (index <= 20) return state_.options.LibColour;
  return state_.options.HotColour;
}

void MainWindow::holdfocus_GotFocus() { paintCursor(); }

void MainWindow::paintCursor() {
  // An index outside 0 to 43 paints nothing.
  if (Control* b = cursorButton(CursorIndex)) b->setBackColour(kRed);
}

void MainWindow::clickButtonAtCursor() {
  // The keyboard acts as a left click, so the clip under the cursor is pasted rather than opened
  // in the viewer.
  LastButton = 1;
  const int c = CursorIndex;
  if (c >= 0 && c <= 8) ctrlclips_Click(c);
  else if (c >= 9 && c <= 20) LibClips_Click(c - 9);
  else if (c >= 21 && c <= 43) altclips_Click(c - 21);
}

}  // namespace kip
