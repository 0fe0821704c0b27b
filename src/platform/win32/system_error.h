#pragma once
// The system's own words for a Win32 error code, for messages that name a failure.
#include <string>

namespace kip::platform::win32 {

// "The system cannot find the file specified. (error 2)", or "error 2" when the system has
// no text for the code.
std::string SystemErrorText(unsigned long code);

// The same for the calling thread's last error.
std::string LastErrorText();

}  // namespace kip::platform::win32
