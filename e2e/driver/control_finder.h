#pragma once
// Finds a control of another program's window by what it shows, so that a scenario can
// click it with real mouse input, read its text or check its state.
#include <windows.h>

#include <string>

namespace kip::e2e {

struct FoundControl {
  HWND window = nullptr;   // the top-level window
  HWND control = nullptr;  // the child control
  RECT windowRect{};       // screen pixels
  RECT controlRect{};
};

// A shown top-level window whose caption is `marker` or that holds a child showing it, and
// in it the control `which`: "TEXT" (the first child showing TEXT), "TEXT#N" (the Nth, from
// 0), "edit:N" (the Nth shown EDIT control), counted from the top of the window down, then
// left to right; or "-" (the marker itself). Null members when there is none.
FoundControl FindControl(const std::string& marker, const std::string& which);

// The text of a control; an EDIT control's whole text, whatever its length.
std::string ControlTextOf(HWND control);
// Whether a check box or option button is ticked.
bool IsChecked(HWND control);

}  // namespace kip::e2e
