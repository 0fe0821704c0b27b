#include "platform/win32/message_pump.h"

#include <windows.h>

namespace kip::platform::win32 {
namespace {
// Far more than any real backlog; the bound only guards against a queue that refills itself.
constexpr int kMaxMessagesPerRound = 10000;
}  // namespace

void PumpMessages(std::uint32_t forMs) {
  const ULONGLONG start = GetTickCount64();
  for (;;) {
    MSG message;
    for (int handled = 0;
         handled < kMaxMessagesPerRound && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);
         ++handled) {
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return;
      }
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    const ULONGLONG spent = GetTickCount64() - start;
    if (spent >= forMs) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(forMs - spent), QS_ALLINPUT);
  }
}

}  // namespace kip::platform::win32
