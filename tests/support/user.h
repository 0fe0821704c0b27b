#pragma once
// A user's gestures on a form's controls, raised in the order the real system raises them.
#include "platform/forms/form.h"
#include "platform/virtual_keys.h"

namespace kip::test {

using platform::Control;

// Press and release over the control without moving: MouseDown, MouseUp, Click.
inline void Click(Control& c, int button = platform::kLeftButton) {
  c.mouseDown(button, 0, 50, 50);
  c.mouseUp(button, 0, 50, 50);
  c.click();
}
inline void RightClick(Control& c) { Click(c, platform::kRightButton); }

// Press on `from`, move by `distance` twips holding `button`, release over `to` (nullptr:
// outside the window). Returns whether a drag began.
inline bool Drag(Control& from, Control* to, int button = platform::kLeftButton,
                 float distance = 200) {
  from.mouseDown(button, 0, 50, 50);
  from.mouseMove(button, 0, 50, 50 + distance);
  platform::Form& form = from.form();
  const bool dragging = form.dragSource() == &from;
  if (dragging) {
    form.drop(to, 10, 10);
  } else {
    from.mouseUp(button, 0, 50, 50 + distance);
  }
  return dragging;
}

// A check box clicked: it toggles, then Click, then MouseUp.
inline void Tick(Control& box) {
  box.mouseDown(platform::kLeftButton, 0, 5, 5);
  box.userSetValue(box.value() == 1 ? 0 : 1);
  box.click();
  box.mouseUp(platform::kLeftButton, 0, 5, 5);
}

// A list entry clicked: the list takes the focus, the entry is selected, MouseUp, Click.
inline void ClickEntry(Control& list, int entry) {
  list.form().userMovedFocus(&list);
  list.userSetListIndex(entry);
  list.mouseUp(platform::kLeftButton, 0, 5, 5);
  list.click();
}

// A key pressed and released with the window's key preview: KeyDown, KeyPress for
// characters, KeyUp.
inline void Key(platform::Form& form, int keyCode, int shift = 0) {
  form.keyDown(keyCode, shift);
  if (keyCode == platform::kVkReturn || keyCode == platform::kVkEscape ||
      (keyCode >= '0' && keyCode <= 'Z'))
    form.keyPress(keyCode);
  form.keyUp(keyCode, shift);
}

}  // namespace kip::test
