#pragma once
// The system's ANSI code page, which the program's files hold their text in, and the
// UTF-8 text that windows show and edit. Text is converted at the windows' edge only.
#include <optional>
#include <string>
#include <string_view>

namespace kip::platform {

class CodePage {
 public:
  virtual ~CodePage() = default;
  // ANSI bytes as UTF-8. A byte the code page leaves undefined (or a lead byte without its
  // trail byte) becomes the nearest character the system gives it; nothing is dropped.
  virtual std::string toUtf8(std::string_view ansi) = 0;
  // UTF-8 text as ANSI bytes, or nothing when a character has no exact equivalent in the
  // code page (no "best fit" look-alikes: what is stored is what was typed).
  virtual std::optional<std::string> fromUtf8(std::string_view utf8) = 0;
};

// The longest prefix of `utf8` whose ANSI form fits in `maxBytes`, ending on a whole
// character: a double-byte character is never split. Characters the code page cannot hold
// count as one byte (they are reported before anything is stored).
std::string AnsiFittingPrefix(CodePage& codePage, std::string_view utf8, std::size_t maxBytes);

}  // namespace kip::platform
