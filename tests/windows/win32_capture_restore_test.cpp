// The program's own clipboard work against the real clipboard (under Wine in the test run):
// the start-up stamp, a capture of another window's copy with its registered formats, and
// the restore of that clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clipboard/capture.h"
#include "clipboard/restore.h"
#include "core/marker.h"
#include "platform/win32/win32_platform.h"
#include "store/clip_file.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_layout.h"

namespace kip {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

class Win32CaptureRestoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    edit.createMainWindow("capture test window");
    state.AppPath = folder.path();
    state.MarkerFormat = clipboard().registerFormat(state.MarkerFormatName);
    other = system.platform().windowFactory.createWindow(1500, 1500);
  }

  platform::Clipboard& clipboard() { return system.platform().clipboard; }

  // Another program copies: from a window that is not the program's.
  void copyFromOtherWindow(const std::vector<std::pair<platform::ClipFormat, Bytes>>& formats) {
    platform::ClipboardOpen open(clipboard(), other->handle());
    ASSERT_TRUE(open.isOpen());
    ASSERT_TRUE(clipboard().empty());
    for (const auto& [format, bytes] : formats)
      ASSERT_EQ(clipboard().setBytes(format, bytes), platform::SetDataResult::Ok);
  }

  std::string read(platform::ClipFormat format) {
    platform::ClipboardOpen open(clipboard(), other->handle());
    std::string bytes;
    clipboard().getData(format, [&](std::span<const std::uint8_t> data) {
      bytes.assign(data.begin(), data.end());
    });
    return bytes;
  }

  test::TempFolder folder;
  platform::win32::Win32Platform system;
  AppState state;
  NoSecondaryWindows noWindows;
  MainWindow edit{state, system.platform(), noWindows};
  std::unique_ptr<platform::TopLevelWindow> other;
};

TEST_F(Win32CaptureRestoreTest, StampAddsTheMarkerAndKeepsWhatIsThere) {
  copyFromOtherWindow({{platform::kFormatText, ToBytes(std::string("before the start\0", 17))}});
  ASSERT_TRUE(StampClipboard(state, clipboard(), edit.handle()));
  EXPECT_EQ(clipboard().getText(), "before the start");
  EXPECT_EQ(read(state.MarkerFormat).substr(0, 2), "ok");
  EXPECT_EQ(CaptureClipboard(edit.context()), CaptureResult::Known);
}

TEST_F(Win32CaptureRestoreTest, RegisteredFormatsAreCapturedByNameAndRestored) {
  const auto rtf = clipboard().registerFormat("Rich Text Format");
  copyFromOtherWindow({{rtf, ToBytes("{\\rtf1 \\b bold\\b0}")},
                       {platform::kFormatText, ToBytes(std::string("bold\0", 5))}});
  ASSERT_EQ(CaptureClipboard(edit.context()), CaptureResult::Captured);
  EXPECT_EQ(state.ClipCount, 1);
  EXPECT_EQ(state.ClipTitles[0].Title.substr(0, 4), "bold");

  auto in = system.platform().files.openRead(folder / "Kiptemp.0");
  store::ClipFileReader reader(in.get());
  std::vector<std::string> names;
  store::ClipEntry entry;
  while (reader.next(entry)) names.push_back(entry.name);
  EXPECT_NE(std::find(names.begin(), names.end(), "Rich Text Format"), names.end());
  EXPECT_FALSE(reader.damaged());

  copyFromOtherWindow({{platform::kFormatText, ToBytes(std::string("other\0", 6))}});
  RestoreClip(edit.context(), kKindClip, 0);
  EXPECT_EQ(read(rtf).substr(0, 18), "{\\rtf1 \\b bold\\b0}");
  EXPECT_EQ(clipboard().getText(), "bold");
  EXPECT_EQ(read(state.MarkerFormat).substr(0, 2), "ok");
  EXPECT_EQ(CaptureClipboard(edit.context()), CaptureResult::Known);
}

}  // namespace
}  // namespace kip
