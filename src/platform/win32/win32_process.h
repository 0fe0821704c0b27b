#pragma once
// The running Windows process.
#include <functional>
#include <string>

#include "platform/process.h"
#include "platform/types.h"

namespace kip::platform::win32 {

// The failure log, beside the program; it exists only once something has failed.

class Win32Process : public Process {
 public:
  std::string programFolder() override;
  void setHelpFile(const std::string& path) override;
  void quit() override;
  // Never throws: it is the last resort of every catch.
  void reportFailure(const std::string& what) noexcept override;
  std::unique_ptr<InstanceClaim> claimProgramFolder(const std::string& folder) override;
  void pause(int ms) override;

  const std::string& helpFile() const { return helpFile_; }
  // Shows the help file (F1, the Help button) through `showHelp`, which the program sets;
  // beeps while there is none.
  void openHelp(WindowHandle owner);
  std::function<void(WindowHandle owner, const std::string& helpFile)> showHelp;

 private:
  std::string helpFile_;
};

}  // namespace kip::platform::win32
