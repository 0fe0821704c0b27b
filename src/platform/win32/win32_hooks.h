#pragma once
// System-wide low-level keyboard and mouse hooks (WH_KEYBOARD_LL, WH_MOUSE_LL).
//
// The hooks live on a thread of their own, with its own message loop, so that a busy
// user-interface thread (a paste, a dialog, a file being written) never holds up the
// system's input and Windows never drops a hook for being slow. The hook procedures decide at
// once (hook_filter.h), post what they report to a message-only window of the user-interface
// thread, and return; they do no I/O and never wait for the other thread. The watched keys,
// the mode and the mouse instances' switches are shared as atomics.
//
// Events arrive on the user-interface thread through that window's procedure. The handlers'
// `discard` and `nodef` are not consulted: whether an event is withheld was decided where it
// happened, by the rules of hook_control.h. A report that arrives while HookMode is 0 (decided
// just before the switch) is held back and raised when the mode returns to 2, so that no
// handler runs in the middle of a synthesised paste; a mouse report that arrives after its
// instance was switched off is dropped.
//
// Create it on the user-interface thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/hook_control.h"
#include "platform/hook_filter.h"
#include "platform/win32/message_window.h"

namespace kip::platform::win32 {

class HookThread;

class Win32HookControl : public HookControl {
 public:
  // `onFailure` receives what went wrong: a hook the system refused (the program then runs
  // without hotkeys) or what an event handler threw.
  explicit Win32HookControl(std::function<void(const std::string&)> onFailure = {});
  ~Win32HookControl() override;
  Win32HookControl(const Win32HookControl&) = delete;
  Win32HookControl& operator=(const Win32HookControl&) = delete;

  void AddKey(HookKey key) override { settings_.watched.add(key); }
  void RemoveKey(HookKey key) override { settings_.watched.remove(key); }
  void setHookMode(std::int16_t mode) override;
  std::int16_t hookMode() const override { return settings_.mode.load(); }
  void setHookActive(int index, bool active) override { settings_.mouseActive[index & 1] = active; }
  bool hookActive(int index) const override { return settings_.mouseActive[index & 1]; }

  // The Shift, Ctrl and Alt keys (HeldKey bits) the keyboard hook has seen the user press and
  // not yet release; the program's own injected keys do not count. For ModifierReleases.
  std::uint8_t heldModifiers() const { return settings_.held.load(); }
  // Whether both hooks are in place.
  bool installed() const { return installed_; }

 private:
  bool onMessage(unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

  std::function<void(const std::string&)> onFailure_;
  HookSettings settings_;
  // Key reports held back while HookMode is 0, in arrival order.
  std::vector<std::pair<std::uintptr_t, std::intptr_t>> deferred_;
  MessageWindow window_;
  std::unique_ptr<HookThread> thread_;  // after the window: it posts to it
  bool installed_ = false;
};

}  // namespace kip::platform::win32
