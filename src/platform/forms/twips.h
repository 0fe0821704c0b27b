#pragma once
// Twips and pixels. Every window of the program is laid out in twips (1/1440 inch) and
// shown at the real dots per inch of its monitor, so it keeps its proportions and stays
// sharp at any scaling.

namespace kip::platform {

inline constexpr int kTwipsPerInch = 1440;

// Twips to pixels at `dpi`, rounded to the nearest pixel (halves away from zero).
constexpr int TwipsToPixels(int twips, int dpi) {
  const long long scaled = static_cast<long long>(twips) * dpi;
  const long long half = kTwipsPerInch / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / kTwipsPerInch
                                      : -((-scaled + half) / kTwipsPerInch));
}

// Pixels to twips at `dpi`, rounded the same way.
constexpr int PixelsToTwips(int pixels, int dpi) {
  if (dpi <= 0) return 0;
  const long long scaled = static_cast<long long>(pixels) * kTwipsPerInch;
  const long long half = dpi / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / dpi : -((-scaled + half) / dpi));
}

}  // namespace kip::platform
