// The main window's own keys. The window sees every key before its controls: arrows move
// the keyboard cursor over the 44 clip buttons, Enter pastes the clip under it, a digit or
// a letter pastes that clipboard or hotkey clip, Esc minimises. While a group name is typed
// or a group list is open, Enter and Esc belong to the group selectors.
#include "platform/virtual_keys.h"
#include "ui/main/main_window.h"

namespace kip {

namespace {

using platform::kVkDown;
using platform::kVkEscape;
using platform::kVkLeft;
using platform::kVkReturn;
using platform::kVkRight;
using platform::kVkUp;

constexpr int kLastCursor = 43;

}  // namespace

void MainWindow::Form_KeyDown(int& keyCode, int) {
  // Only the key-ups of Enter and Esc act; no control ever sees them.
  if (keyCode == kVkReturn || keyCode == kVkEscape) {
    keyCode = 0;
    return;
  }
  if (control("PageList").visible() || control("HotPagelist").visible()) return;
  int next = CursorIndex;
  switch (keyCode) {
    case kVkLeft:
      next = 0;
      break;
    case kVkRight:
      next = 21;
      break;
    case kVkUp:
      next = CursorIndex <= 0 ? kLastCursor : CursorIndex - 1;
      break;
    case kVkDown:
      next = CursorIndex >= kLastCursor ? 0 : CursorIndex + 1;
      break;
    default:
      return;
  }
  PrevCursorIndex = CursorIndex;
  CursorIndex = static_cast<std::int16_t>(next);
  paintCursor();
  if (PrevCursorIndex != CursorIndex) {
    if (platform::Control* previous = cursorButton(PrevCursorIndex))
      previous->setBackColour(cursorButtonColour(PrevCursorIndex));
  }
}

void MainWindow::Form_KeyPress(int& keyAscii) {
  if (keyAscii == kVkReturn || keyAscii == kVkEscape) keyAscii = 0;
}

void MainWindow::Form_KeyUp(int& keyCode, int) {
  // The key-up of the key that closed a window the main window opened.
  if (state_.SkipNextKeyUp == 1) {
    state_.SkipNextKeyUp = 0;
    keyCode = 0;
    return;
  }
  switch (NameEditState) {
    case -1:  // the key-up of the click on "Change"
      NameEditState = 2;
      keyCode = 0;
      return;
    case 1:  // a name box has the keyboard
      if (keyCode == kVkReturn) {
        keyCode = 0;
        commitGroupNames();
      } else if (keyCode == kVkEscape) {
        keyCode = 0;
        hideGroupLists();
        focusHolder();
      }
      return;
    case 2: {  // a group list has the keyboard
      platform::Control& libraryList = control("PageList");
      control("PageName").setText(libraryList.selectedItem());
      if (keyCode == kVkReturn) {
        keyCode = 0;
        chooseGroup(true);
        chooseGroup(false);
      } else if (keyCode == kVkEscape) {
        keyCode = 0;
        // Nothing was chosen: the lists and the library name box show the current groups
        // again, so that the next "Change" does not give the current group another's name.
        hideGroupLists();
        showGroupLists();
        focusHolder();
      }
      return;
    }
    default:
      break;
  }
  if (keyCode == kVkEscape) {
    minimise();
  } else if (keyCode >= '1' && keyCode <= '9') {
    ctrlclips_Click(keyCode - '1');
  } else if (keyCode >= 'A' && keyCode <= 'W') {
    altclips_Click(keyCode - 'A');
  } else if (keyCode == kVkReturn) {
    clickButtonAtCursor();
  }
}

}  // namespace kip
