#pragma once
// The viewer window `view`: its controls and menus as designed, in twips.
#include <span>

#include "platform/forms/form.h"

namespace kip::viewer {

// The smallest outer size of the window.
inline constexpr int kMinWidthTwips = 3045;
inline constexpr int kMinHeightTwips = 3900;
// The client area the window is created with, before the stored placement is applied.
inline constexpr int kClientWidthTwips = 6705;
inline constexpr int kClientHeightTwips = 3345;
// At most this many characters in the title box.
inline constexpr int kTitleMaxLength = 50;

// The controls and the menu bar, in the order they are built (a menu before its items).
std::span<const platform::ControlSpec> ViewLayout();

// Menu items and their shortcuts, as the menu shows them.
struct MenuShortcut {
  const char* item;
  const char* shortcut;
};
std::span<const MenuShortcut> ViewShortcuts();

}  // namespace kip::viewer
