/*
 * Carries the control model's text and selection to and from real Win32 windows. A unicodeText
 * text box goes through the wide API, converting UTF-8 to and from UTF-16 and the model's byte
 * positions to and from UTF-16 units. Every other control uses the ANSI API, where bytes and
 * positions agree.
 */
#include "platform/win32/control_text.h"

#include "platform/utf8.h"
#include "platform/win32/utf16.h"

namespace kip::platform::win32 {

namespace {

bool IsWide(const Control& control) {
  return control.unicodeText && control.kind() == ControlKind::TextBox;
}

// The buffer holds one more character for the terminator, then is cut to the count actually
// copied, or to empty on failure.
std::wstring WideText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

}  // namespace

std::string WindowTextA(HWND hwnd) {
  const int length = GetWindowTextLengthA(hwnd);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int got = GetWindowTextA(hwnd, text.data(), length + 1);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

// The id goes in the menu parameter, as child windows take it. A Unicode text box always gets the
// EDIT class, whatever windowClass is.
HWND CreateControlWindow(const Control& control, DWORD exStyle, const char* windowClass,
                         DWORD style, HWND parent, int id) {
  const auto menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
  if (IsWide(control))
    return CreateWindowExW(exStyle, L"EDIT", L"", style, 0, 0, 0, 0, parent, menu,
                           GetModuleHandleW(nullptr), nullptr);
  return CreateWindowExA(exStyle, windowClass, "", style, 0, 0, 0, 0, parent, menu,
                         GetModuleHandleA(nullptr), nullptr);
}

void SetControlText(HWND hwnd, const Control& control, const std::string& text) {
  if (IsWide(control))
    SetWindowTextW(hwnd, Utf8ToWide(text).c_str());
  else
    SetWindowTextA(hwnd, text.c_str());
}

std::string ControlText(HWND hwnd, const Control& control) {
  return IsWide(control) ? WideToUtf8(WideText(hwnd)) : WindowTextA(hwnd);
}

// Byte positions are converted through the model's current text, so that text must match the
// window's.
void PushSelection(HWND hwnd, const Control& control) {
  std::size_t start = static_cast<std::size_t>(control.selStart());
  std::size_t end = start + static_cast<std::size_t>(control.selLength());
  if (IsWide(control)) {
    start = Utf16Offset(control.text(), start);
    end = Utf16Offset(control.text(), end);
  }
  SendMessageW(hwnd, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

// A position inside a surrogate pair moves to the next character.
void ReadSelection(HWND hwnd, Control& control) {
  DWORD start = 0, end = 0;
  SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  std::size_t from = start, to = end;
  if (IsWide(control)) {
    from = Utf8Offset(control.text(), from);
    to = Utf8Offset(control.text(), to);
  }
  control.userSetSelection(static_cast<int>(from), static_cast<int>(to - from));
}

}  // namespace kip::platform::win32
