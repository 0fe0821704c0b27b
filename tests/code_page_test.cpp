// Text between the files' ANSI code page and the windows' UTF-8: conversions both ways,
// characters the code page cannot hold, cutting without splitting a character, and
// positions in UTF-8 text as the system's UTF-16 counts them.
#include <gtest/gtest.h>

#include "platform/sim/sim_code_page.h"
#include "platform/utf8.h"

namespace kip::platform {
namespace {

using sim::SimCodePage;

TEST(CodePage, WesternTextRoundTripsAndForeignCharactersAreRefused) {
  SimCodePage cp;
  const struct {
    std::string ansi, utf8;
  } cases[] = {
      {"plain\r\ntext", "plain\r\ntext"},
      {"Caf\xE9", "Café"},
      {"\x80 \x96 \x85", "€ – …"},
      {"\x81", "\xC2\x81"},  // undefined in the code page: stands for itself
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp.toUtf8(c.ansi), c.utf8);
    EXPECT_EQ(cp.fromUtf8(c.utf8), c.ansi);
  }
  for (const char* foreign : {"Ω", "日本", "a😀b", "\xC3"}) EXPECT_EQ(cp.fromUtf8(foreign), std::nullopt) << foreign;
}

TEST(CodePage, DoubleByteCharactersAreNeverSplitWhenCut) {
  SimCodePage cp;
  cp.setKind(SimCodePage::Kind::DoubleByte);
  const std::string two = "\xE4\xB8\x80\xE4\xB8\x81";  // U+4E00 U+4E01
  EXPECT_EQ(cp.fromUtf8(two), "\x81\x40\x81\x41");
  EXPECT_EQ(cp.toUtf8("\x81\x40\x81\x41"), two);
  EXPECT_EQ(cp.toUtf8("a\x81"), "a\xE3\x83\xBB");  // a lone lead byte
  const struct {
    std::string text;
    std::size_t maxBytes;
    std::string kept;
  } cases[] = {
      {"a" + two, 3, "a\xE4\xB8\x80"},  // 1 + 2 bytes fit, the next 2 do not
      {"a" + two, 4, "a\xE4\xB8\x80"},
      {"a" + two, 5, "a" + two},
      {two, 1, ""},
      {"abc", 50, "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(AnsiFittingPrefix(cp, c.text, c.maxBytes), c.kept);
}

TEST(Utf8, CountsAndCutsByCharacter) {
  EXPECT_EQ(Utf8Length("aé€😀"), 4u);
  EXPECT_EQ(Utf8Prefix("aé€😀", 2), "aé");
  EXPECT_EQ(Utf8Prefix("aé", 5), "aé");
  EXPECT_EQ(Utf8ToUtf16Le("a€😀"), std::string("a\0\xAC\x20\x3D\xD8\x00\xDE", 8));
  EXPECT_EQ(Utf8ToUtf16Le("\xE2\x82"), std::string("\xFD\xFF", 2));  // cut short: U+FFFD
  EXPECT_EQ(Utf16LeToUtf8(Utf8ToUtf16Le("a€😀") + std::string("\0\0x\0", 4)), "a€😀");
  EXPECT_EQ(Utf16LeToUtf8(std::string("\x3D\xD8" "b\0", 4)), "\xEF\xBF\xBD" "b");  // lone half
}

TEST(Utf8, PositionsMatchTheSystemsUtf16PositionsBothWays) {
  const std::string text = "aé€😀b";  // 1, 2, 3, 4, 1 bytes; 1, 1, 1, 2, 1 units
  const struct {
    std::size_t bytes, units;
  } positions[] = {{0, 0}, {1, 1}, {3, 2}, {6, 3}, {10, 5}, {11, 6}};
  for (const auto& p : positions) {
    EXPECT_EQ(Utf16Offset(text, p.bytes), p.units) << p.bytes;
    EXPECT_EQ(Utf8Offset(text, p.units), p.bytes) << p.units;
  }
}

}  // namespace
}  // namespace kip::platform
