#include "platform/win32/message_window.h"

#include <windows.h>

#include <exception>
#include <stdexcept>

#include "platform/win32/system_error.h"

namespace kip::platform::win32 {
namespace {

constexpr const char* kClassName = "KipstashMessageWindow";

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  std::intptr_t result = 0;
  if (self && self->dispatch(message, wparam, lparam, result)) return result;
  if (message == WM_NCDESTROY) SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

void RegisterClassOnce() {
  static const bool registered = [] {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    return RegisterClassExA(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

MessageWindow::MessageWindow(Handler handler, std::function<void(const std::string&)> onFailure)
    : handler_(std::move(handler)), onFailure_(std::move(onFailure)) {
  RegisterClassOnce();
  HWND hwnd = CreateWindowExA(0, kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleA(nullptr), this);
  if (!hwnd) throw std::runtime_error("cannot create a message window (" + LastErrorText() + ")");
  handle_ = reinterpret_cast<WindowHandle>(hwnd);
}

MessageWindow::~MessageWindow() {
  if (handle_) DestroyWindow(reinterpret_cast<HWND>(handle_));
}

bool MessageWindow::dispatch(unsigned message, std::uintptr_t wparam, std::intptr_t lparam,
                             std::intptr_t& result) noexcept {
  try {
    return handler_ && handler_(message, wparam, lparam, result);
  } catch (const std::exception& failure) {
    if (onFailure_) onFailure_(failure.what());
  } catch (...) {
    if (onFailure_) onFailure_("unknown exception in a message handler");
  }
  return true;
}

}  // namespace kip::platform::win32
