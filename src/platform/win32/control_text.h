#pragma once
// A real control's text and text selection as the control model holds them: in the code
// page for most controls, as UTF-8 in a Unicode text box (`Control::unicodeText`), which is
// then a wide window so that any character the user types is kept as typed.
#include <windows.h>

#include <string>

#include "platform/forms/control.h"

namespace kip::platform::win32 {

// A window's text (a caption, a control's text) in the code page.
std::string WindowTextA(HWND hwnd);

// Creates the real window of a control; a Unicode text box as a wide EDIT window.
HWND CreateControlWindow(const Control& control, DWORD exStyle, const char* windowClass,
                         DWORD style, HWND parent, int id);

void SetControlText(HWND hwnd, const Control& control, const std::string& text);
std::string ControlText(HWND hwnd, const Control& control);

// The model's selection (byte positions of its text) to the real control, and back.
void PushSelection(HWND hwnd, const Control& control);
void ReadSelection(HWND hwnd, Control& control);

}  // namespace kip::platform::win32
