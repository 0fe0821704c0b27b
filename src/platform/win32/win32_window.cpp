#include "platform/win32/win32_window.h"

#include <windows.h>

#include <memory>

#include "platform/forms/twips.h"
#include "platform/win32/control_text.h"
#include "platform/win32/dpi.h"
#include "platform/win32/form_host.h"
#include "platform/win32/program_icon.h"
#include "platform/win32/win32_process.h"
#include "platform/win32/window_procedure.h"

namespace kip::platform::win32 {
namespace {

constexpr UINT kDpiChanged = 0x02E0;  // WM_DPICHANGED

struct Frame {
  DWORD style;
  DWORD exStyle;
};

Frame FrameOf(WindowKind kind) {
  switch (kind) {
    case WindowKind::Dialog:
      return {WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME};
    case WindowKind::Sizable:
      return {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
                  WS_MAXIMIZEBOX,
              0};
    case WindowKind::Main:
      break;
  }
  return {WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, WS_EX_APPWINDOW};
}

// The outer rectangle around a client area at `dpi`.
RECT OuterFor(int clientWidth, int clientHeight, const Frame& frame, bool menu, int dpi) {
  RECT r{0, 0, clientWidth, clientHeight};
  AdjustForDpi(r, frame.style, menu, frame.exStyle, dpi);
  return r;
}

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

// The next window down the z-order that a user could be working in gets the activation.
void ActivateNextWindow(HWND from) {
  for (HWND w = GetWindow(from, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (!IsWindowVisible(w) || IsIconic(w) || !IsWindowEnabled(w)) continue;
    if (GetWindow(w, GW_OWNER) != nullptr) continue;
    const LONG_PTR exStyle = GetWindowLongPtrA(w, GWL_EXSTYLE);
    if (exStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE)) continue;
    if ((GetWindowLongPtrA(w, GWL_STYLE) & WS_CAPTION) != WS_CAPTION) continue;
    SetForegroundWindow(w);
    return;
  }
}

class Win32Window : public TopLevelWindow, private WindowProcedure {
 public:
  Win32Window(Win32Process& process, int clientWidthTwips, int clientHeightTwips,
              WindowKind kind, WindowHandle owner);
  ~Win32Window() override;

  WindowHandle handle() const override { return reinterpret_cast<WindowHandle>(hwnd()); }
  void setCaption(const std::string& caption) override;
  std::string caption() const override;
  void move(int leftTwips, int topTwips) override;
  int leftTwips() const override { return toTwips(outerRect().left); }
  int topTwips() const override { return toTwips(outerRect().top); }
  int outerWidthTwips() const override { return toTwips(outerRect().width()); }
  int outerHeightTwips() const override { return toTwips(outerRect().height()); }
  int clientWidthTwips() const override { return toTwips(clientRect().right); }
  int clientHeightTwips() const override { return toTwips(clientRect().bottom); }
  void show() override { ShowWindow(hwnd(), SW_SHOW); }
  void hide() override;
  bool visible() const override { return hwnd() && IsWindowVisible(hwnd()) != FALSE; }
  void setState(WindowState state) override;
  WindowState state() const override;
  void repaint() override;
  void setOuterSize(int widthTwips, int heightTwips) override;
  void attach(Form& form) override;
  void showModal(WindowHandle owner) override;
  void close() override;

 private:
  LRESULT onMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  // Asks the program; destroys the window unless it declines. Returns whether it went.
  bool requestClose(CloseReason reason);
  // Destroys the window and tells the program. Nothing may touch the object afterwards: the
  // program may release it when told.
  void destroy();
  // Where the window is, or would be when restored: a minimised window's own rectangle is
  // the parking place of icons, which the program must neither save nor act on.
  Rect outerRect() const;
  RECT clientRect() const {
    RECT r{};
    if (hwnd()) GetClientRect(hwnd(), &r);
    return r;
  }
  int toTwips(int pixels) const { return PixelsToTwips(pixels, dpi_); }
  int toPixels(int twips) const { return TwipsToPixels(twips, dpi_); }

  Win32Process& process_;
  Frame frame_;
  int dpi_;
  int clientWidthTwips_;
  int clientHeightTwips_;
  std::unique_ptr<FormHost> host_;
  OwnedIcon bigIcon_;
  OwnedIcon smallIcon_;
  HWND modalOwner_ = nullptr;
  bool* released_ = nullptr;  // set while a modal loop runs: tells it the object is gone
  bool closeBoxPending_ = false;
  bool closing_ = false;
};

Win32Window::Win32Window(Win32Process& process, int clientWidthTwips, int clientHeightTwips,
                         WindowKind kind, WindowHandle owner)
    : WindowProcedure([&process](const std::string& what) { process.reportFailure(what); }),
      process_(process),
      frame_(FrameOf(kind)),
      dpi_(ScreenDpi().x),
      clientWidthTwips_(clientWidthTwips),
      clientHeightTwips_(clientHeightTwips) {
  // The class's icon is shared (the system keeps it); each window also gets its own at the
  // sizes of its DPI below.
  HICON classIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kProgramIconId));
  RegisterClassOnce(kTopLevelClassName, CS_DBLCLKS,
                    classIcon ? classIcon : LoadIcon(nullptr, IDI_APPLICATION),
                    LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  RECT outer = OuterFor(toPixels(clientWidthTwips), toPixels(clientHeightTwips), frame_, false,
                        dpi_);
  int left = 0, top = 0;
  if (owner) {
    // Over the middle of the window that owns it.
    RECT o{};
    GetWindowRect(ToHwnd(owner), &o);
    left = o.left + ((o.right - o.left) - (outer.right - outer.left)) / 2;
    top = o.top + ((o.bottom - o.top) - (outer.bottom - outer.top)) / 2;
    if (left < 0) left = 0;
    if (top < 0) top = 0;
  }
  create(frame_.exStyle, kTopLevelClassName, "", frame_.style, left, top,
         outer.right - outer.left, outer.bottom - outer.top, ToHwnd(owner), nullptr);
  // On a monitor of another DPI than the system's, the window lays out at its own.
  const int own = WindowDpi(handle());
  if (own != dpi_) {
    dpi_ = own;
    setOuterSize(0, 0);
  }
  bigIcon_ = LoadProgramIcon(GetSystemMetrics(SM_CXICON));
  smallIcon_ = LoadProgramIcon(GetSystemMetrics(SM_CXSMICON));
  SendMessageA(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
  SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
}

Win32Window::~Win32Window() {
  // Whoever set the handlers may be going away with this window (a dialog object owns its
  // window): none of them is called while the controls and the window are torn down.
  onCloseRequest = nullptr;
  onClosed = nullptr;
  onActivate = nullptr;
  onResize = nullptr;
  if (released_) *released_ = true;
  if (modalOwner_) EnableWindow(modalOwner_, TRUE);
  // The controls go before the window that holds them.
  host_.reset();
}

void Win32Window::setCaption(const std::string& caption) { SetWindowTextA(hwnd(), caption.c_str()); }

std::string Win32Window::caption() const { return WindowTextA(hwnd()); }

Rect Win32Window::outerRect() const {
  RECT r{};
  if (!hwnd()) return {};
  if (IsIconic(hwnd())) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (GetWindowPlacement(hwnd(), &placement)) r = placement.rcNormalPosition;
  } else {
    GetWindowRect(hwnd(), &r);
  }
  return {r.left, r.top, r.right, r.bottom};
}

void Win32Window::move(int leftTwips, int topTwips) {
  const int left = toPixels(leftTwips);
  const int top = toPixels(topTwips);
  if (IsIconic(hwnd())) {
    // Moves the restored position; the icon stays where it is.
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(hwnd(), &placement)) return;
    RECT& normal = placement.rcNormalPosition;
    OffsetRect(&normal, left - normal.left, top - normal.top);
    SetWindowPlacement(hwnd(), &placement);
    return;
  }
  SetWindowPos(hwnd(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::hide() {
  // A modal window gives its owner back before it goes, so that the owner is activated
  // rather than another program's window.
  if (modalOwner_) EnableWindow(modalOwner_, TRUE);
  ShowWindow(hwnd(), SW_HIDE);
}

void Win32Window::setState(WindowState state) {
  switch (state) {
    case WindowState::Normal:
      ShowWindow(hwnd(), SW_SHOWNORMAL);
      break;
    case WindowState::Minimized:
      ShowWindow(hwnd(), SW_MINIMIZE);
      // Minimising gives the previous program the focus back (a paste goes there next).
      // Windows does it; some window managers (Wine's desktop) leave the icon active.
      if (GetForegroundWindow() == hwnd()) ActivateNextWindow(hwnd());
      break;
    case WindowState::Maximized:
      ShowWindow(hwnd(), SW_MAXIMIZE);
      break;
  }
}

WindowState Win32Window::state() const {
  if (IsIconic(hwnd())) return WindowState::Minimized;
  if (IsZoomed(hwnd())) return WindowState::Maximized;
  return WindowState::Normal;
}

void Win32Window::repaint() {
  RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void Win32Window::setOuterSize(int widthTwips, int heightTwips) {
  int width, height;
  if (widthTwips <= 0 || heightTwips <= 0) {
    // The client area the window was made for, at its DPI (after a DPI or menu change).
    const RECT outer = OuterFor(toPixels(clientWidthTwips_), toPixels(clientHeightTwips_), frame_,
                                host_ && host_->hasMenu(), dpi_);
    width = outer.right - outer.left;
    height = outer.bottom - outer.top;
  } else {
    width = toPixels(widthTwips);
    height = toPixels(heightTwips);
  }
  RECT now{};
  GetWindowRect(hwnd(), &now);
  if (now.right - now.left == width && now.bottom - now.top == height) return;
  SetWindowPos(hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::attach(Form& form) {
  host_.reset();
  host_ = std::make_unique<FormHost>(
      hwnd(), form, dpi_, [this](const std::string& what) { process_.reportFailure(what); },
      [this] { process_.openHelp(handle()); });
  // A menu bar takes its height from the client area: the window grows to keep it.
  if (host_->hasMenu()) setOuterSize(0, 0);
}

void Win32Window::showModal(WindowHandle owner) {
  HWND ownerWindow = ToHwnd(owner);
  if (ownerWindow && IsWindowEnabled(ownerWindow)) {
    EnableWindow(ownerWindow, FALSE);
    modalOwner_ = ownerWindow;
  }
  ShowWindow(hwnd(), SW_SHOW);
  SetForegroundWindow(hwnd());
  bool released = false;
  released_ = &released;
  MSG message;
  // Until the window is closed or hidden, or the program is asked to end.
  while (!released && hwnd() && IsWindowVisible(hwnd())) {
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));  // for the main loop
      break;
    }
    if (got < 0) break;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  if (ownerWindow && (released || modalOwner_ == ownerWindow)) {
    EnableWindow(ownerWindow, TRUE);
    if (IsWindowVisible(ownerWindow)) SetActiveWindow(ownerWindow);
  }
  if (released) return;
  released_ = nullptr;
  modalOwner_ = nullptr;
}

void Win32Window::close() {
  if (!hwnd() || closing_) return;
  destroy();
}

void Win32Window::destroy() {
  closing_ = true;
  if (modalOwner_) EnableWindow(modalOwner_, TRUE);
  DestroyWindow(hwnd());
  // The handler may release this window: it is called from a copy, and last.
  if (auto closed = onClosed) closed();
}

bool Win32Window::requestClose(CloseReason reason) {
  if (closing_ || !hwnd()) return true;
  if (onCloseRequest && onCloseRequest(reason)) return false;
  destroy();
  return true;
}

LRESULT Win32Window::onMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (host_) {
    LRESULT result = 0;
    if (host_->parentMessage(message, wparam, lparam, result)) return result;
  }
  switch (message) {
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_CLOSE) {
        // The close box, the system menu and Alt+F4 all come this way; the WM_CLOSE that
        // the default handling sends next is theirs.
        closeBoxPending_ = true;
        const LRESULT result = DefWindowProcA(hwnd(), message, wparam, lparam);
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
    case WM_DESTROY:
      if (host_) host_->windowGone();
      break;
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE && onActivate) {
        const LRESULT result = DefWindowProcA(hwnd(), message, wparam, lparam);
        onActivate();
        return result;
      }
      break;
    case WM_SIZE:
      if (onResize) onResize();
      return 0;
    case kDpiChanged: {
      dpi_ = LOWORD(wparam);
      const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
      SetWindowPos(hwnd(), nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      if (host_) host_->setDpi(dpi_);
      return 0;
    }
    case WM_KEYDOWN:
      // The form host opens the help for F1 alone and passes F1 with Shift or Ctrl on to
      // here (the Help button's F1 while the user holds one, say): it opens the help too.
      if (wparam == VK_F1) {
        process_.openHelp(handle());
        return 0;
      }
      break;
    case WM_HELP:
      // The system's echo of an F1 that was already handled as a key.
      return TRUE;
    default:
      break;
  }
  return DefWindowProcA(hwnd(), message, wparam, lparam);
}

}  // namespace

std::unique_ptr<TopLevelWindow> Win32WindowFactory::createWindow(int clientWidthTwips,
                                                                 int clientHeightTwips,
                                                                 WindowKind kind,
                                                                 WindowHandle owner) {
  return std::make_unique<Win32Window>(process_, clientWidthTwips, clientHeightTwips, kind,
                                       owner);
}

}  // namespace kip::platform::win32
