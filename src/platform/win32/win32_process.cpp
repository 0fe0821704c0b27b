#include "platform/win32/win32_process.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <memory>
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

namespace {

// A named mutex: the system releases it when the process ends, also when it is killed.
class MutexClaim : public InstanceClaim {
 public:
  explicit MutexClaim(HANDLE mutex) : mutex_(mutex) {}
  ~MutexClaim() override {
    if (mutex_) CloseHandle(mutex_);
  }

 private:
  HANDLE mutex_;
};

// One name per program folder, whatever the letter case of its path (the file system
// ignores it too): "Kipstash-" and a 64-bit FNV-1a hash of the upper-cased path.
std::string MutexName(const std::string& folder) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : folder) {
    char upper = c;
    if (upper >= 'a' && upper <= 'z') upper = static_cast<char>(upper - 'a' + 'A');
    if (upper == '/') upper = '\\';
    hash = (hash ^ static_cast<unsigned char>(upper)) * 1099511628211ull;
  }
  char name[40];
  std::snprintf(name, sizeof name, "Kipstash-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

// The same folder can be reached by its long path and by its 8.3 short path (a shortcut or
// a command line may give either); both must name one mutex. A path the system cannot
// resolve is used as given.
std::string LongPath(const std::string& folder) {
  std::vector<char> name(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetLongPathNameA(folder.c_str(), name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return folder;
    if (length < name.size()) return std::string(name.data(), length);
    name.resize(length);
  }
}

}  // namespace

std::unique_ptr<InstanceClaim> Win32Process::claimProgramFolder(const std::string& folder) {
  const std::string name = MutexName(LongPath(folder));
  // Every session shares the folder's files, so the name is global; where the global
  // namespace is refused, the session's own is the next best.
  for (const char* space : {"Global\\", "Local\\"}) {
    HANDLE mutex = CreateMutexA(nullptr, FALSE, (space + name).c_str());
    const DWORD error = GetLastError();
    if (mutex && error == ERROR_ALREADY_EXISTS) {
      CloseHandle(mutex);
      return nullptr;
    }
    if (mutex) return std::make_unique<MutexClaim>(mutex);
    // The mutex exists but was made with rights this process lacks: another copy holds it.
    if (error == ERROR_ACCESS_DENIED) return nullptr;
  }
  // No mutex at all: nothing can decide, so this copy runs (as it would have without one).
  return std::make_unique<MutexClaim>(nullptr);
}

void Win32Process::pause(int ms) { Sleep(static_cast<DWORD>(ms)); }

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
