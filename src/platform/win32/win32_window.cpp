#include "platform/win32/win32_window.h"

#include <windows.h>

#include <exception>
#include <stdexcept>

#include "platform/win32/dpi.h"
#include "platform/win32/system_error.h"
#include "platform/win32/win32_process.h"

namespace kip::platform::win32 {
namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kExStyle = 0;

class Win32Window : public TopLevelWindow {
 public:
  Win32Window(Win32Process& process, int clientWidthTwips, int clientHeightTwips);
  ~Win32Window() override;

  WindowHandle handle() const override { return reinterpret_cast<WindowHandle>(hwnd_); }
  void setCaption(const std::string& caption) override;
  std::string caption() const override;
  void move(int leftTwips, int topTwips) override;
  int leftTwips() const override { return PixelsToTwipsX(outerRect().left); }
  int topTwips() const override { return PixelsToTwipsY(outerRect().top); }
  int outerWidthTwips() const override { return PixelsToTwipsX(outerRect().width()); }
  int outerHeightTwips() const override { return PixelsToTwipsY(outerRect().height()); }
  void show() override { ShowWindow(hwnd_, SW_SHOW); }
  void hide() override { ShowWindow(hwnd_, SW_HIDE); }
  bool visible() const override { return IsWindowVisible(hwnd_) != FALSE; }
  void setState(WindowState state) override;
  WindowState state() const override;
  void repaint() override;
  void setOuterSize(int widthTwips, int heightTwips) override;
  void attach(Form& form) override { form_ = &form; }
  void showModal(WindowHandle) override { show(); }
  void close() override { requestClose(CloseReason::Other); }

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

 private:
  LRESULT onMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // Asks the program; closes the window and ends the message loop unless it declines.
  // Returns whether the window was closed.
  bool requestClose(CloseReason reason);
  // Where the window is, or would be when restored: a minimised window's own rectangle is
  // the parking place of icons, which the program must neither save nor act on.
  Rect outerRect() const;

  Win32Process& process_;
  HWND hwnd_ = nullptr;
  Form* form_ = nullptr;
  bool closeBoxPending_ = false;
  bool closing_ = false;
};

void RegisterClassOnce() {
  static const bool registered = [] {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = Win32Window::Procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kTopLevelClassName;
    return RegisterClassExA(&windowClass) != 0;
  }();
  (void)registered;
}

Win32Window::Win32Window(Win32Process& process, int clientWidthTwips, int clientHeightTwips)
    : process_(process) {
  RegisterClassOnce();
  RECT outer{0, 0, TwipsToPixelsX(clientWidthTwips), TwipsToPixelsY(clientHeightTwips)};
  AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  hwnd_ = CreateWindowExA(kExStyle, kTopLevelClassName, "", kStyle, 0, 0,
                          outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                          GetModuleHandleA(nullptr), this);
  if (!hwnd_) throw std::runtime_error("cannot create a window (" + LastErrorText() + ")");
}

Win32Window::~Win32Window() {
  if (hwnd_) DestroyWindow(hwnd_);
}

void Win32Window::setCaption(const std::string& caption) { SetWindowTextA(hwnd_, caption.c_str()); }

std::string Win32Window::caption() const {
  const int length = GetWindowTextLengthA(hwnd_);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const int got = GetWindowTextA(hwnd_, text.data(), length + 1);
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

Rect Win32Window::outerRect() const {
  RECT r{};
  if (IsIconic(hwnd_)) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (GetWindowPlacement(hwnd_, &placement)) r = placement.rcNormalPosition;
  } else {
    GetWindowRect(hwnd_, &r);
  }
  return {r.left, r.top, r.right, r.bottom};
}

void Win32Window::move(int leftTwips, int topTwips) {
  const int left = TwipsToPixelsX(leftTwips);
  const int top = TwipsToPixelsY(topTwips);
  if (IsIconic(hwnd_)) {
    // Moves the restored position; the icon stays where it is.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(hwnd_, &placement)) return;
    RECT& normal = placement.rcNormalPosition;
    OffsetRect(&normal, left - normal.left, top - normal.top);
    SetWindowPlacement(hwnd_, &placement);
    return;
  }
  SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::setState(WindowState state) {
  switch (state) {
    case WindowState::Normal:
      ShowWindow(hwnd_, SW_SHOWNORMAL);
      break;
    case WindowState::Minimized:
      ShowWindow(hwnd_, SW_MINIMIZE);
      break;
    case WindowState::Maximized:
      ShowWindow(hwnd_, SW_MAXIMIZE);
      break;
  }
}

WindowState Win32Window::state() const {
  if (IsIconic(hwnd_)) return WindowState::Minimized;
  if (IsZoomed(hwnd_)) return WindowState::Maximized;
  return WindowState::Normal;
}

void Win32Window::repaint() {
  InvalidateRect(hwnd_, nullptr, TRUE);
  UpdateWindow(hwnd_);
}

void Win32Window::setOuterSize(int widthTwips, int heightTwips) {
  SetWindowPos(hwnd_, nullptr, 0, 0, TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Win32Window::requestClose(CloseReason reason) {
  if (closing_) return true;
  if (onCloseRequest && onCloseRequest(reason)) return false;
  closing_ = true;
  DestroyWindow(hwnd_);
  PostQuitMessage(0);
  return true;
}

LRESULT Win32Window::onMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_CLOSE) {
        // The close box, the system menu and Alt+F4 all come this way; the WM_CLOSE that
        // the default handling sends next is theirs.
        closeBoxPending_ = true;
        const LRESULT result = DefWindowProcA(hwnd_, message, wparam, lparam);
        closeBoxPending_ = false;
        return result;
      }
      break;
    case WM_CLOSE: {
      const CloseReason reason = closeBoxPending_ ? CloseReason::CloseBox : CloseReason::Other;
      closeBoxPending_ = false;
      requestClose(reason);
      return 0;
    }
    case WM_QUERYENDSESSION:
      return requestClose(CloseReason::Other) ? TRUE : FALSE;
    case WM_ENDSESSION:
      // The session ends even if the query was declined; the program gets its say again.
      if (wparam) requestClose(CloseReason::Other);
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_F1) {
        process_.openHelp(handle());
        return 0;
      }
      break;
    case WM_HELP:
      process_.openHelp(handle());
      return TRUE;
    default:
      break;
  }
  return DefWindowProcA(hwnd_, message, wparam, lparam);
}

LRESULT CALLBACK Win32Window::Procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lparam);
    auto* window = static_cast<Win32Window*>(create->lpCreateParams);
    window->hwnd_ = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  }
  auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcA(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    // The object outlives its window: it must not touch the handle again.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return DefWindowProcA(hwnd, message, wparam, lparam);
  }
  try {
    return self->onMessage(message, wparam, lparam);
  } catch (const std::exception& failure) {
    self->process_.reportFailure(failure.what());
  } catch (...) {
    self->process_.reportFailure("unknown exception in a window procedure");
  }
  return 0;
}

}  // namespace

std::unique_ptr<TopLevelWindow> Win32WindowFactory::createWindow(int clientWidthTwips,
                                                                 int clientHeightTwips,
                                                                 WindowKind, WindowHandle) {
  return std::make_unique<Win32Window>(process_, clientWidthTwips, clientHeightTwips);
}

}  // namespace kip::platform::win32
