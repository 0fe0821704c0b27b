#pragma once
// UTF-8 (the control model's Unicode text) and UTF-16 (the system's wide text).
#include <string>
#include <string_view>

namespace kip::platform::win32 {

std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

}  // namespace kip::platform::win32
