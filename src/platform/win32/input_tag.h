#pragma once
// The mark on every input event the program injects itself (dwExtraInfo of SendInput).
// The program's own hooks let such events pass untouched and do not report them, so that a
// synthesised Shift+Insert never counts as the user's activation key and the keys the hooks
// inject to keep applications in step are never taken for the user's.
#include <cstdint>

namespace kip::platform::win32 {

inline constexpr std::uintptr_t kInjectedInputTag = 0x4B495053;  // "KIPS"

}  // namespace kip::platform::win32
