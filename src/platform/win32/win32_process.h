#pragma once
// The running Windows process.
#include <string>

#include "platform/process.h"
#include "platform/types.h"

namespace kip::platform::win32 {

// The failure log, beside the program; it exists only once something has failed.
inline constexpr const char* kFailureLogName = "Kipstash-failures.log";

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
  // Opens the help file with the program the system associates with it; beeps when there
  // is none or it cannot be opened.
  void openHelp(WindowHandle owner);

 private:
  std::string helpFile_;
};

}  // namespace kip::platform::win32
