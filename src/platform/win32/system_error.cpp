/*
 * Asks FormatMessageA for the system's text of an error code, trims it, and appends the code as a
 * number. Any failure falls back to the number alone.
 */
#include "platform/win32/system_error.h"

#include <windows.h>

namespace kip::platform::win32 {

std::string SystemErrorText(unsigned long code) {
  const std::string number = "error " + std::to_string(code);
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text, which is freed with
  // LocalFree once copied.
  if (length == 0 || text == nullptr) return number;
  std::string message(text, length);
  LocalFree(text);
  // The system's messages end in a line break (and sometimes a stray blank).
  while (!message.empty() &&
         (message.back() == '\r' || message.back() == '\n' || message.back() == ' '))
    message.pop_back();
  if (message.empty()) return number;
  return message + " (" + number + ")";
}

std::string LastErrorText() { return SystemErrorText(GetLastError()); }

}  // namespace kip::platform::win32
