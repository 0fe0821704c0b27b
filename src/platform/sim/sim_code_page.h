#pragma once
// A simulated ANSI code page: Western (Windows-1252) by default, or a small double-byte
// code page in which bytes 0x81..0xFE lead a two-byte character, to try what East Asian
// systems do to titles and text.
#include "platform/code_page.h"

namespace kip::platform::sim {

class SimCodePage : public CodePage {
 public:
  enum class Kind { Western, DoubleByte };
  void setKind(Kind kind) { kind_ = kind; }

  // In the double-byte code page, lead byte L (0x81..0xFE) and trail byte T (0x40..0xFE)
  // are the character U+4E00 + (L - 0x81) * 0xBF + (T - 0x40).
  static constexpr char32_t kFirstDoubleByte = 0x4E00;

  std::string toUtf8(std::string_view ansi) override;
  std::optional<std::string> fromUtf8(std::string_view utf8) override;

 private:
  Kind kind_ = Kind::Western;
};

}  // namespace kip::platform::sim
