// UTF-8 and the system's UTF-16, and positions in text between them (a text box's caret).
#include <gtest/gtest.h>

#include "platform/win32/utf16.h"

namespace kip::platform::win32 {
namespace {

TEST(Utf16, ConvertsTextAndPositionsBothWays) {
  const std::string text = "aé€😀b";  // 1, 2, 3, 4, 1 bytes; 1, 1, 1, 2, 1 units
  EXPECT_EQ(Utf8ToWide(text), std::wstring(L"a\u00E9\u20AC\U0001F600b"));
  EXPECT_EQ(WideToUtf8(Utf8ToWide(text)), text);
  EXPECT_EQ(Utf8ToWide(""), L"");
  const struct {
    std::size_t bytes, units;
  } positions[] = {{0, 0}, {1, 1}, {3, 2}, {6, 3}, {10, 5}, {11, 6}};
  for (const auto& p : positions) {
    EXPECT_EQ(Utf16Offset(text, p.bytes), p.units) << p.bytes;
    EXPECT_EQ(Utf8Offset(text, p.units), p.bytes) << p.units;
  }
}

}  // namespace
}  // namespace kip::platform::win32
