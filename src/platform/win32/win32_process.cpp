#include "platform/win32/win32_process.h"

#include <windows.h>

#include <cstdio>
#include <vector>

namespace kip::platform::win32 {

std::string Win32Process::programFolder() {
  // Paths may exceed MAX_PATH; grow until the whole name fits.
  std::vector<char> name(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size()) {
      std::string path(name.data(), length);
      const std::size_t slash = path.find_last_of("\\/");
      return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    }
    name.resize(name.size() * 2);
  }
}

void Win32Process::setHelpFile(const std::string& path) { helpFile_ = path; }

void Win32Process::quit() { PostQuitMessage(0); }

void Win32Process::reportFailure(const std::string& what) noexcept {
  try {
    OutputDebugStringA(("Kipstash: " + what + "\n").c_str());

    SYSTEMTIME now;
    GetLocalTime(&now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02u %02u:%02u:%02u ", now.wYear, now.wMonth,
                  now.wDay, now.wHour, now.wMinute, now.wSecond);
    std::string line = stamp + what;
    // One failure, one line.
    for (char& c : line)
      if (c == '\r' || c == '\n') c = ' ';
    line += "\r\n";

    const std::string path = programFolder() + kFailureLogName;
    HANDLE log = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log == INVALID_HANDLE_VALUE) return;
    DWORD wrote = 0;
    WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &wrote, nullptr);
    CloseHandle(log);
  } catch (...) {
    // Out of memory while reporting: nothing more can be done.
  }
}

void Win32Process::openHelp(WindowHandle owner) {
  if (helpFile_.empty() || GetFileAttributesA(helpFile_.c_str()) == INVALID_FILE_ATTRIBUTES) {
    MessageBeep(MB_OK);
    return;
  }
  // The shell is loaded only when help is asked for; the program needs nothing else from it.
  using ShellExecuteFn = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
  // It stays loaded: the shell may go on working in threads of its own after the call.
  static HMODULE shell = LoadLibraryA("shell32.dll");
  auto execute =
      shell ? reinterpret_cast<ShellExecuteFn>(
                  reinterpret_cast<void*>(GetProcAddress(shell, "ShellExecuteA")))
            : nullptr;
  const bool opened =
      execute && reinterpret_cast<INT_PTR>(execute(reinterpret_cast<HWND>(owner), "open",
                                                   helpFile_.c_str(), nullptr, nullptr,
                                                   SW_SHOWNORMAL)) > 32;
  if (!opened) MessageBeep(MB_OK);
}

}  // namespace kip::platform::win32
