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
  // The help is a plain-text guide the program shows in a window of its own: the system
  // has no viewer for it.
  if (showHelp) {
    showHelp(owner, helpFile_);
    return;
  }
  MessageBeep(MB_OK);
}

}  // namespace kip::platform::win32
