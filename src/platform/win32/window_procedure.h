#pragma once
// The one window-procedure skeleton of the program's windows: the static procedure finds
// the C++ object (stored on WM_NCCREATE) and calls its member handler; no exception
// crosses into the system, a failure goes to the object's failure sink.
#include <windows.h>

#include <exception>
#include <functional>
#include <string>

namespace kip::platform::win32 {

using FailureSink = std::function<void(const std::string&)>;

class WindowProcedure {
 public:
  WindowProcedure(const WindowProcedure&) = delete;
  WindowProcedure& operator=(const WindowProcedure&) = delete;

  HWND hwnd() const { return hwnd_; }

  // Registers a window class whose procedure is the skeleton's (once per name).
  static void RegisterClassOnce(const char* className, UINT style, HICON icon, HCURSOR cursor,
                                HBRUSH background);

 protected:
  explicit WindowProcedure(FailureSink onFailure) : onFailure_(std::move(onFailure)) {}
  // Destroys the window if it is still there.
  virtual ~WindowProcedure();

  // Creates the window with this object as its handler; throws when it cannot.
  HWND create(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
              int y, int width, int height, HWND parent, HMENU menuOrId);

  // The member handler; the default is the system's handling.
  virtual LRESULT onMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // The window is gone (WM_NCDESTROY); hwnd() is null from now on.
  virtual void onDestroyed() {}

  void reportFailure(const std::string& what) const noexcept;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  HWND hwnd_ = nullptr;
  FailureSink onFailure_;
};

// Runs `work`, reporting any exception to `sink` instead of letting it out; for subclass
// procedures and other callbacks the system calls.
template <typename Work>
auto Contained(const FailureSink& sink, const char* where, Work work, decltype(work()) fallback)
    noexcept -> decltype(work()) {
  try {
    return work();
  } catch (const std::exception& failure) {
    try {
      if (sink) sink(std::string(where) + ": " + failure.what());
    } catch (...) {
    }
  } catch (...) {
    try {
      if (sink) sink(std::string(where) + ": unknown exception");
    } catch (...) {
    }
  }
  return fallback;
}

}  // namespace kip::platform::win32
