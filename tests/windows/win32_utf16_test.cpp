// UTF-8 and the system's UTF-16 (positions between them are tested natively, with UTF-8).
#include <gtest/gtest.h>

#include "platform/win32/utf16.h"

namespace kip::platform::win32 {
namespace {

TEST(Utf16, ConvertsTextBothWays) {
  const std::string text = "aé€😀b";
  EXPECT_EQ(Utf8ToWide(text), std::wstring(L"a\u00E9\u20AC\U0001F600b"));
  EXPECT_EQ(WideToUtf8(Utf8ToWide(text)), text);
  EXPECT_EQ(Utf8ToWide(""), L"");
}

}  // namespace
}  // namespace kip::platform::win32
