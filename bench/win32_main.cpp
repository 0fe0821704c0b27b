// The benchmark over the real clipboard (run under Wine): capture and restore against the
// least work, ten fast copies, the longest stall of the user-interface thread while an
// owner takes 2 s to render, and the idle cost against a window program that does nothing.
// Another program's copy is played by windows of other threads, so that the clipboard
// changes hands as it does when the user copies in an editor.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "platform/win32/message_pump.h"
#include "platform/win32/win32_platform.h"
#include "throughput.h"
#include "ui/main/main_window.h"
#include "ui/main/secondary_windows.h"

namespace {

using Clock = std::chrono::steady_clock;

// Places `text` as CF_TEXT from a window of another thread.
void CopyFromAnotherWindow(const std::vector<std::uint8_t>& text) {
  std::thread([&] {
    HWND other = CreateWindowExA(0, "STATIC", "other program", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                 nullptr, nullptr, nullptr);
    if (OpenClipboard(other)) {
      EmptyClipboard();
      if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size())) {
        std::memcpy(GlobalLock(block), text.data(), text.size());
        GlobalUnlock(block);
        if (!SetClipboardData(CF_TEXT, block)) GlobalFree(block);
      }
      CloseClipboard();
    }
    DestroyWindow(other);
  }).join();
}

// A program that offers text on request and takes 2 s to render it.
LRESULT CALLBACK SlowOwner(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_RENDERFORMAT) {
    Sleep(2000);
    const char text[] = "rendered slowly";
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    std::memcpy(GlobalLock(block), text, sizeof text);
    GlobalUnlock(block);
    SetClipboardData(static_cast<UINT>(wparam), block);
    return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// A main window with its clipboard monitor on, its files in `folder`.
struct MonitoringWindow {
  MonitoringWindow(kip::platform::win32::Win32Platform& system, const std::string& folder,
                   const char* caption)
      : edit(state, system.platform(), noWindows) {
    edit.createMainWindow(caption);
    state.AppPath = folder;
    state.MarkerFormat = system.platform().clipboard.registerFormat(state.MarkerFormatName);
    edit.enableMonitor();
  }
  kip::AppState state;
  kip::NoSecondaryWindows noWindows;
  kip::MainWindow edit;
};

// The user-interface thread's longest gap between two looks at its messages while a copy
// from a slow owner is captured.
void LongestStall(kip::platform::win32::Win32Platform& system, const std::string& folder) {
  MonitoringWindow kipstash(system, folder, "Kipstash stall");
  bool stop = false;
  std::thread owner([&] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = SlowOwner;
    windowClass.lpszClassName = "KipSlowOwner";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "KipSlowOwner", "slow owner", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, nullptr, nullptr);
    if (OpenClipboard(window)) {
      EmptyClipboard();
      SetClipboardData(CF_TEXT, nullptr);
      CloseClipboard();
    }
    while (!stop) kip::platform::win32::PumpMessages(20);
    DestroyWindow(window);
  });
  double longest = 0, longestAt = 0;
  const auto begin = Clock::now();
  auto last = begin;
  const auto end = last + std::chrono::milliseconds(3500);
  while (Clock::now() < end) {
    kip::platform::win32::PumpMessages(0);
    const auto now = Clock::now();
    const double gap = std::chrono::duration<double, std::milli>(now - last).count();
    if (gap > longest) {
      longest = gap;
      longestAt = std::chrono::duration<double, std::milli>(now - begin).count();
    }
    last = now;
    Sleep(1);
  }
  stop = true;
  owner.join();
  std::printf("capture from an owner that renders in 2 s: clip %s, longest stall of the "
              "user-interface thread %.1f ms, %.0f ms in (goal < 50)\n",
              kipstash.state.ClipCount == 1 ? "kept" : "NOT kept", longest, longestAt);
}

double CpuMs() {
  FILETIME created, ended, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
  const auto ms = [](const FILETIME& t) {
    return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
  };
  return ms(kernel) + ms(user);
}

// CPU time over `seconds` of an idle Kipstash (monitor on, nothing copied) against the same
// time of a hidden window that only waits for messages.
void IdleCpu(kip::platform::win32::Win32Platform& system, const std::string& folder, int seconds) {
  const auto idleFor = [&] {
    const double before = CpuMs();
    kip::platform::win32::PumpMessages(static_cast<std::uint32_t>(seconds * 1000));
    return CpuMs() - before;
  };
  HWND nothing = CreateWindowExA(0, "STATIC", "does nothing", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                 nullptr, nullptr, nullptr);
  const double baseline = idleFor();
  DestroyWindow(nothing);
  const MonitoringWindow kipstash(system, folder, "Kipstash idle");
  const double idle = idleFor();
  std::printf("idle CPU over %d s: %.1f ms, a do-nothing window %.1f ms (goal: about the same)\n",
              seconds, idle, baseline);
}

}  // namespace

int main(int argc, char** argv) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string folder = std::string(temp) + "kipbench-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  folder += "\\";
  const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 60;
  {
    kip::platform::win32::Win32Platform system;
    std::printf("real clipboard, files in %s\n", folder.c_str());
    kip::bench::RunThroughput(system.platform(), folder, CopyFromAnotherWindow, 5, [](int ms) {
      kip::platform::win32::PumpMessages(static_cast<std::uint32_t>(ms));
    });
    LongestStall(system, folder);
    IdleCpu(system, folder, idleSeconds);
  }
  for (const char* name : {"Kiptemp.dat", "Kiptemp.tmp", "probe.bin"}) DeleteFileA((folder + name).c_str());
  for (int i = 0; i < 9; ++i) DeleteFileA((folder + "Kiptemp." + std::to_string(i)).c_str());
  RemoveDirectoryA(folder.c_str());
  return 0;
}
