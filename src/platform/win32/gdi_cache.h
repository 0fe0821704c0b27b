#pragma once
// Fonts and brushes, made once and shared by every control that uses them.
#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/forms/control.h"
#include "platform/win32/owned_handle.h"

namespace kip::platform::win32 {

class FontCache {
 public:
  // The font at this DPI; its height follows the point size exactly. `averageWidth` (in
  // pixels) narrows it, for a caption that would otherwise miss its last letters.
  HFONT font(const Font& font, int dpi, int averageWidth = 0);

 private:
  // Name, size in 1/100 pt, bold, dpi, average width.
  using Key = std::tuple<std::string, int, bool, int, int>;
  std::map<Key, OwnedFont> fonts_;
};

class BrushCache {
 public:
  HBRUSH brush(Colour colour);

 private:
  std::map<Colour, OwnedBrush> brushes_;
};

// &HBBGGRR is the layout of a COLORREF.
inline COLORREF ToColorRef(Colour colour) { return static_cast<COLORREF>(colour & 0xFFFFFF); }

}  // namespace kip::platform::win32
