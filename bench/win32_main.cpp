// Capture and restore throughput over the real clipboard. Another program's copy is played
// by a second thread with a window of its own, so that the clipboard changes hands as it
// does when the user copies in an editor.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win32/win32_platform.h"
#include "throughput.h"

namespace {

// Places `text` as CF_TEXT from a window that is not the program's.
void CopyFromAnotherWindow(const std::vector<std::uint8_t>& text) {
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
}

}  // namespace

int main() {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string folder = std::string(temp) + "kipbench-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  folder += "\\";
  kip::platform::win32::Win32Platform system;
  std::printf("real clipboard, files in %s\n", folder.c_str());
  kip::bench::RunThroughput(system.platform(), folder, CopyFromAnotherWindow, 5);
  for (const char* name : {"Kiptemp.dat", "Kiptemp.tmp"}) DeleteFileA((folder + name).c_str());
  for (int i = 0; i < 9; ++i) DeleteFileA((folder + "Kiptemp." + std::to_string(i)).c_str());
  RemoveDirectoryA(folder.c_str());
  return 0;
}
