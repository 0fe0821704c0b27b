/*
 * Drives and inspects real top-level windows through the Win32 API, mostly by sending the window
 * the messages the system or user would cause, and by reading state back through window, menu,
 * list box, tool tip and process queries. Handles are converted to HWND and back at the boundary.
 * Input is injected with SendInput, so it goes through the system's input queue. Two functions end
 * the window's owning process: one at once, one timed from the moment a marker file appears.
 * Several helpers enumerate windows with callbacks that receive a small search struct through
 * LPARAM and stop at the first match.
 */
#include "support/windows/window_probe.h"

#include <windows.h>
#include <tlhelp32.h>
#include <commctrl.h>

#include "platform/win32/control_text.h"
#include "platform/win32/dpi.h"
#include "platform/win32/form_host.h"

namespace kip::platform::win32 {
namespace {
HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

WPARAM CommandOf(SysCommand command) {
  switch (command) {
    case SysCommand::Close:
      return SC_CLOSE;
    case SysCommand::Minimize:
      return SC_MINIMIZE;
    case SysCommand::Maximize:
      return SC_MAXIMIZE;
    case SysCommand::Restore:
      return SC_RESTORE;
  }
  // Reached only for a value that none of the cases names.
  return SC_RESTORE;
}
}  // namespace

void SendSysCommand(WindowHandle window, SysCommand command) {
  SendMessageA(ToHwnd(window), WM_SYSCOMMAND, CommandOf(command), 0);
}

void PostClose(WindowHandle window) { PostMessageA(ToHwnd(window), WM_CLOSE, 0, 0); }

bool SimulateEndSession(WindowHandle window) {
  // SendMessageA returns the window's own answer to the query; FALSE means it refuses to end.
  const bool agrees = SendMessageA(ToHwnd(window), WM_QUERYENDSESSION, 0, 0) != FALSE;
  // Handling the query may already have destroyed the window, so WM_ENDSESSION goes only to a
  // window that still exists; its wParam says whether the session is actually ending.
  if (IsWindow(ToHwnd(window))) SendMessageA(ToHwnd(window), WM_ENDSESSION, agrees, 0);
  return agrees;
}

bool TakeQuitRequest() {
  MSG message;
  // The message filter limits removal to WM_QUIT; other waiting messages stay queued.
  return PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

bool WindowExists(WindowHandle window) { return IsWindow(ToHwnd(window)) != FALSE; }

bool WindowVisible(WindowHandle window) { return IsWindowVisible(ToHwnd(window)) != FALSE; }

WindowState StateOf(WindowHandle window) {
  // A minimized window is reported as minimized before any check for maximized.
  if (IsIconic(ToHwnd(window))) return WindowState::Minimized;
  if (IsZoomed(ToHwnd(window))) return WindowState::Maximized;
  return WindowState::Normal;
}

WindowHandle ForegroundWindow() { return reinterpret_cast<WindowHandle>(GetForegroundWindow()); }

std::string WindowCaption(WindowHandle window) { return WindowTextA(ToHwnd(window)); }

Rect ClientRect(WindowHandle window) {
  RECT r{};
  GetClientRect(ToHwnd(window), &r);
  // GetClientRect always gives left and top as 0, so this is the size only.
  return {r.left, r.top, r.right, r.bottom};
}

unsigned long WindowProcessId(WindowHandle window) {
  DWORD process = 0;
  GetWindowThreadProcessId(ToHwnd(window), &process);
  return process;
}

bool KillWindowProcess(WindowHandle window) {
  const DWORD id = WindowProcessId(window);
  // An id of 0 means the handle named no window.
  if (id == 0) return false;
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
  if (!process) return false;
  // TerminateProcess only starts the termination; the wait of up to 10 seconds means true is
  // returned only once the process has really ended.
  const bool ended = TerminateProcess(process, 9) && WaitForSingleObject(process, 10000) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

bool KillWindowProcessWhen(WindowHandle window, const std::string& file, int delayMicroseconds,
                           int timeoutMs) {
  const DWORD id = WindowProcessId(window);
  if (id == 0) return false;
  // The process handle is opened before the wait, so it still refers to this process however long
  // the wait takes.
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
  if (!process) return false;
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  auto elapsedUs = [&] {
    QueryPerformanceCounter(&now);
    // Ticks are multiplied before dividing to keep precision: with a frequency of 10,000,000 per
    // second, 25,000 ticks give 2,500 microseconds.
    return (now.QuadPart - start.QuadPart) * 1000000 / frequency.QuadPart;
  };
  bool seen = false;
  // The timeout is given in milliseconds and is compared in microseconds.
  while (elapsedUs() < static_cast<LONGLONG>(timeoutMs) * 1000) {
    if (GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES) {
      seen = true;
      break;
    }
    // Lets the process being watched run on a busy machine; the spin after the file
    // appears is what times the kill.
    SwitchToThread();
  }
  bool ended = false;
  if (seen) {
    // The clock restarts when the file is seen, so the delay counts from that moment rather than
    // from the call.
    QueryPerformanceCounter(&start);
    // A busy wait is used because sleeping cannot time a delay measured in microseconds.
    while (elapsedUs() < delayMicroseconds) {
    }
    ended = TerminateProcess(process, 9) && WaitForSingleObject(process, 10000) == WAIT_OBJECT_0;
  }
  CloseHandle(process);
  return ended;
}

namespace {
struct CaptionSearch {
  const std::string* caption;
  int count;
};
// Counts exact, case-sensitive caption matches over all top-level windows; captions longer than
// 255 characters are cut before the comparison.
BOOL CALLBACK CountCaption(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<CaptionSearch*>(context);
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  if (*search->caption == text) ++search->count;
  return TRUE;
}
}  // namespace

namespace {
// Lowercasing the class name lets one search match "Edit" and rich-edit class names alike;
// returning FALSE stops the enumeration at the first match, which may be a nested child.
BOOL CALLBACK FindEdit(HWND child, LPARAM context) {
  char name[64] = {};
  GetClassNameA(child, name, sizeof name);
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower.find("edit") != std::string::npos) {
    *reinterpret_cast<HWND*>(context) = child;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

std::string EditText(WindowHandle window) {
  HWND edit = nullptr;
  EnumChildWindows(ToHwnd(window), FindEdit, reinterpret_cast<LPARAM>(&edit));
  if (!edit) return {};
  DWORD_PTR length = 0;
  // With SMTO_ABORTIFHUNG and a 5-second timeout, a hung window yields empty text instead of
  // blocking the caller.
  if (!SendMessageTimeoutA(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length))
    return {};
  // One extra byte for the terminating null that WM_GETTEXT writes; the later resize to the copied
  // count drops it.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  DWORD_PTR got = 0;
  if (!SendMessageTimeoutA(edit, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, 5000, &got))
    return {};
  text.resize(static_cast<std::size_t>(got));
  return text;
}

bool MenuOpen() {
  // #32768 is the system class of pop-up menu windows; only the first such top-level window found
  // is checked.
  HWND menu = FindWindowA("#32768", nullptr);
  return menu && IsWindowVisible(menu);
}

int CountWindows(const std::string& caption) {
  CaptionSearch search{&caption, 0};
  EnumWindows(CountCaption, reinterpret_cast<LPARAM>(&search));
  return search.count;
}

int CountProcesses(const std::string& exeName) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  // -1 keeps a failed snapshot apart from zero matching processes.
  if (snapshot == INVALID_HANDLE_VALUE) return -1;
  int count = 0;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
    if (lstrcmpiA(entry.szExeFile, exeName.c_str()) == 0) ++count;
  CloseHandle(snapshot);
  return count;
}

void InjectKey(std::uint16_t keyCode, bool up, std::uintptr_t extraInfo) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = keyCode;
  // The scan code is derived from the virtual key, so a receiver reading either field sees the
  // same key.
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(keyCode, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  // dwExtraInfo travels with the event and can be read by whoever receives it.
  input.ki.dwExtraInfo = extraInfo;
  SendInput(1, &input, sizeof input);
}

// The high bit of GetAsyncKeyState is set while the key is down.
bool KeyIsDown(std::uint16_t keyCode) { return (GetAsyncKeyState(keyCode) & 0x8000) != 0; }

namespace {
void InjectMouse(int x, int y, DWORD flags) {
  // Absolute positions are in 1/65535ths of the primary screen.
  const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Pixels map onto 0 to 65535 across the screen: on a 1920-pixel-wide screen, x = 959 gives 32750
  // and x = 1919 gives 65535; the guard avoids dividing by zero on a one-pixel screen.
  input.mi.dx = MulDiv(x, 65535, width > 1 ? width - 1 : 1);
  input.mi.dy = MulDiv(y, 65535, height > 1 ? height - 1 : 1);
  // MOUSEEVENTF_MOVE is always included, so a button press or release happens at the given point.
  input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
  SendInput(1, &input, sizeof input);
}
}  // namespace

void InjectMove(int x, int y) { InjectMouse(x, y, 0); }

void InjectButton(int x, int y, int button, bool up) {
  DWORD flags = 0;
  // Any button other than kRightButton is treated as the left button.
  if (button == kRightButton) flags = up ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_RIGHTDOWN;
  else flags = up ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
  InjectMouse(x, y, flags);
}

WindowHandle ControlWindow(const Control& control) { return FormHost::RealControl(control); }

Rect ScreenRect(WindowHandle window) {
  RECT r{};
  GetWindowRect(ToHwnd(window), &r);
  return {r.left, r.top, r.right, r.bottom};
}

std::string ControlText(WindowHandle control) { return WindowCaption(control); }

bool ControlEnabled(WindowHandle control) { return IsWindowEnabled(ToHwnd(control)) != FALSE; }

WindowHandle FocusWindow() { return reinterpret_cast<WindowHandle>(GetFocus()); }

namespace {
struct ToolTipSearch {
  HWND owner;
  HWND found = nullptr;
};
BOOL CALLBACK FindToolTips(HWND hwnd, LPARAM data) {
  auto* search = reinterpret_cast<ToolTipSearch*>(data);
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof name);
  if (lstrcmpiA(name, TOOLTIPS_CLASSA) == 0 && GetWindow(hwnd, GW_OWNER) == search->owner) {
    search->found = hwnd;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

std::string ToolTipText(WindowHandle control) {
  HWND tool = ToHwnd(control);
  // Tool tip windows are owned by the control's top-level window; only windows of the calling
  // thread are searched.
  ToolTipSearch search{GetAncestor(tool, GA_ROOT)};
  EnumThreadWindows(GetCurrentThreadId(), FindToolTips, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return {};
  char text[256] = {};
  TOOLINFOA info{};
  info.cbSize = TTTOOLINFOA_V2_SIZE;
  info.hwnd = search.owner;
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = text;
  // The tool is identified by its owner and the control's handle as id; a zero reply means no such
  // tool, giving empty text.
  if (!SendMessageA(search.found, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&info))) return {};
  // lpszText is pointed at the buffer again before TTM_GETTEXTA fills it, whatever the previous
  // reply left there.
  info.lpszText = text;
  SendMessageA(search.found, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&info));
  return text;
}

std::uint32_t PixelAt(WindowHandle window, int x, int y) {
  HWND hwnd = ToHwnd(window);
  // RDW_UPDATENOW paints the window before returning, so the pixel read shows its current
  // contents.
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  HDC dc = GetDC(hwnd);
  const COLORREF colour = GetPixel(dc, x, y);
  ReleaseDC(hwnd, dc);
  return colour;
}

Rect ClientScreenRect(WindowHandle window) {
  RECT r{};
  GetClientRect(ToHwnd(window), &r);
  POINT origin{0, 0};
  ClientToScreen(ToHwnd(window), &origin);
  // The client origin is mapped to the screen and the client size added to it.
  return {origin.x, origin.y, origin.x + r.right, origin.y + r.bottom};
}

namespace {
struct ListSearch {
  HWND found = nullptr;
};
BOOL CALLBACK FindShownList(HWND hwnd, LPARAM data) {
  char name[32] = {};
  GetClassNameA(hwnd, name, sizeof name);
  // The class name must equal "ListBox" (ignoring case), and hidden lists are skipped.
  if (lstrcmpiA(name, "ListBox") == 0 && IsWindowVisible(hwnd)) {
    reinterpret_cast<ListSearch*>(data)->found = hwnd;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

Rect ShownListEntry(WindowHandle window, int index) {
  ListSearch search;
  EnumChildWindows(ToHwnd(window), FindShownList, reinterpret_cast<LPARAM>(&search));
  if (!search.found) return {};
  RECT r{};
  // An index outside the list gives LB_ERR and thus an empty rectangle.
  if (SendMessageA(search.found, LB_GETITEMRECT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&r)) == LB_ERR)
    return {};
  POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
  ClientToScreen(search.found, &topLeft);
  ClientToScreen(search.found, &bottomRight);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

namespace {
HMENU SubMenu(WindowHandle window, int top) {
  HMENU bar = GetMenu(ToHwnd(window));
  return bar ? GetSubMenu(bar, top) : nullptr;
}
UINT MenuState(WindowHandle window, int top, int item) {
  HMENU menu = SubMenu(window, top);
  // GetMenuState also returns 0xFFFFFFFF for an item that does not exist, so a missing menu and a
  // missing item both read as neither enabled nor checked.
  return menu ? GetMenuState(menu, static_cast<UINT>(item), MF_BYPOSITION) : 0xFFFFFFFF;
}
}  // namespace

std::string MenuItemText(WindowHandle window, int top, int item) {
  HMENU menu = SubMenu(window, top);
  if (!menu) return {};
  char text[256] = {};
  GetMenuStringA(menu, static_cast<UINT>(item), text, sizeof text, MF_BYPOSITION);
  return text;
}

bool MenuItemEnabled(WindowHandle window, int top, int item) {
  const UINT state = MenuState(window, top, item);
  // Either MF_GRAYED or MF_DISABLED makes the item count as disabled.
  return state != 0xFFFFFFFF && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

bool MenuItemChecked(WindowHandle window, int top, int item) {
  const UINT state = MenuState(window, top, item);
  return state != 0xFFFFFFFF && (state & MF_CHECKED) != 0;
}

void ChooseMenuItem(WindowHandle window, int top, int item) {
  HMENU menu = SubMenu(window, top);
  if (!menu) return;
  const UINT id = GetMenuItemID(menu, item);
  // A high word of 0 in wParam marks the WM_COMMAND as coming from a menu.
  SendMessageA(ToHwnd(window), WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

WindowHandle WindowAt(int x, int y) {
  return reinterpret_cast<WindowHandle>(WindowFromPoint(POINT{x, y}));
}

int DpiOf(WindowHandle window) { return WindowDpi(window); }

}  // namespace kip::platform::win32
