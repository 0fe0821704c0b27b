#include "platform/win32/utf16.h"

#include <windows.h>

#include <climits>

namespace kip::platform::win32 {

namespace {
// The UTF-16 units of the UTF-8 sequence that starts with `lead`.
std::size_t UnitsOf(unsigned char lead) { return lead >= 0xF0 ? 2 : 1; }
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::wstring Utf8ToWide(std::string_view utf8) {
  if (utf8.empty() || utf8.size() > INT_MAX) return {};
  const int length = static_cast<int>(utf8.size());
  const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  if (wide <= 0) return {};
  std::wstring out(static_cast<std::size_t>(wide), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), wide);
  return out;
}

std::string WideToUtf8(std::wstring_view wide) {
  if (wide.empty() || wide.size() > INT_MAX) return {};
  const int length = static_cast<int>(wide.size());
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr,
                                        nullptr);
  if (bytes <= 0) return {};
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, out.data(), bytes, nullptr, nullptr);
  return out;
}

std::size_t Utf16Offset(std::string_view utf8, std::size_t bytes) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < utf8.size() && i < bytes; ++i)
    if (!Continues(utf8[i])) units += UnitsOf(static_cast<unsigned char>(utf8[i]));
  return units;
}

std::size_t Utf8Offset(std::string_view utf8, std::size_t units) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (Continues(utf8[i])) continue;
    if (seen >= units) return i;
    seen += UnitsOf(static_cast<unsigned char>(utf8[i]));
  }
  return utf8.size();
}

}  // namespace kip::platform::win32
