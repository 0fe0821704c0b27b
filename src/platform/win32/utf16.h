#pragma once
// UTF-8 (the control model's Unicode text) and UTF-16 (the system's wide text), and
// positions in one as positions in the other.
#include <cstddef>
#include <string>
#include <string_view>

namespace kip::platform::win32 {

std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

// The UTF-16 position of byte position `bytes` of `utf8`, and back (a position inside a
// character counts as the start of the next one).
std::size_t Utf16Offset(std::string_view utf8, std::size_t bytes);
std::size_t Utf8Offset(std::string_view utf8, std::size_t units);

}  // namespace kip::platform::win32
