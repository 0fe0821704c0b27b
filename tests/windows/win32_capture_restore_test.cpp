// The program's own clipboard work against the real clipboard (under Wine in the test run):
// the start-up stamp, captures of another window's copies (noticed by the change listener,
// read on the background), what is stored of them, and their restore.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clipboard/capture.h"
#include "clipboard/restore.h"
#include "core/marker.h"
#include "platform/win32/win32_platform.h"
#include "store/clip_file.h"
#include "store/file_names.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"
#include "ui/main/main_window_layout.h"
#include "windows/pump.h"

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

  void startMonitor() { edit.enableMonitor(); }
  // Waits for the clip count, as the listener and the background bring it about.
  // Waits until the list holds `count` clips and the capture has ended (the content is
  // stamped after the clip is stored, with the clipboard opened once more).
  bool clipsBecome(int count) {
    return platform::win32::test::PumpUntil(system.platform().timers, [&] {
      return state.ClipCount == count && !state.CaptureRunning;
    });
  }
  // The formats of a clipboard slot's file, in order.
  std::vector<platform::ClipFormat> storedFormats(int slot) {
    auto in = system.platform().files.openRead(folder / ("Kiptemp." + std::to_string(slot)));
    store::ClipFileReader reader(in.get());
    std::vector<platform::ClipFormat> formats;
    store::ClipEntry entry;
    while (reader.next(entry)) {
      formats.push_back(entry.format);
      reader.skipData();
    }
    return formats;
  }
  // Restores and waits for the restore to end.
  void restore(int slot) {
    bool done = false;
    RestoreClip(edit.context(), kKindClip, slot, [&](bool) { done = true; });
    ASSERT_TRUE(platform::win32::test::PumpUntil(system.platform().timers, [&] { return done; }));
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

TEST_F(Win32CaptureRestoreTest, StampedContentIsNotCapturedAndACopyIsCapturedWithoutATick) {
  copyFromOtherWindow({{platform::kFormatText, ToBytes(std::string("before the start\0", 17))}});
  ASSERT_TRUE(StampClipboard(state, clipboard(), edit.handle()));
  EXPECT_EQ(clipboard().getText(), "before the start");
  EXPECT_EQ(read(state.MarkerFormat).substr(0, 2), "ok");
  startMonitor();
  CheckClipboard(edit.context());
  platform::win32::test::PumpFor(system.platform().timers, std::chrono::milliseconds(300));
  EXPECT_EQ(state.ClipCount, 0);
  // The copy is noticed by the listener: Timer1 has a second to go.
  copyFromOtherWindow({{platform::kFormatText, ToBytes(std::string("a copy\0", 7))}});
  EXPECT_TRUE(clipsBecome(1));
}

TEST_F(Win32CaptureRestoreTest, RegisteredFormatsAreCapturedByNameWithoutTheSystemsTextAndRestored) {
  startMonitor();
  const auto rtf = clipboard().registerFormat("Rich Text Format");
  copyFromOtherWindow({{rtf, ToBytes("{\\rtf1 \\b bold\\b0}")},
                       {platform::kFormatText, ToBytes(std::string("bold\0", 5))}});
  ASSERT_TRUE(clipsBecome(1));
  EXPECT_EQ(state.ClipTitles[0].Title.substr(0, 4), "bold");
  // The system adds the locale and makes up OEM and Unicode text: only the first is kept.
  EXPECT_EQ(storedFormats(0), (std::vector<platform::ClipFormat>{rtf, platform::kFormatText,
                                                                 platform::kFormatLocale}));

  copyFromOtherWindow({{platform::kFormatText, ToBytes(std::string("other\0", 6))}});
  ASSERT_TRUE(clipsBecome(2));
  restore(0);
  EXPECT_EQ(read(rtf).substr(0, 18), "{\\rtf1 \\b bold\\b0}");
  EXPECT_EQ(clipboard().getText(), "bold");
  EXPECT_EQ(read(state.MarkerFormat).substr(0, 2), "ok");
  platform::win32::test::PumpFor(system.platform().timers, std::chrono::milliseconds(300));
  EXPECT_EQ(state.ClipCount, 2);
}

TEST_F(Win32CaptureRestoreTest, UnicodeOrOemTextAloneIsStoredAloneAndPastesAsBefore) {
  startMonitor();
  struct Case {
    platform::ClipFormat format;
    std::string bytes;
  };
  const Case cases[] = {
      {platform::kFormatUnicodeText, std::string("p\0l\0a\0i\0n\0\0\0", 12)},
      {platform::kFormatOemText, std::string("plain\0", 6)},
  };
  int count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    copyFromOtherWindow({{c.format, ToBytes(c.bytes)}});
    const std::string asPlaced = read(platform::kFormatText);
    ASSERT_TRUE(clipsBecome(++count));
    EXPECT_EQ(storedFormats(count - 1),
              (std::vector<platform::ClipFormat>{c.format, platform::kFormatLocale}));
    EXPECT_EQ(state.ClipTitles[count - 1].Title.substr(0, 5), "plain");
    copyFromOtherWindow({{platform::kFormatText, ToBytes(std::string("x\0", 2))}});
    ASSERT_TRUE(clipsBecome(++count));
    restore(count - 2);
    EXPECT_EQ(read(platform::kFormatText), asPlaced);
    EXPECT_EQ(read(c.format), c.bytes);
  }
}

TEST_F(Win32CaptureRestoreTest, AnEnhancedMetafileIsStoredByItsBytesAndRebuilt) {
  startMonitor();
  HDC dc = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
  Rectangle(dc, 10, 10, 200, 100);
  HENHMETAFILE picture = CloseEnhMetaFile(dc);
  const UINT size = GetEnhMetaFileBits(picture, 0, nullptr);
  {
    platform::ClipboardOpen open(clipboard(), other->handle());
    ASSERT_TRUE(open.isOpen());
    clipboard().empty();
    ASSERT_TRUE(SetClipboardData(CF_ENHMETAFILE, picture));
  }
  ASSERT_TRUE(clipsBecome(1));
  EXPECT_EQ(storedFormats(0), std::vector<platform::ClipFormat>{platform::kFormatEnhMetafile});
  EXPECT_EQ(state.ClipTitles[0].Title.substr(0, 14), "Non Text Clip.");

  copyFromOtherWindow({{platform::kFormatText, ToBytes(std::string("x\0", 2))}});
  ASSERT_TRUE(clipsBecome(2));
  restore(0);
  platform::ClipboardOpen open(clipboard(), other->handle());
  auto restored = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(GetEnhMetaFileBits(restored, 0, nullptr), size);
  // The old-style picture the system makes from it is a usable one, not a stale handle.
  auto* old = static_cast<METAFILEPICT*>(GlobalLock(GetClipboardData(CF_METAFILEPICT)));
  ASSERT_NE(old, nullptr);
  EXPECT_GT(GetMetaFileBitsEx(old->hMF, 0, nullptr), 0u);
  GlobalUnlock(GetClipboardData(CF_METAFILEPICT));
}

TEST_F(Win32CaptureRestoreTest, ARestoresOwnChangeIsKnownAndStartsNoCapture) {
  startMonitor();
  copyFromOtherWindow({{platform::kFormatText, ToBytes(std::string("a copy\0", 7))}});
  ASSERT_TRUE(clipsBecome(1));
  // The listener tells of the restore's change too: it is known at a glance, without a
  // working file or the clipboard opened.
  bool done = false;
  RestoreClip(edit.context(), kKindClip, 0, [&](bool) { done = true; });
  ASSERT_TRUE(platform::win32::test::PumpUntil(system.platform().timers, [&] { return done; }));
  ASSERT_TRUE(platform::win32::test::PumpUntil(system.platform().timers, [&] {
    return !state.CaptureRunning && state.SeenSequence == clipboard().sequenceNumber();
  }));
  EXPECT_FALSE(system.platform().files.exists(state.file(store::names::kCaptureWork)));
  EXPECT_EQ(state.ClipCount, 1);
}

TEST_F(Win32CaptureRestoreTest, AFormatNameOfTheLongestLengthComesBackWhole) {
  startMonitor();
  const std::string name(255, 'L');
  const auto format = clipboard().registerFormat(name);
  ASSERT_NE(format, 0u);
  EXPECT_EQ(clipboard().formatName(format), name);
  copyFromOtherWindow({{format, ToBytes("long")}, {platform::kFormatText, ToBytes(std::string("t\0", 2))}});
  ASSERT_TRUE(clipsBecome(1));
  copyFromOtherWindow({{platform::kFormatText, ToBytes(std::string("x\0", 2))}});
  ASSERT_TRUE(clipsBecome(2));
  restore(0);
  EXPECT_EQ(read(format).substr(0, 4), "long");
}

}  // namespace
}  // namespace kip
