#include "platform/win32/win32_code_page.h"

#include <windows.h>

#include <climits>

#include "platform/win32/utf16.h"

namespace kip::platform::win32 {

namespace {

// `text` in code page `from` as UTF-16; nothing when the system refuses it.
std::optional<std::wstring> Widen(UINT from, DWORD flags, std::string_view text) {
  if (text.empty()) return std::wstring();
  if (text.size() > INT_MAX) return std::nullopt;
  const int length = static_cast<int>(text.size());
  const int wide = MultiByteToWideChar(from, flags, text.data(), length, nullptr, 0);
  if (wide <= 0) return std::nullopt;
  std::wstring out(static_cast<std::size_t>(wide), L'\0');
  if (MultiByteToWideChar(from, flags, text.data(), length, out.data(), wide) != wide)
    return std::nullopt;
  return out;
}

}  // namespace

std::string Win32CodePage::toUtf8(std::string_view ansi) {
  const auto wide = Widen(CP_ACP, 0, ansi);
  return wide ? WideToUtf8(*wide) : std::string();
}

std::optional<std::string> Win32CodePage::fromUtf8(std::string_view utf8) {
  const auto wide = Widen(CP_UTF8, MB_ERR_INVALID_CHARS, utf8);
  if (!wide) return std::nullopt;
  if (wide->empty()) return std::string();
  const int length = static_cast<int>(wide->size());
  // No best-fit look-alikes, and the system says whether it had to put its default
  // character in: then the text cannot be stored as it was typed.
  BOOL usedDefault = FALSE;
  const int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide->data(), length,
                                        nullptr, 0, nullptr, &usedDefault);
  if (bytes <= 0 || usedDefault) return std::nullopt;
  std::string out(static_cast<std::size_t>(bytes), '\0');
  usedDefault = FALSE;
  if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide->data(), length, out.data(), bytes,
                          nullptr, &usedDefault) != bytes ||
      usedDefault)
    return std::nullopt;
  return out;
}

}  // namespace kip::platform::win32
