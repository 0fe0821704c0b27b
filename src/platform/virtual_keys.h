#pragma once
// The virtual-key codes the program names (the values of the Win32 VK_ names), defined once
// for the hotkeys, the hooks' rules, the synthesised keys and the simulated keyboard.
#include <cstdint>

namespace kip::platform {

inline constexpr std::uint16_t kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12;
inline constexpr std::uint16_t kVkLeftShift = 0xA0, kVkRightShift = 0xA1;
inline constexpr std::uint16_t kVkLeftControl = 0xA2, kVkRightControl = 0xA3;
inline constexpr std::uint16_t kVkLeftMenu = 0xA4, kVkRightMenu = 0xA5;
// Enter and Esc type the characters of the same numbers (carriage return, escape).
inline constexpr std::uint16_t kVkReturn = 0x0D, kVkEscape = 0x1B;
inline constexpr std::uint16_t kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;
inline constexpr std::uint16_t kVkInsert = 0x2D;
inline constexpr std::uint16_t kVk0 = 0x30;  // "0" to "9" follow
inline constexpr std::uint16_t kVkA = 0x41;  // "A" to "Z" follow
inline constexpr std::uint16_t kVkV = 0x56;
inline constexpr std::uint16_t kVkNumpad0 = 0x60, kVkNumpad9 = 0x69;
inline constexpr std::uint16_t kVkNumpadMinus = 0x6D, kVkMinus = 0xBD;
// A code with no assigned meaning, harmless to any application.
inline constexpr std::uint16_t kVkUnassigned = 0xE8;

}  // namespace kip::platform
