#include "platform/win32/win32_keystrokes.h"

#include <windows.h>

#include <vector>

#include "platform/win32/modifier_release.h"

namespace kip::platform::win32 {
namespace {

// Time for the low-level hooks to pass the keys on, and the most a target that stopped
// answering may cost per round: a paste into a hung program must not hang us.
constexpr DWORD kSettleMs = 30;
constexpr UINT kTargetTimeoutMs = 500;

void PumpFor(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return;
      }
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    const DWORD spent = GetTickCount() - start;
    if (spent >= milliseconds) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - spent, QS_ALLINPUT);
  }
}

}  // namespace

void Win32Keystrokes::sendShiftInsert() {
  std::vector<KeyStroke> keys = ModifierReleases(heldModifiers_ ? heldModifiers_() : 0);
  keys.insert(keys.end(),
              {{VK_SHIFT, false}, {VK_INSERT, false}, {VK_INSERT, true}, {VK_SHIFT, true}});
  SendTaggedKeys(keys);
  // Low-level hooks (ours included) see the keys before they are queued to the target.
  PumpFor(kSettleMs);
  // A thread answers a sent message each time it comes back to its queue for the next
  // message, so one answer per key (plus the one it may give before the first) means the
  // keys queued to it have all been handled. Waiting this way, not blocking, still lets
  // this thread answer its own hooks.
  HWND target = GetForegroundWindow();
  if (target && GetWindowThreadProcessId(target, nullptr) != GetCurrentThreadId()) {
    for (std::size_t round = 0; round <= keys.size(); ++round) {
      DWORD_PTR ignored = 0;
      if (!SendMessageTimeoutA(target, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kTargetTimeoutMs,
                               &ignored))
        break;
    }
  }
  PumpFor(0);
}

void Win32Keystrokes::sendF1(WindowHandle window) {
  HWND hwnd = reinterpret_cast<HWND>(window);
  const UINT scan = MapVirtualKeyA(VK_F1, MAPVK_VK_TO_VSC);
  PostMessageA(hwnd, WM_KEYDOWN, VK_F1, static_cast<LPARAM>(1 | (scan << 16)));
  PostMessageA(hwnd, WM_KEYUP, VK_F1,
               static_cast<LPARAM>(1 | (scan << 16) | (1u << 30) | (1u << 31)));
}

}  // namespace kip::platform::win32
