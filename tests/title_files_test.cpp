// Title records and title files: exact layout, the clipboard list across restarts, group
// title files created on first use, damaged files.
#include <gtest/gtest.h>

#include "core/clip_sets.h"
#include "platform/sim/fault_file_system.h"
#include "store/binary_io.h"
#include "store/file_names.h"
#include "store/title_files.h"
#include "support/temp_folder.h"

namespace kip {
namespace {

namespace names = store::names;
using test::Bytes;

// A 64-byte empty record: 8 zero bytes, a zero connected flag, 4 zero bytes, then 50 spaces (8 + 2
// + 4 + 50 = 64).
std::string Blank() { return Bytes().zeros(8).i16(0).zeros(4).text(std::string(50, ' ')); }

// Same layout as Blank, with the given reserved fields and the title padded or cut to 50 by
// FixedTitle.
std::string Record(const std::string& title, std::int16_t connected = 0,
                   const std::string& reserved1 = std::string(8, '\0'),
                   const std::string& reserved2 = std::string(4, '\0')) {
  return Bytes().text(reserved1).i16(connected).text(reserved2).text(store::FixedTitle(title));
}

class TitleFilesTest : public ::testing::Test {
 protected:
  // The state's AppPath is the temp folder, whose path ends in the separator, so the title files
  // are read and written there.
  TitleFilesTest() { state.AppPath = folder.path(); }
  test::TempFolder folder;
  platform::sim::FaultFileSystem files;
  AppState state;
};

TEST_F(TitleFilesTest, RecordIs64BytesAndCarriesReservedBytesUnchanged) {
  // Non-zero reserved bytes show that decoding and encoding carry them unchanged instead of
  // writing zeros.
  const std::string raw = Record("Title", 1, "\x01\x02\x03\x04\x05\x06\x07\x08", "\xAA\xBB\xCC\xDD");
  ASSERT_EQ(raw.size(), store::kTitleRecordSize);
  store::ByteReader in(raw);
  TitleRecord record;
  ASSERT_TRUE(record.decode(in));
  EXPECT_EQ(record.Connected, 1);
  EXPECT_EQ(record.Title, store::FixedTitle("Title"));
  store::ByteWriter out;
  record.encode(out);
  EXPECT_EQ(std::string(out.data().begin(), out.data().end()), raw);
}

TEST_F(TitleFilesTest, TitlesArePaddedOrCutToFifty) {
  EXPECT_EQ(store::FixedTitle("abc"), "abc" + std::string(47, ' '));
  EXPECT_EQ(store::FixedTitle(std::string(50, 'x')), std::string(50, 'x'));
  EXPECT_EQ(store::FixedTitle(std::string(60, 'y')), std::string(50, 'y'));
}

TEST_F(TitleFilesTest, TitlesAreShownWithoutTheirTrailingSpacesOnly) {
  const struct {
    std::string stored, shown;
  } cases[] = {
      {store::FixedTitle("abc"), "abc"},
      {store::FixedTitle(" two  words "), " two  words"},
      {std::string(50, ' '), ""},
      {"", ""},
      {"tab\t ", "tab\t"},  // only spaces are trailing padding
      {std::string("zero\0 ", 6), std::string("zero\0", 5)},
  };
  for (const auto& c : cases) EXPECT_EQ(store::TrimmedTitle(c.stored), c.shown) << c.stored;
}

TEST_F(TitleFilesTest, ClipboardListStartsEmptyUnlessKeptByTheClearanceMode) {
  // A count of 4 followed by nine records, the first four titled: 2 + 9 * 64 = 578 bytes.
  std::string kept = Bytes().i16(4).str();
  for (int i = 0; i < 9; ++i) kept += i < 4 ? Record("clip " + std::to_string(i)) : Blank();
  struct Case {
    const char* what;
    std::int16_t clearOption;
    std::string file;
    std::int16_t count;
    bool rewritten;
  };
  // In the short-file case 2 + 128 + 10 = 140 bytes hold two whole records, so the count reads as
  // 2 although the stored count is 4.
  const Case cases[] = {
      {"clears for each batch: the old list is dropped", 0, kept, 0, true},
      {"clears only on Ctrl+0: the old list is kept", 1, kept, 4, false},
      {"no file yet", 1, "", 0, true},
      {"count beyond nine reads as an empty list", 1, Bytes().i16(10).text(kept.substr(2)), 0, false},
      {"negative count reads as an empty list", 1, Bytes().i16(-3).text(kept.substr(2)), 0, false},
      {"file ends inside the records", 1, kept.substr(0, 2 + 64 * 2 + 10), 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write(names::kClipTitles, c.file);
    state.options.ClearOption = c.clearOption;
    LoadClipboardClips(state, files);
    EXPECT_EQ(state.ClipCount, c.count);
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(state.ClipTitles[i].Title,
                store::FixedTitle(i < c.count ? "clip " + std::to_string(i) : ""));
    // A rewritten file is a zero count followed by nine blank records.
    if (c.rewritten) {
      std::string empty = Bytes().i16(0);
      for (int i = 0; i < 9; ++i) empty += Blank();
      EXPECT_EQ(folder.read(names::kClipTitles), empty);
      EXPECT_EQ(empty.size(), store::kClipTitleFileSize);
    } else {
      EXPECT_EQ(folder.read(names::kClipTitles), c.file);
    }
  }
}

TEST_F(TitleFilesTest, GroupSeenForTheFirstTimeGetsABlankTitleFile) {
  // Library page 7 and hot page 12 choose the file names; 12 library records make 768 bytes and 23
  // hot records make 1472.
  state.options.LibPage = 7;
  state.viewer.HotPage = 12;
  LoadLibGroup(state, files);
  LoadHotGroup(state, files);
  std::string lib, hot;
  for (int i = 0; i < 12; ++i) lib += Blank();
  for (int i = 0; i < 23; ++i) hot += Blank();
  EXPECT_EQ(folder.read("Kiplib7.dat"), lib);
  EXPECT_EQ(folder.read("KipHot12.dat"), hot);
  EXPECT_EQ(lib.size(), 768u);
  EXPECT_EQ(hot.size(), 1472u);
  EXPECT_EQ(state.LibIndexName, "Kiplib7.dat");
  // The expected prefix differs in case from the hot title file's name.
  EXPECT_EQ(state.HotFilePrefix, "Kiphot12.");
}

TEST_F(TitleFilesTest, HotGroupLoadsTitlesAndConnectionsAndSavesThemBack) {
  std::string hot;
  // Record 3 carries non-zero reserved text, so an unchanged file after saving shows the reserved
  // bytes were kept.
  for (int i = 0; i < 23; ++i) hot += i == 3 ? Record("Address", 1, "reserved", "keep") : Blank();
  folder.write("KipHot0.dat", hot);
  LoadHotGroup(state, files);
  EXPECT_EQ(state.HotTitles[3].Connected, 1);
  EXPECT_EQ(state.HotTitles[3].Title, store::FixedTitle("Address"));
  SaveHotTitles(state, files);
  EXPECT_EQ(folder.read("KipHot0.dat"), hot);
}

TEST_F(TitleFilesTest, ShortGroupFileYieldsItsWholeRecordsAndIsNotOverwritten) {
  // 64 + 30 = 94 bytes: one whole record followed by part of a second.
  const std::string damaged = Record("first") + Record("second").substr(0, 30);
  folder.write("Kiplib0.dat", damaged);
  LoadLibGroup(state, files);
  EXPECT_EQ(state.LibTitles[0].Title, store::FixedTitle("first"));
  EXPECT_EQ(state.LibTitles[1].Title, store::FixedTitle(""));
  EXPECT_EQ(folder.read("Kiplib0.dat"), damaged);
}

TEST_F(TitleFilesTest, FailedTitleWriteLeavesThePreviousFile) {
  LoadHotGroup(state, files);
  const std::string before = folder.read("KipHot0.dat");
  state.HotTitles[0].setTitle("changed");
  // Writes fail after 320 bytes, part way through the 1472-byte file; afterwards the old file must
  // be intact and no other file left in the folder.
  files.failWritesAfter(64 * 5);
  EXPECT_THROW(SaveHotTitles(state, files), platform::FileError);
  EXPECT_EQ(folder.read("KipHot0.dat"), before);
  EXPECT_EQ(folder.files(), (std::set<std::string>{"KipHot0.dat"}));
}

}  // namespace
}  // namespace kip
