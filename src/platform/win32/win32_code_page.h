#pragma once
// The system's ANSI code page (CP_ACP) through MultiByteToWideChar / WideCharToMultiByte.
#include "platform/code_page.h"

namespace kip::platform::win32 {

class Win32CodePage : public CodePage {
 public:
  std::string toUtf8(std::string_view ansi) override;
  std::optional<std::string> fromUtf8(std::string_view utf8) override;
};

}  // namespace kip::platform::win32
