#pragma once
// The `Options` dialog's controls as designed, in twips (relative to their frame).
#include <cstdint>
#include <span>

#include "platform/forms/form.h"

namespace kip::options {

inline constexpr int kClientWidthTwips = 5805;
inline constexpr int kClientHeightTwips = 6135;

// The colours of each colour row, by option index: "White", "Green", "Blue", "Yellow".
inline constexpr std::uint32_t kRowColours[4] = {0xFFFFFF, 0xFF00, 0xFFFF00, 0xFFFF};

// The three colour rows' option arrays, in row order (clipboard, hotkey, library clips).
inline constexpr const char* kColourRows[3] = {"Clipboardcolor", "hotcolor", "libcolor"};

std::span<const platform::ControlSpec> OptionsLayout();
// The frames drawn without a border (the colour rows).
inline constexpr const char* kBorderlessFrame = "Frame4";

}  // namespace kip::options
