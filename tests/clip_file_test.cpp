// The clip file: the bytes the writers produce, and what the readers make of good,
// truncated and lying files.
#include <gtest/gtest.h>

#include <vector>

#include "platform/local_file_system.h"
#include "store/clip_file.h"
#include "support/temp_folder.h"

namespace kip {
namespace {

using store::ClipEntry;
using store::ClipFileReader;
using store::ClipLayout;
using test::Bytes;

// Copies the string's bytes, embedded zeros included.
std::vector<std::uint8_t> Data(const std::string& s) { return {s.begin(), s.end()}; }

struct ReadEntry {
  std::uint32_t format;
  std::string name;
  std::string data;
  bool operator==(const ReadEntry&) const = default;
};

// layout and text come from the reader's constructor; damaged is read after all entries are
// consumed.
struct ReadResult {
  ClipLayout layout;
  std::vector<ReadEntry> entries;
  std::string text;
  bool damaged;
};

class ClipFileTest : public ::testing::Test {
 protected:
  // Writes the bytes, then reads each entry's data in turn, stopping at the first entry whose data
  // cannot be read. Damage is taken after the loop so it reflects every read made.
  ReadResult Read(const std::string& bytes) {
    folder.write("clip", bytes);
    auto in = files->openRead(folder / "clip");
    ClipFileReader reader(in.get());
    ReadResult result{reader.layout(), {}, reader.text(), false};
    ClipEntry entry;
    while (reader.next(entry)) {
      std::string data(entry.size, '\0');
      if (!reader.readData({reinterpret_cast<std::uint8_t*>(data.data()), data.size()})) break;
      result.entries.push_back({entry.format, entry.name, data});
    }
    result.damaged = reader.damaged();
    return result;
  }

  test::TempFolder folder;
  std::unique_ptr<platform::FileSystem> files = platform::MakeLocalFileSystem();
};

// Layout: -1 and the count, then for each entry its format, name length, name bytes, data size and
// data; a standard format has name length 0. finish writes the count 2 into the header, which
// precedes the entries.
TEST_F(ClipFileTest, WriterLaysOutEntriesWithNamesAndPatchesTheCount) {
  files->replaceAtomically(folder / "clip", [&](platform::OutputFile& out) {
    store::ClipFileWriter writer(out);
    writer.add(1, "", Data(std::string("hi\0\0", 4)));
    writer.add(0xC123, "Rich Text Format", Data("{\\rtf}"));
    writer.finish();
  });
  const std::string expected = Bytes()
                                   .i32(-1)
                                   .i32(2)
                                   .i32(1)
                                   .i32(0)
                                   .i32(4)
                                   .text(std::string("hi\0\0", 4))
                                   .i32(0xC123)
                                   .i32(16)
                                   .text("Rich Text Format")
                                   .i32(6)
                                   .text("{\\rtf}");
  EXPECT_EQ(folder.read("clip"), expected);

  const ReadResult read = Read(expected);
  EXPECT_EQ(read.layout, ClipLayout::MultiFormat);
  EXPECT_EQ(read.entries, (std::vector<ReadEntry>{{1, "", std::string("hi\0\0", 4)},
                                                  {0xC123, "Rich Text Format", "{\\rtf}"}}));
  EXPECT_FALSE(read.damaged);
}

// With no entries the file is just the header: -1 and count 0.
TEST_F(ClipFileTest, ClipWithNoUsableFormatIsJustTheHeader) {
  files->replaceAtomically(folder / "clip", [&](platform::OutputFile& out) {
    store::ClipFileWriter writer(out);
    writer.finish();
  });
  EXPECT_EQ(folder.read("clip"), Bytes().i32(-1).i32(0).str());
}

// Text-only layout: a second -1 stands where the count would be, then the length and the text
// bytes with no terminating zero.
TEST_F(ClipFileTest, TextOnlyLayoutRoundTrips) {
  store::WriteTextOnlyClip(*files, folder / "clip", "edited text");
  EXPECT_EQ(folder.read("clip"), Bytes().i32(-1).i32(-1).i32(11).text("edited text").str());
  const ReadResult read = Read(folder.read("clip"));
  EXPECT_EQ(read.layout, ClipLayout::TextOnly);
  EXPECT_EQ(read.text, "edited text");
  EXPECT_TRUE(read.entries.empty());
}

// Legacy has no -1 marker: the first value is the count, and each entry is format, size and data,
// with no name length.
TEST_F(ClipFileTest, LegacyLayoutReadsEntriesWithoutNames) {
  const ReadResult read =
      Read(Bytes().i32(2).i32(1).i32(3).text(std::string("ab\0", 3)).i32(0xC005).i32(2).text("xy"));
  EXPECT_EQ(read.layout, ClipLayout::Legacy);
  EXPECT_EQ(read.entries, (std::vector<ReadEntry>{{1, "", std::string("ab\0", 3)},
                                                  {0xC005, "", "xy"}}));
}

TEST_F(ClipFileTest, MissingOrEmptyFileReadsAsLegacyWithNoEntries) {
  // A null stream reads like an empty file: legacy, with no entries and no damage.
  ClipFileReader missing(nullptr);
  ClipEntry entry;
  EXPECT_EQ(missing.layout(), ClipLayout::Legacy);
  EXPECT_FALSE(missing.next(entry));

  const ReadResult empty = Read("");
  EXPECT_EQ(empty.layout, ClipLayout::Legacy);
  EXPECT_TRUE(empty.entries.empty());
  EXPECT_FALSE(empty.damaged);
}

// Any file cut short yields exactly the entries that are whole before the cut.
TEST_F(ClipFileTest, TruncatedFileYieldsTheWholeEntriesBeforeTheCut) {
  // The header is 8 bytes and the first entry 15 (three 4-byte values plus "abc"), so it is whole
  // from cut 23 on. Cut 0 is an empty file and not damaged; every other cut is damaged, since the
  // count promises two entries.
  const std::string first = Bytes().i32(1).i32(0).i32(3).text("abc");
  const std::string second = Bytes().i32(0xC001).i32(4).text("Name").i32(2).text("zz");
  const std::string whole = Bytes().i32(-1).i32(2).text(first).text(second);
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const ReadResult read = Read(whole.substr(0, cut));
    const std::size_t expected = cut >= 8 + first.size() ? 1 : 0;
    EXPECT_EQ(read.entries.size(), expected);
    EXPECT_EQ(read.damaged, cut != 0);
  }
}

// Each lying count or length stops the read and marks damage, and only entries wholly present
// before the lie come back: a count of 0x7FFFFFFF still yields the one good entry, while a
// negative count yields none even though a good entry follows.
TEST_F(ClipFileTest, LyingCountsAndSizesStopTheReadWithoutOverreading) {
  const std::string good = Bytes().i32(1).i32(0).i32(2).text("ok");
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t entries;
  };
  const Case cases[] = {
      {"count far beyond the entries", Bytes().i32(-1).i32(0x7FFFFFFF).text(good), 1},
      {"negative count", Bytes().i32(-1).i32(-5).text(good), 0},
      {"data size beyond the file", Bytes().i32(-1).i32(2).text(good).i32(1).i32(0).i32(0x7FFFFFF0), 1},
      {"negative data size", Bytes().i32(-1).i32(1).i32(1).i32(0).i32(-2).text("ok"), 0},
      {"name length beyond the file", Bytes().i32(-1).i32(1).i32(0xC001).i32(1000).text("abc"), 0},
      {"negative name length", Bytes().i32(-1).i32(1).i32(0xC001).i32(-1).i32(2).text("ok"), 0},
      {"legacy count beyond the entries", Bytes().i32(1000000).i32(1).i32(2).text("ok"), 1},
      {"legacy size beyond the file", Bytes().i32(1).i32(1).i32(0x40000000), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadResult read = Read(c.bytes);
    EXPECT_EQ(read.entries.size(), c.entries);
    EXPECT_TRUE(read.damaged);
  }
}

TEST_F(ClipFileTest, ReaderStaysAtItsEndOnceItHasReportedDamage) {
  // A name length beyond the file; what follows it would read as an entry of misaligned
  // bytes if the reader went on from inside the broken one.
  const std::string bytes = Bytes().i32(-1).i32(3).i32(0xC001).i32(40).i32(1).i32(0).i32(1)
                                .text("x").i32(1).i32(0).i32(1).text("y");
  folder.write("Kiptemp.0", bytes);
  auto in = files->openRead(folder / "Kiptemp.0");
  ClipFileReader reader(in.get());
  ClipEntry entry;
  // The name length of 40 runs past the file, so the first call fails; later calls keep returning
  // false instead of resuming inside the broken entry.
  EXPECT_FALSE(reader.next(entry));
  EXPECT_TRUE(reader.damaged());
  EXPECT_FALSE(reader.next(entry));
  EXPECT_FALSE(reader.next(entry));
}

TEST_F(ClipFileTest, TextOnlyWithLyingLengthKeepsTheTextThatIsThere) {
  // A length beyond the file keeps the bytes that are present; a negative length gives empty text.
  EXPECT_EQ(Read(Bytes().i32(-1).i32(-1).i32(1000).text("partial")).text, "partial");
  EXPECT_EQ(Read(Bytes().i32(-1).i32(-1).i32(-7).text("x")).text, "");
}

// The reader takes Unicode text over plain text over OEM text, whatever the order, and sets
// moreThanText for any entry besides those formats and the locale, in legacy files too.
TEST_F(ClipFileTest, ViewerTakesPlainTextAndNoticesOtherFormats) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
    bool moreThanText;
    platform::ClipFormat textFormat = platform::kFormatText;
  };
  const Case cases[] = {
      {"plain editor copy",
       Bytes().i32(-1).i32(3).i32(1).i32(0).i32(3).text(std::string("hi\0", 3)).i32(16).i32(0).i32(4).zeros(4)
           .i32(7).i32(0).i32(3).text(std::string("hi\0", 3)),
       std::string("hi\0", 3), false},
      {"rich text beside the text",
       Bytes().i32(-1).i32(2).i32(0xC010).i32(3).text("RTF").i32(2).text("{}")
           .i32(1).i32(0).i32(2).text(std::string("a\0", 2)),
       std::string("a\0", 2), true},
      {"legacy with a bitmap", Bytes().i32(2).i32(8).i32(2).text("BM").i32(1).i32(2).text(std::string("b\0", 2)),
       std::string("b\0", 2), true},
      {"text only", Bytes().i32(-1).i32(-1).i32(3).text("abc"), "abc", false},
      // Stored as the copying program placed it; the viewer converts it.
      {"Unicode text with its locale",
       Bytes().i32(-1).i32(2).i32(13).i32(0).i32(6).text(std::string("h\0i\0\0\0", 6))
           .i32(16).i32(0).i32(4).zeros(4),
       std::string("h\0i\0\0\0", 6), false, 13},
      // Whatever the order, Unicode text is taken: it holds every character.
      {"plain text before Unicode text",
       Bytes().i32(-1).i32(2).i32(1).i32(0).i32(3).text(std::string("h?\0", 3))
           .i32(13).i32(0).i32(6).text(std::string("h\0i\0\0\0", 6)),
       std::string("h\0i\0\0\0", 6), false, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write("clip", c.bytes);
    const store::ClipTextView view = store::ReadClipText(*files, folder / "clip");
    EXPECT_TRUE(view.hasText);
    EXPECT_EQ(view.text, c.text);
    EXPECT_EQ(view.moreThanText, c.moreThanText);
    EXPECT_EQ(view.textFormat, c.textFormat);
  }
}

}  // namespace
}  // namespace kip
