#include "platform/win32/gdi_cache.h"

#include <cmath>

namespace kip::platform::win32 {
namespace {

int CALLBACK FoundFamily(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FontFamilyExists(const char* name) {
  bool found = false;
  if (HDC screen = GetDC(nullptr)) {
    LOGFONTA wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(wanted.lfFaceName, name, LF_FACESIZE);
    EnumFontFamiliesExA(screen, &wanted, FoundFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
  }
  return found;
}

// "MS Sans Serif" is a bitmap font on Windows, blurred or coarse at 150 % and 200 %;
// "Microsoft Sans Serif" is the same design in outlines, and sharp at every size.
std::string FaceFor(const std::string& name) {
  if (name == "MS Sans Serif") {
    static const bool outlines = FontFamilyExists("Microsoft Sans Serif");
    if (outlines) return "Microsoft Sans Serif";
  }
  return name;
}

}  // namespace

HFONT FontCache::font(const Font& font, int dpi, int averageWidth) {
  const int hundredths = static_cast<int>(std::lround(font.size * 100));
  const Key key{font.name, hundredths, font.bold, dpi, averageWidth};
  auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second.get();
  LOGFONTA wanted{};
  // Negative: the character height, as a point size asks for.
  wanted.lfHeight = -static_cast<LONG>(std::lround(font.size * dpi / 72.0));
  wanted.lfWidth = averageWidth;
  wanted.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  wanted.lfCharSet = DEFAULT_CHARSET;
  wanted.lfQuality = DEFAULT_QUALITY;
  // A typewriter face stays one where the system lacks the one named.
  if (font.name.find("Courier") != std::string::npos) wanted.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  lstrcpynA(wanted.lfFaceName, FaceFor(font.name).c_str(), LF_FACESIZE);
  HFONT made = CreateFontIndirectA(&wanted);
  if (!made) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  return fonts_.emplace(key, OwnedFont(made)).first->second.get();
}

HBRUSH BrushCache::brush(Colour colour) {
  auto found = brushes_.find(colour);
  if (found != brushes_.end()) return found->second.get();
  HBRUSH made = CreateSolidBrush(ToColorRef(colour));
  if (!made) return GetSysColorBrush(COLOR_BTNFACE);
  return brushes_.emplace(colour, OwnedBrush(made)).first->second.get();
}

}  // namespace kip::platform::win32
