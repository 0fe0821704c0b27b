#include "platform/win32/win32_keystrokes.h"

#include <windows.h>

#include <vector>

#include "platform/hook_filter.h"
#include "platform/win32/message_pump.h"
#include "platform/win32/modifier_release.h"

namespace kip::platform::win32 {
namespace {

// Time for the low-level hooks to pass the keys on, and the most a target that stopped
// answering may cost per round: a paste into a hung program must not hang us.
constexpr std::uint32_t kSettleMs = 30;
constexpr UINT kTargetTimeoutMs = 500;

}  // namespace

void Win32Keystrokes::sendShiftInsert() {
  const std::uint8_t released = heldModifiers_ ? heldModifiers_() & kHeldCtrlOrAlt : 0;
  std::vector<KeyStroke> keys = ModifierReleases(released);
  keys.insert(keys.end(),
              {{VK_SHIFT, false}, {VK_INSERT, false}, {VK_INSERT, true}, {VK_SHIFT, true}});
  SendTaggedKeys(keys);
  // Low-level hooks (ours included) see the keys before they are queued to the target.
  PumpMessages(kSettleMs);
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
  PumpMessages(0);
  // What the user still holds goes down again for the application, so that Ctrl+A typed
  // with the hotkey's Ctrl still down arrives as Ctrl+A; a key let go meanwhile stays up.
  if (const std::uint8_t stillHeld = released & (heldModifiers_ ? heldModifiers_() : 0)) {
    SendTaggedKeys(ModifierPresses(stillHeld));
    PumpMessages(0);
  }
}

void Win32Keystrokes::sendF1(WindowHandle window) {
  HWND hwnd = reinterpret_cast<HWND>(window);
  const UINT scan = MapVirtualKeyA(VK_F1, MAPVK_VK_TO_VSC);
  PostMessageA(hwnd, WM_KEYDOWN, VK_F1, static_cast<LPARAM>(1 | (scan << 16)));
  PostMessageA(hwnd, WM_KEYUP, VK_F1,
               static_cast<LPARAM>(1 | (scan << 16) | (1u << 30) | (1u << 31)));
}

}  // namespace kip::platform::win32
