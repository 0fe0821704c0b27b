// The system's own code page conversion: Windows-1252 as Wine's default (English) system
// has it, exact characters only.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/win32_code_page.h"

namespace kip::platform::win32 {
namespace {

TEST(Win32CodePage, ConvertsTheSystemsCodePageAndRefusesWhatItCannotHold) {
  if (GetACP() != 1252) GTEST_SKIP() << "the system's code page is " << GetACP();
  Win32CodePage cp;
  EXPECT_EQ(cp.toUtf8("Caf\xE9 \x80"), "Café €");
  EXPECT_EQ(cp.fromUtf8("Café €"), "Caf\xE9 \x80");
  EXPECT_EQ(cp.fromUtf8(""), "");
  EXPECT_EQ(cp.toUtf8(""), "");
  // Not in the code page, or only as a "best fit" look-alike (ā would become a).
  for (const char* foreign : {"Ω", "日本", "ā", "\xC3"})
    EXPECT_EQ(cp.fromUtf8(foreign), std::nullopt) << foreign;
}

}  // namespace
}  // namespace kip::platform::win32
