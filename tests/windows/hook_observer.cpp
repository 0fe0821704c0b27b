/*
 * Records what low-level keyboard and mouse hooks see, on a thread of its own that installs both
 * hooks and pumps messages so the system can call them. The constructor waits for that thread to
 * try both hooks before returning. Hook procedures reach their InputObserver through a
 * thread-local pointer set only on the hook thread, and append each key event or left-button event
 * under a mutex. Each record notes whether the event carries kInjectedInputTag. Destruction posts
 * WM_QUIT to the thread, which unhooks and ends before the join returns.
 */
#include "windows/hook_observer.h"

#include <windows.h>

#include <thread>

#include "platform/win32/input_tag.h"

namespace kip::platform::win32 {

class InputObserver::Thread {
 public:
  explicit Thread(InputObserver& owner)
      : owner_(owner), ready_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = std::thread([this] { run(); });
    // Blocks until run has set threadId_ and tried both hooks, so installed() and the destructor
    // read final values.
    WaitForSingleObject(ready_, INFINITE);
  }
  ~Thread() {
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    thread_.join();
    CloseHandle(ready_);
  }
  bool installed() const { return keyboard_ && mouse_; }

  static LRESULT CALLBACK KeyboardProc(int code, WPARAM wparam, LPARAM lparam);
  static LRESULT CALLBACK MouseProc(int code, WPARAM wparam, LPARAM lparam);

 private:
  void run() {
    current_ = this;
    threadId_ = GetCurrentThreadId();
    MSG message;
    // Creates the thread's message queue before ready_ is set. Without it, the destructor's
    // WM_QUIT could be posted to a thread that has no queue yet, and the join would never return.
    PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    keyboard_ = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardProc, GetModuleHandleW(nullptr), 0);
    mouse_ = SetWindowsHookExW(WH_MOUSE_LL, MouseProc, GetModuleHandleW(nullptr), 0);
    SetEvent(ready_);
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    if (keyboard_) UnhookWindowsHookEx(keyboard_);
    if (mouse_) UnhookWindowsHookEx(mouse_);
    current_ = nullptr;
  }

  // Set only on the hook thread, so a callback on any other thread sees null and records nothing.
  static thread_local Thread* current_;
  InputObserver& owner_;
  HANDLE ready_;
  DWORD threadId_ = 0;
  HHOOK keyboard_ = nullptr;
  HHOOK mouse_ = nullptr;
  std::thread thread_;
};

thread_local InputObserver::Thread* InputObserver::Thread::current_ = nullptr;

LRESULT CALLBACK InputObserver::Thread::KeyboardProc(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HC_ACTION && current_) {
    const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lparam);
    Seen event;
    event.key = static_cast<std::uint16_t>(info->vkCode);
    event.up = (info->flags & LLKHF_UP) != 0;
    event.ours = info->dwExtraInfo == kInjectedInputTag;
    current_->owner_.record(event);
  }
  // Every event goes on to the next hook unchanged; the observer only watches.
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

LRESULT CALLBACK InputObserver::Thread::MouseProc(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HC_ACTION && current_ && (wparam == WM_LBUTTONDOWN || wparam == WM_LBUTTONUP)) {
    const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(lparam);
    Seen event;
    event.button = true;
    event.up = wparam == WM_LBUTTONUP;
    event.ours = info->dwExtraInfo == kInjectedInputTag;
    event.x = info->pt.x;
    event.y = info->pt.y;
    current_->owner_.record(event);
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

InputObserver::InputObserver() : thread_(std::make_unique<Thread>(*this)) {}
InputObserver::~InputObserver() = default;

bool InputObserver::installed() const { return thread_->installed(); }

// Returns a copy taken under the lock, since the hook thread may append at any time.
std::vector<InputObserver::Seen> InputObserver::seen() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

void InputObserver::clear() {
  std::lock_guard lock(mutex_);
  seen_.clear();
}

void InputObserver::record(const Seen& event) {
  std::lock_guard lock(mutex_);
  seen_.push_back(event);
}

}  // namespace kip::platform::win32
