// kip_e2e_driver: the end-to-end scenarios' hands and eyes inside Wine.
//
// Each command prints what it found as key=value lines and exits 0 when the thing asked
// about is there, 1 when it is not (or a wait ran out), 2 on bad usage.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/dpi.h"
#include "control_finder.h"
#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_keystrokes.h"
#include "platform/win32/win32_process.h"
#include "platform/win32/win32_window.h"
#include "platform/win32/win32_windows.h"
#include "support/windows/window_probe.h"

namespace {

using namespace kip::platform;
using namespace kip::platform::win32;

using Args = std::vector<std::string>;

const char* StateName(WindowState state) {
  switch (state) {
    case WindowState::Minimized:
      return "minimized";
    case WindowState::Maximized:
      return "maximized";
    case WindowState::Normal:
      break;
  }
  return "normal";
}

std::string Hex(std::span<const std::uint8_t> bytes) {
  std::string out;
  char digits[3];
  for (std::uint8_t b : bytes) {
    std::snprintf(digits, sizeof digits, "%02x", b);
    out += digits;
  }
  return out;
}

// Polls until `found` holds or `seconds` pass.
bool WaitFor(double seconds, const std::function<bool()>& found) {
  const auto giveUp = std::chrono::steady_clock::now() +
                      std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
  for (;;) {
    if (found()) return true;
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

// The clipboard may be held for a moment by the program under test: retry briefly.
template <typename Action>
bool WithClipboard(Win32Clipboard& clipboard, Action action) {
  bool done = false;
  WaitFor(5, [&] {
    ClipboardOpen open(clipboard, 0);
    if (!open.isOpen()) return false;
    action();
    done = true;
    return true;
  });
  return done;
}

int SetText(const Args& a) {
  Win32Clipboard clipboard;
  bool placed = false;
  WaitFor(5, [&] { return placed = clipboard.setText(a[0]); });
  std::printf("placed=%s\n", placed ? "yes" : "no");
  return placed ? 0 : 1;
}

// The clipboard's plain text, tried for a moment while another program holds the clipboard.
std::optional<std::string> ReadText() {
  Win32Clipboard clipboard;
  std::optional<std::string> text;
  WaitFor(5, [&] { return (text = clipboard.getText()).has_value(); });
  return text;
}

int GetText(const Args&) {
  const std::optional<std::string> text = ReadText();
  if (!text) {
    std::printf("text=\n");
    return 1;
  }
  std::printf("text=%s\n", text->c_str());
  return 0;
}

int Formats(const Args&) {
  Win32Clipboard clipboard;
  const bool read = WithClipboard(clipboard, [&] {
    for (ClipFormat f = clipboard.enumFormats(0); f != 0; f = clipboard.enumFormats(f))
      std::printf("format=%u %s\n", f, clipboard.formatName(f).c_str());
  });
  return read ? 0 : 1;
}

int FormatBytes(const Args& a) {
  Win32Clipboard clipboard;
  const ClipFormat format = clipboard.registerFormat(a[0]);
  GetDataResult result = GetDataResult::NoHandle;
  std::string hex;
  WithClipboard(clipboard, [&] {
    result = clipboard.getData(format, [&](std::span<const std::uint8_t> bytes) {
      hex = Hex(bytes);
    });
  });
  std::printf("format=%u\nresult=%d\nbytes=%s\nsize=%zu\n", format, static_cast<int>(result),
              hex.c_str(), hex.size() / 2);
  return result == GetDataResult::Ok ? 0 : 1;
}

std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16)));
  return bytes;
}

std::vector<std::uint8_t> TextBytes(const std::string& text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

// Copies as another program does: from a window of its own, the clipboard emptied, each
// format placed, the clipboard closed after `holdSeconds`.
bool CopyFromOwnWindow(const std::vector<std::pair<ClipFormat, std::vector<std::uint8_t>>>& formats,
                       double holdSeconds) {
  Win32Process process;
  Win32WindowFactory factory(process);
  auto window = factory.createWindow(300, 300);
  Win32Clipboard clipboard;
  bool placed = false;
  WaitFor(5, [&] {
    ClipboardOpen open(clipboard, window->handle());
    if (!open.isOpen()) return false;
    clipboard.empty();
    placed = true;
    for (const auto& [format, bytes] : formats)
      placed = placed && clipboard.setBytes(format, bytes) == SetDataResult::Ok;
    if (holdSeconds > 0) {
      std::printf("holding=yes\n");
      std::fflush(stdout);
      std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long long>(holdSeconds * 1000)));
    }
    return true;
  });
  return placed;
}

int CopyMarked(const Args& a) {
  Win32Clipboard clipboard;
  const bool placed = CopyFromOwnWindow(
      {{kFormatText, TextBytes(a[0])}, {clipboard.registerFormat(a[1]), FromHex(a[2])}}, 0);
  std::printf("placed=%s\n", placed ? "yes" : "no");
  return placed ? 0 : 1;
}

// Unicode text only (UTF-16LE given as hex, without the terminating zero), as a program
// copies text that the code page cannot hold.
int CopyUnicode(const Args& a) {
  std::vector<std::uint8_t> bytes = FromHex(a[0]);
  bytes.push_back(0);
  bytes.push_back(0);
  const bool placed = CopyFromOwnWindow({{kFormatUnicodeText, bytes}}, 0);
  std::printf("placed=%s\n", placed ? "yes" : "no");
  return placed ? 0 : 1;
}

int HoldCopy(const Args& a) {
  const bool placed = CopyFromOwnWindow({{kFormatText, TextBytes(a[0])}}, std::atof(a[1].c_str()));
  std::printf("placed=%s\n", placed ? "yes" : "no");
  return placed ? 0 : 1;
}

// Copies as a program that renders only on request and then stops answering: the text is
// offered (delayed rendering) from a window of a thread that sleeps for `seconds` without
// looking at its messages, then answers again and renders "late text".
int HungDelayedCopy(const Args& a) {
  HWND window = CreateWindowExA(0, "STATIC", "hung owner", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                nullptr, nullptr);
  bool placed = false;
  WaitFor(5, [&] {
    if (!OpenClipboard(window)) return false;
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, nullptr);
    CloseClipboard();
    return placed = true;
  });
  std::printf("placed=%s\n", placed ? "yes" : "no");
  std::fflush(stdout);
  Sleep(static_cast<DWORD>(std::atof(a[0].c_str()) * 1000));
  // Answers again: renders what is asked for, for a moment.
  const auto until = GetTickCount64() + 2000;
  MSG message;
  while (GetTickCount64() < until) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_RENDERFORMAT || message.message == WM_RENDERALLFORMATS) {
        const wchar_t text[] = L"late text";
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
        std::memcpy(GlobalLock(block), text, sizeof text);
        GlobalUnlock(block);
        SetClipboardData(CF_UNICODETEXT, block);
      }
      DispatchMessageA(&message);
    }
    Sleep(10);
  }
  DestroyWindow(window);
  return placed ? 0 : 1;
}

// Copies an enhanced metafile picture (a rectangle), as a drawing program does.
int CopyPicture(const Args&) {
  HWND window = CreateWindowExA(0, "STATIC", "drawing program", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                nullptr, nullptr, nullptr);
  HDC dc = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  Rectangle(dc, 10, 10, 300, 200);
  HENHMETAFILE picture = CloseEnhMetaFile(dc);
  const UINT size = GetEnhMetaFileBits(picture, 0, nullptr);
  bool placed = false;
  WaitFor(5, [&] {
    if (!OpenClipboard(window)) return false;
    EmptyClipboard();
    placed = SetClipboardData(CF_ENHMETAFILE, picture) != nullptr;
    CloseClipboard();
    return true;
  });
  std::printf("placed=%s\nbytes=%u\n", placed ? "yes" : "no", size);
  return placed ? 0 : 1;
}

// The picture on the clipboard, in both its forms: the sizes of their drawings (0: none).
int Picture(const Args&) {
  UINT enhanced = 0, old = 0;
  WaitFor(5, [&] {
    if (!OpenClipboard(nullptr)) return false;
    if (auto picture = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE)))
      enhanced = GetEnhMetaFileBits(picture, 0, nullptr);
    if (HANDLE block = GetClipboardData(CF_METAFILEPICT)) {
      if (auto* pict = static_cast<METAFILEPICT*>(GlobalLock(block))) {
        if (GlobalSize(block) >= sizeof(METAFILEPICT)) old = GetMetaFileBitsEx(pict->hMF, 0, nullptr);
        GlobalUnlock(block);
      }
    }
    CloseClipboard();
    return true;
  });
  std::printf("enhanced=%u\nold=%u\n", enhanced, old);
  return enhanced > 0 && old > 0 ? 0 : 1;
}

// COUNT copies of "copy number N" from a window of its own, each MS milliseconds after the
// previous one landed. Timed from the landing, not from the attempt: a copy that had to wait
// for the clipboard (held a moment by the program under test) would otherwise land only just
// before the next one.
int Copies(const Args& a) {
  const int count = std::atoi(a[0].c_str());
  const auto interval = std::chrono::milliseconds(std::atoi(a[1].c_str()));
  int placed = 0;
  for (int i = 1; i <= count; ++i) {
    if (CopyFromOwnWindow({{kFormatText, TextBytes("copy number " + std::to_string(i))}}, 0)) ++placed;
    if (i < count) std::this_thread::sleep_for(interval);
  }
  std::printf("placed=%d\n", placed);
  return placed == count ? 0 : 1;
}

void PrintWindow(WindowHandle window) {
  Win32Windows windows;
  Win32Screen screen;
  const Rect r = windows.windowRect(window);
  std::printf("handle=%lu\ncaption=%s\nstate=%s\nvisible=%s\nforeground=%s\n",
              static_cast<unsigned long>(window), WindowCaption(window).c_str(),
              StateName(StateOf(window)), WindowVisible(window) ? "yes" : "no",
              ForegroundWindow() == window ? "yes" : "no");
  std::printf("left=%d\ntop=%d\nright=%d\nbottom=%d\n", r.left, r.top, r.right, r.bottom);
  std::printf("outer_width_twips=%d\nouter_height_twips=%d\n",
              r.width() * screen.twipsPerPixelX(), r.height() * screen.twipsPerPixelY());
  std::printf("process=%lu\n", WindowProcessId(window));
}

int WaitWindow(const Args& a) {
  Win32Windows windows;
  WindowHandle window = 0;
  WaitFor(std::atof(a[1].c_str()), [&] { return (window = windows.findByCaption(a[0])) != 0; });
  if (!window) {
    std::printf("handle=0\n");
    return 1;
  }
  PrintWindow(window);
  return 0;
}

// Where the window's client area is on the screen and at what DPI it is laid out, so that
// a scenario can compute a control's place from its rectangle in twips.
int Client(const Args& a) {
  Win32Windows windows;
  const WindowHandle window = windows.findByCaption(a[0]);
  if (!window) return 1;
  const Rect r = ClientScreenRect(window);
  std::printf("client_left=%d\nclient_top=%d\nclient_width=%d\nclient_height=%d\ndpi=%d\n",
              r.left, r.top, r.width(), r.height(), DpiOf(window));
  return 0;
}

// The centre of an entry of the list box the window shows (a group list), on the screen.
int ListEntry(const Args& a) {
  Win32Windows windows;
  const WindowHandle window = windows.findByCaption(a[0]);
  if (!window) return 1;
  const Rect r = ShownListEntry(window, std::atoi(a[1].c_str()));
  if (r.width() <= 0) return 1;
  std::printf("x=%d\ny=%d\n", (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  return 0;
}

int WaitGone(const Args& a) {
  Win32Windows windows;
  const bool gone = WaitFor(std::atof(a[1].c_str()), [&] { return windows.findByCaption(a[0]) == 0; });
  std::printf("gone=%s\n", gone ? "yes" : "no");
  return gone ? 0 : 1;
}

int WaitState(const Args& a) {
  Win32Windows windows;
  const WindowHandle window = windows.findByCaption(a[0]);
  if (!window) return 1;
  const bool reached =
      WaitFor(std::atof(a[2].c_str()), [&] { return a[1] == StateName(StateOf(window)); });
  PrintWindow(window);
  return reached ? 0 : 1;
}

int SysCommandTo(const Args& a) {
  static const std::map<std::string, SysCommand> commands = {
      {"close", SysCommand::Close},
      {"minimize", SysCommand::Minimize},
      {"maximize", SysCommand::Maximize},
      {"restore", SysCommand::Restore}};
  const auto command = commands.find(a[1]);
  if (command == commands.end()) return 2;
  Win32Windows windows;
  const WindowHandle window = windows.findByCaption(a[0]);
  if (!window) return 1;
  SendSysCommand(window, command->second);
  return 0;
}

int PostCloseTo(const Args& a) {
  Win32Windows windows;
  const WindowHandle window = windows.findByCaption(a[0]);
  if (!window) return 1;
  PostClose(window);
  return 0;
}

// Whether the system saw the key go down and not yet up: a key that a hook withheld never
// gets there.
int KeyState(const Args& a) {
  const bool down = KeyIsDown(static_cast<std::uint16_t>(std::strtoul(a[0].c_str(), nullptr, 0)));
  std::printf("down=%s\n", down ? "yes" : "no");
  return 0;
}

int ShiftInsert(const Args&) {
  Win32Keystrokes().sendShiftInsert();
  return 0;
}

// A text of `size` bytes that names its seed and can be told from any other: "K" and the
// seed in six digits, a space, then letters from a linear congruential generator seeded
// with it (e2e/lib/kill_check.py makes the same).
std::string Pattern(unsigned long seed, std::size_t size) {
  char head[16];
  std::snprintf(head, sizeof head, "K%06lu ", seed % 1000000);
  std::string text(head);
  std::uint32_t x = static_cast<std::uint32_t>(seed);
  text.reserve(size);
  while (text.size() < size) {
    x = (x * 1103515245u + 12345u) & 0x7FFFFFFFu;
    text.push_back(static_cast<char>('a' + (x >> 16) % 26));
  }
  text.resize(size);
  return text;
}

int SetPattern(const Args& a) {
  const unsigned long seed = std::strtoul(a[0].c_str(), nullptr, 10);
  const std::size_t size = std::strtoul(a[1].c_str(), nullptr, 10);
  const bool placed = CopyFromOwnWindow({{kFormatText, TextBytes(Pattern(seed, size))}}, 0);
  std::printf("placed=%s\n", placed ? "yes" : "no");
  return placed ? 0 : 1;
}

// Whether the clipboard's plain text is exactly the pattern it names.
int CheckPattern(const Args&) {
  const std::optional<std::string> text = ReadText();
  if (!text || text->size() < 8 || (*text)[0] != 'K') {
    std::printf("pattern=no\n");
    return 1;
  }
  const unsigned long seed = std::strtoul(text->substr(1, 6).c_str(), nullptr, 10);
  const bool same = *text == Pattern(seed, text->size());
  std::printf("seed=%lu\nsize=%zu\npattern=%s\n", seed, text->size(), same ? "yes" : "no");
  return same ? 0 : 1;
}

int Kill(const Args& a) {
  Win32Windows windows;
  const WindowHandle window = windows.findByCaption(a[0]);
  const bool killed = window && KillWindowProcess(window);
  std::printf("killed=%s\n", killed ? "yes" : "no");
  return killed ? 0 : 1;
}

// Waits until the edit text of the window with the caption is TEXT; prints what it is.
int WaitEditText(const Args& a) {
  Win32Windows windows;
  std::string text;
  const bool same = WaitFor(std::atof(a[2].c_str()), [&] {
    const WindowHandle window = windows.findByCaption(a[0]);
    text = window ? EditText(window) : std::string();
    return text == a[1];
  });
  std::printf("text=%s\n", text.c_str());
  return same ? 0 : 1;
}

int WaitMenu(const Args& a) {
  const bool open = WaitFor(std::atof(a[0].c_str()), [] { return MenuOpen(); });
  std::printf("menu=%s\n", open ? "open" : "closed");
  return open ? 0 : 1;
}

int KillWhen(const Args& a) {
  Win32Windows windows;
  const WindowHandle window = windows.findByCaption(a[0]);
  std::printf("watching=%s\n", window ? "yes" : "no");
  std::fflush(stdout);
  const bool killed = window && KillWindowProcessWhen(window, a[1], std::atoi(a[2].c_str()),
                                                      std::atoi(a[3].c_str()));
  std::printf("killed=%s\n", killed ? "yes" : "no");
  return killed ? 0 : 1;
}

int Count(const Args& a) {
  std::printf("windows=%d\nprocesses=%d\n", CountWindows(a[0]), CountProcesses(a[1]));
  return 0;
}

// The 8.3 short form of an existing path, as a shortcut or an old command line may give it.
int ShortPath(const Args& a) {
  char name[MAX_PATH];
  const DWORD length = GetShortPathNameA(a[0].c_str(), name, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return 1;
  std::printf("%s\n", name);
  return 0;
}

int F32(const Args& a) {
  const float value = static_cast<float>(std::atof(a[0].c_str()));
  std::uint8_t bytes[4];
  std::memcpy(bytes, &value, 4);
  std::printf("%s\n", Hex(bytes).c_str());
  return 0;
}

// A control of a shown window, found by a text the window shows (see control_finder.h),
// waited for: its centre on the screen, its text and state, the window's rectangle.
int Control(const Args& a) {
  kip::e2e::FoundControl found;
  const bool there = WaitFor(std::atof(a[2].c_str()), [&] {
    found = kip::e2e::FindControl(a[0], a[1]);
    return found.control != nullptr;
  });
  if (!there) return 1;
  const RECT& c = found.controlRect;
  const RECT& w = found.windowRect;
  std::printf("x=%ld\ny=%ld\nwidth=%ld\nheight=%ld\n", (c.left + c.right) / 2,
              (c.top + c.bottom) / 2, c.right - c.left, c.bottom - c.top);
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  const DWORD thread = GetWindowThreadProcessId(found.window, nullptr);
  const bool focused = GetGUIThreadInfo(thread, &gui) && gui.hwndFocus == found.control;
  std::printf("checked=%s\nenabled=%s\nfocused=%s\nfocused_window=%s\n",
              kip::e2e::IsChecked(found.control) ? "yes" : "no",
              IsWindowEnabled(found.control) ? "yes" : "no", focused ? "yes" : "no",
              GetForegroundWindow() == found.window ? "yes" : "no");
  std::printf("window_left=%ld\nwindow_top=%ld\nwindow_right=%ld\nwindow_bottom=%ld\n", w.left,
              w.top, w.right, w.bottom);
  // The text last: it may span lines.
  std::printf("text=%s\n", kip::e2e::ControlTextOf(found.control).c_str());
  return 0;
}

// Waits until no shown window holds a child showing the text.
int ControlGone(const Args& a) {
  const bool gone = WaitFor(std::atof(a[1].c_str()), [&] {
    return kip::e2e::FindControl(a[0], "-").control == nullptr;
  });
  std::printf("gone=%s\n", gone ? "yes" : "no");
  return gone ? 0 : 1;
}

struct Command {
  std::size_t arguments;
  const char* usage;
  int (*run)(const Args&);
};

const std::map<std::string, Command>& Commands() {
  static const std::map<std::string, Command> commands = {
      {"set-text", {1, "TEXT                       plain text on an emptied clipboard", SetText}},
      {"get-text", {0, "                           the plain text on the clipboard", GetText}},
      {"copy-marked", {3, "TEXT NAME HEX          text with a registered format beside it", CopyMarked}},
      {"copy-unicode", {1, "UTF16LE-HEX            Unicode text only, as a program copies it", CopyUnicode}},
      {"hold-copy", {2, "TEXT SECONDS             copy text and keep the clipboard open", HoldCopy}},
      {"formats", {0, "                            the formats on the clipboard, in order", Formats}},
      {"format-bytes", {1, "NAME                   the bytes of a registered format", FormatBytes}},
      {"wait-window", {2, "CAPTION SECONDS         wait for a top-level window, describe it", WaitWindow}},
      {"client", {1, "CAPTION                     the client area's screen place and the DPI", Client}},
      {"list-entry", {2, "CAPTION INDEX           the screen centre of a shown list's entry", ListEntry}},
      {"wait-gone", {2, "CAPTION SECONDS           wait until no window has the caption", WaitGone}},
      {"wait-state", {3, "CAPTION STATE SECONDS    wait for normal/minimized/maximized", WaitState}},
      {"syscommand", {2, "CAPTION close|minimize|maximize|restore   as the caption buttons do", SysCommandTo}},
      {"post-close", {1, "CAPTION                  WM_CLOSE, as the task list does", PostCloseTo}},
      {"key-state", {1, "VK                         whether the system has the key down", KeyState}},
      {"shift-insert", {0, "                       paste into the foreground window", ShiftInsert}},
      {"hung-delayed-copy", {1, "SECONDS           offer text on request, then answer nothing for a while", HungDelayedCopy}},
      {"copy-picture", {0, "                       an enhanced metafile picture", CopyPicture}},
      {"picture", {0, "                            the clipboard's picture in both metafile forms", Picture}},
      {"copies", {2, "COUNT MS                      COUNT copies of \"copy number N\", MS apart", Copies}},
      {"set-pattern", {2, "SEED SIZE               a text of SIZE bytes made from SEED", SetPattern}},
      {"check-pattern", {0, "                      whether the text on the clipboard is a whole pattern", CheckPattern}},
      {"wait-edit-text", {3, "CAPTION TEXT SECONDS  wait until the window's edit control holds TEXT", WaitEditText}},
      {"wait-menu", {1, "SECONDS                   wait until a menu is open", WaitMenu}},
      {"kill", {1, "CAPTION                        end the window's process at once", Kill}},
      {"kill-when", {4, "CAPTION FILE MICROSECONDS MS   kill once FILE exists and MICROSECONDS passed", KillWhen}},
      {"count", {2, "CAPTION EXE                   windows with the caption, processes of EXE", Count}},
      {"control", {3, "MARKER CONTROL SECONDS     a control of the window showing MARKER", Control}},
      {"control-gone", {2, "MARKER SECONDS        wait until no window shows MARKER", ControlGone}},
      {"short-path", {1, "PATH                    the path's 8.3 short form", ShortPath}},
      {"f32", {1, "NUMBER                              the 4 little-endian bytes of a float", F32}},
  };
  return commands;
}

int Usage() {
  std::fprintf(stderr, "usage: kip_e2e_driver COMMAND ARGS...\n");
  for (const auto& [name, command] : Commands())
    std::fprintf(stderr, "  %s %s\n", name.c_str(), command.usage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Positions in physical pixels, as Kipstash sees them.
  DeclareDpiAwareness();
  if (argc < 2) return Usage();
  const auto command = Commands().find(argv[1]);
  const Args args(argv + 2, argv + argc);
  if (command == Commands().end() || args.size() != command->second.arguments) return Usage();
  try {
    const int result = command->second.run(args);
    std::fflush(stdout);
    return result;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "kip_e2e_driver: %s\n", failure.what());
    return 3;
  }
}
