#pragma once
// A hidden message-only window owned by this thread, for timers and other plumbing.
#include <functional>
#include <memory>
#include <string>

#include "platform/types.h"

namespace kip::platform::win32 {

class MessageWindow {
 public:
  // Called for every message; returns true when it handled the message (result in
  // `result`). Exceptions are caught and passed to `onFailure`.
  using Handler = std::function<bool(unsigned message, std::uintptr_t wparam,
                                     std::intptr_t lparam, std::intptr_t& result)>;

  MessageWindow(Handler handler, std::function<void(const std::string&)> onFailure);
  ~MessageWindow();
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  WindowHandle handle() const;

 private:
  class Window;
  std::unique_ptr<Window> window_;
};

}  // namespace kip::platform::win32
