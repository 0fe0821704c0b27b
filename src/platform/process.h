#pragma once
// The running process: where it lives, how it ends, where failures are reported.
#include <memory>
#include <string>

namespace kip::platform {

// The failure log in the program folder (Process::reportFailure appends to it).
inline constexpr const char* kFailureLogName = "Kipstash-failures.log";

// Held by the one copy of the program that runs from a folder; released when it is
// destroyed or the process ends, however it ends.
class InstanceClaim {
 public:
  virtual ~InstanceClaim() = default;
};

class Process {
 public:
  virtual ~Process() = default;
  // The folder that holds the program, with the platform's trailing separator.
  virtual std::string programFolder() = 0;
  // Makes `path` the program's help file (opened by F1).
  virtual void setHelpFile(const std::string& path) = 0;
  // Ends the program: leaves the message loop so that the entry returns.
  virtual void quit() = 0;
  // A failure the program does not handle otherwise: shown to a developer's debugger and
  // appended to the failure log in the program folder.
  virtual void reportFailure(const std::string& what) = 0;
  // Claims `folder` (the program folder) for this process, atomically across processes:
  // null when a running copy holds it already.
  virtual std::unique_ptr<InstanceClaim> claimProgramFolder(const std::string& folder) = 0;
  // Waits, letting the system go on (a second copy waiting for the first one's window).
  virtual void pause(int ms) = 0;
};

}  // namespace kip::platform
