#pragma once
// The running process: where it lives, how it ends, where failures are reported.
#include <string>

namespace kip::platform {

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
};

}  // namespace kip::platform
