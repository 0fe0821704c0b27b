#pragma once
// Small value types shared by every platform service.
#include <cstdint>

namespace kip::platform {

// An opaque top-level window identity (an HWND on Windows).
using WindowHandle = std::uintptr_t;

// A clipboard format identifier as the system numbers it (1 = plain text, 7 = OEM text,
// 13 = Unicode text, 16 = locale, registered formats from 0xC000).
using ClipFormat = std::uint32_t;

inline constexpr ClipFormat kFormatText = 1;
inline constexpr ClipFormat kFormatBitmap = 2;
inline constexpr ClipFormat kFormatMetafilePict = 3;
inline constexpr ClipFormat kFormatOemText = 7;
inline constexpr ClipFormat kFormatDib = 8;
inline constexpr ClipFormat kFormatPalette = 9;
inline constexpr ClipFormat kFormatUnicodeText = 13;
inline constexpr ClipFormat kFormatEnhMetafile = 14;
inline constexpr ClipFormat kFormatLocale = 16;
inline constexpr ClipFormat kFormatDibV5 = 17;
// Formats whose handle is a system object the clipboard hands out but no bytes can rebuild
// in another run: drawn by their owner, or private GDI objects.
inline constexpr ClipFormat kFormatOwnerDisplay = 0x80;
inline constexpr ClipFormat kFormatDspBitmap = 0x82;
inline constexpr ClipFormat kFormatDspMetafilePict = 0x83;
inline constexpr ClipFormat kFormatDspEnhMetafile = 0x8E;
inline constexpr ClipFormat kFormatGdiObjFirst = 0x300;
inline constexpr ClipFormat kFormatGdiObjLast = 0x3FF;

// The three text formats: plain (ANSI), OEM and Unicode text.
inline constexpr bool IsTextFormat(ClipFormat format) {
  return format == kFormatText || format == kFormatOemText || format == kFormatUnicodeText;
}

struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  std::int32_t width() const { return right - left; }
  std::int32_t height() const { return bottom - top; }
};

}  // namespace kip::platform
