#pragma once
// How the program deals with a failure it has no answer for (a file that cannot be
// written, a damaged file): the step stops, the failure is reported through the process
// (the developer's debugger and the failure log beside the program), and the program goes
// on. Every event handler runs its work through Guarded, so no exception leaves a handler.
#include <exception>
#include <string>

#include "platform/process.h"

namespace kip {

template <typename Work>
bool Guarded(platform::Process& process, const char* what, Work&& work) noexcept {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    try {
      process.reportFailure(std::string(what) + ": " + e.what());
    } catch (...) {
    }
  } catch (...) {
    try {
      process.reportFailure(std::string(what) + ": unknown failure");
    } catch (...) {
    }
  }
  return false;
}

}  // namespace kip
