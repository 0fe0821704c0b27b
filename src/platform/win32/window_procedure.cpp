/*
 * Sends every message of the registered classes through one static Procedure. On WM_NCCREATE,
 * Procedure binds the HWND to its WindowProcedure object through GWLP_USERDATA, and it forwards
 * later messages to the virtual onMessage. The object and the window unlink from each other at
 * WM_NCDESTROY or in the destructor, whichever comes first, so neither reaches a partner that is
 * gone. Exceptions from handlers are caught and handed to the failure sink.
 */
#include "platform/win32/window_procedure.h"

#include <exception>
#include <stdexcept>

#include "platform/win32/system_error.h"

namespace kip::platform::win32 {

void WindowProcedure::RegisterClassOnce(const char* className, UINT style, HICON icon,
                                        HCURSOR cursor, HBRUSH background) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  // A class already registered under this name in this module is left as it is, so the first
  // registration's style, icon, cursor and brush are the ones kept.
  if (GetClassInfoExA(GetModuleHandleA(nullptr), className, &existing)) return;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hIcon = icon;
  windowClass.hCursor = cursor;
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = className;
  RegisterClassExA(&windowClass);
}

WindowProcedure::~WindowProcedure() {
  if (hwnd_) {
    // The object is going: the window must not call it again while it is destroyed.
    SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
}

HWND WindowProcedure::create(DWORD exStyle, const char* className, const char* title,
                             DWORD style, int x, int y, int width, int height, HWND parent,
                             HMENU menuOrId) {
  HWND hwnd = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent,
                              menuOrId, GetModuleHandleA(nullptr), this);
  if (!hwnd) {
    throw std::runtime_error(std::string("cannot create a window of class ") + className + " (" +
                             LastErrorText() + ")");
  }
  return hwnd;
}

LRESULT WindowProcedure::onMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcA(hwnd_, message, wparam, lparam);
}

void WindowProcedure::reportFailure(const std::string& what) const noexcept {
  try {
    if (onFailure_) onFailure_(what);
  } catch (...) {
  }
}

LRESULT CALLBACK WindowProcedure::Procedure(HWND hwnd, UINT message, WPARAM wparam,
                                            LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lparam);
    auto* window = static_cast<WindowProcedure*>(create->lpCreateParams);
    window->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  auto* self = reinterpret_cast<WindowProcedure*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  // Messages that come before WM_NCCREATE, and any that come after the destructor or WM_NCDESTROY
  // cleared the slot, get the system's default handling.
  if (!self) return DefWindowProcA(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The slot is cleared before the default processing and onDestroyed, so nothing that reenters
    // this procedure reaches the object; because hwnd_ is null from here on, the destructor does
    // not destroy the window a second time.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    const LRESULT result = DefWindowProcA(hwnd, message, wparam, lparam);
    try {
      self->onDestroyed();
    } catch (const std::exception& failure) {
      self->reportFailure(failure.what());
    } catch (...) {
      self->reportFailure("unknown exception after a window was destroyed");
    }
    return result;
  }
  // The handler may end the object's life (a window closed and released in its handler):
  // nothing here touches `self` after it returns.
  try {
    return self->onMessage(message, wparam, lparam);
  } catch (const std::exception& failure) {
    self->reportFailure(failure.what());
  } catch (...) {
    self->reportFailure("unknown exception in a window procedure");
  }
  // When a handler throws, the message result is 0.
  return 0;
}

}  // namespace kip::platform::win32
