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
  // The font at this DPI; its height follows the point size exactly.
  HFONT font(const Font& font, int dpi);

 private:
  using Key = std::tuple<std::string, int, bool, int>;  // name, size in 1/100 pt, bold, dpi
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
