#pragma once
// Keystrokes the program synthesises.
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/keystrokes.h"
#include "platform/win32/input_tag.h"

namespace kip::platform::win32 {

class Win32Keystrokes : public Keystrokes {
 public:
  // `heldModifiers` tells which Ctrl and Alt keys the user still holds from the hotkey
  // (Win32HookControl::heldModifiers()); they are let go first, so that the target receives
  // a plain Shift+Insert.
  explicit Win32Keystrokes(std::function<std::uint8_t()> heldModifiers = {})
      : heldModifiers_(std::move(heldModifiers)) {}

  // Injects the held modifiers' releases, then Shift down, Insert down, Insert up, Shift up,
  // all tagged and in one call, so that no key of the user's comes between; then waits,
  // pumping this thread's messages so that a hook of ours keeps running, until the
  // foreground window's thread has taken its input; the wait is bounded so that a hung
  // target cannot hang us.
  void sendShiftInsert() override;
  // Posts F1 down and up to our window, whose procedure opens the help.
  void sendF1(WindowHandle window) override;

 private:
  std::function<std::uint8_t()> heldModifiers_;
};

}  // namespace kip::platform::win32
