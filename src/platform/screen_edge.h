#pragma once
// Whether a pointer position (screen pixels) lies in the outermost row or column of the
// screen. The right and bottom tests compare twips in single precision, so that they agree
// with the screen size the program is given in twips.
namespace kip::platform {

inline bool AtScreenEdge(int x, int y, int widthTwips, int heightTwips, int twipsPerPixelX,
                         int twipsPerPixelY) {
  if (x == 0 || y == 0) return true;
  const float right = static_cast<float>(x + 1) * static_cast<float>(twipsPerPixelX);
  const float bottom = static_cast<float>(y + 1) * static_cast<float>(twipsPerPixelY);
  return right == static_cast<float>(widthTwips) || bottom == static_cast<float>(heightTwips);
}

}  // namespace kip::platform
