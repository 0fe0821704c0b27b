/*
 * Wraps a WindowProcedure subclass created with HWND_MESSAGE as its parent, so the window is
 * message-only and never shows. Each message goes first to the handler, and only the messages the
 * handler declines reach the default handling.
 */
#include "platform/win32/message_window.h"

#include <windows.h>

#include "platform/win32/window_procedure.h"

namespace kip::platform::win32 {
namespace {
constexpr const char* kClassName = "KipstashMessageWindow";
}  // namespace

class MessageWindow::Window : public WindowProcedure {
 public:
  Window(Handler handler, FailureSink onFailure)
      : WindowProcedure(std::move(onFailure)), handler_(std::move(handler)) {
    RegisterClassOnce(kClassName, 0, nullptr, nullptr, nullptr);
    create(0, kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr);
  }

 private:
  LRESULT onMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    std::intptr_t result = 0;
    // When the handler returns true, its result is returned as is. Otherwise, including when no
    // handler was given, WindowProcedure's handling applies.
    if (handler_ && handler_(message, wparam, lparam, result)) return result;
    return WindowProcedure::onMessage(message, wparam, lparam);
  }

  Handler handler_;
};

MessageWindow::MessageWindow(Handler handler, std::function<void(const std::string&)> onFailure)
    : window_(std::make_unique<Window>(std::move(handler), std::move(onFailure))) {}

MessageWindow::~MessageWindow() = default;

WindowHandle MessageWindow::handle() const {
  return reinterpret_cast<WindowHandle>(window_->hwnd());
}

}  // namespace kip::platform::win32
