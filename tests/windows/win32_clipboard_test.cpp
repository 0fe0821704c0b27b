// The Win32 clipboard backend against the real clipboard (under Wine in the test run).
#include <gtest/gtest.h>

#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/win32_clipboard.h"
#include "platform/win32/win32_process.h"
#include "platform/win32/win32_window.h"

namespace kip::platform::win32 {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The block of `format`, slack included; empty when it cannot be read.
Bytes Read(Clipboard& clipboard, ClipFormat format, GetDataResult* result = nullptr) {
  // block stays empty unless getData calls the callback, so an empty return covers a failed read
  // as well as one that delivered nothing.
  Bytes block;
  // The bytes are copied inside the callback, so the returned vector does not depend on the span
  // once getData returns.
  const GetDataResult got = clipboard.getData(
      format, [&](std::span<const std::uint8_t> bytes) { block.assign(bytes.begin(), bytes.end()); });
  // The status is passed back only when asked for, so callers that want just the bytes can leave
  // result out.
  if (result) *result = got;
  return block;
}

// Another program holding the clipboard open: a thread with a window of its own (the
// system tells openers apart by their window).
class ClipboardHolder {
 public:
  // The constructor waits until the thread reports the result of its open, so when it returns the
  // clipboard is either held by the other thread or known not to be.
  ClipboardHolder() {
    // The process, window and clipboard are all created on the thread, so the open, the wait and
    // the close all happen with that thread's own window.
    thread_ = std::thread([this] {
      Win32Process process;
      Win32WindowFactory factory(process);
      auto window = factory.createWindow(1500, 1500);
      Win32Clipboard clipboard;
      const bool opened = clipboard.open(window->handle());
      opened_.set_value(opened);
      // The clipboard stays open here until the destructor fulfils release_; the close happens
      // only if the open succeeded.
      release_.get_future().wait();
      if (opened) clipboard.close();
    });
    holding_ = opened_.get_future().get();
  }
  ~ClipboardHolder() {
    // release_ must be set before join: the thread is blocked on its future and would never finish
    // otherwise.
    release_.set_value();
    thread_.join();
  }
  bool holding() const { return holding_; }

 private:
  // opened_ carries the open result from the thread to the constructor and release_ carries the
  // go-ahead back; each is set once.
  std::promise<bool> opened_;
  std::promise<void> release_;
  std::thread thread_;
  bool holding_ = false;
};

class Win32ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The clipboard is open only while open lives; empty() must succeed so each test starts from a
    // clipboard with no formats.
    ClipboardOpen open(clipboard, 0);
    ASSERT_TRUE(open.isOpen());
    ASSERT_TRUE(clipboard.empty());
  }
  // Places each (format, bytes) in order on an emptied clipboard.
  void place(const std::vector<std::pair<ClipFormat, Bytes>>& formats) {
    // Leaving place destroys open, so the clipboard is closed again before the caller reads or
    // reopens it.
    ClipboardOpen open(clipboard, 0);
    ASSERT_TRUE(open.isOpen());
    ASSERT_TRUE(clipboard.empty());
    // An ASSERT here returns from place only, not from the test, so the calling test carries on
    // after a failed placement.
    for (const auto& [format, bytes] : formats)
      ASSERT_EQ(clipboard.setBytes(format, bytes), SetDataResult::Ok) << "format " << format;
  }

  Win32Clipboard clipboard;
  Win32Process process;
  // factory is built from process, so process must stay declared before it.
  Win32WindowFactory factory{process};
};

TEST_F(Win32ClipboardTest, FormatsRoundTripWithTheirBytesAndMaybeSlack) {
  // Registered identifiers are only known at run time; 0 means registration failed.
  const ClipFormat registered = clipboard.registerFormat("Kipstash test binary");
  ASSERT_NE(registered, 0u);
  struct Case {
    const char* what;
    ClipFormat format;
    Bytes bytes;
  };
  // The cases cover the predefined text formats, a private identifier, registered formats with
  // zero and high bytes, a single byte and a 300000-byte block.
  const std::vector<Case> cases = {
      {"plain text", kFormatText, ToBytes(std::string("caf\xe9 au lait", 12) + '\0')},
      {"unicode text", kFormatUnicodeText, {'h', 0, 'i', 0, 0, 0}},
      {"locale", kFormatLocale, {0x09, 0x04, 0, 0}},
      {"a private format", 0x0200, {1, 2, 3}},
      {"registered, with zeros and high bytes", registered, {0, 0xFF, 0, 0x80, 0x7F, 0}},
      {"one byte", registered, {42}},
      {"a large block", registered, Bytes(300000, 0xA5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // place closes the clipboard and it is reopened here, so each case is read back through a full
    // close and reopen.
    place({{c.format, c.bytes}});
    ClipboardOpen open(clipboard, 0);
    ASSERT_TRUE(open.isOpen());
    GetDataResult result{};
    const Bytes block = Read(clipboard, c.format, &result);
    ASSERT_EQ(result, GetDataResult::Ok);
    // The system may round the block up; what was written comes first.
    ASSERT_GE(block.size(), c.bytes.size());
    // For the one-byte case {42}, a block of any length passes as long as block[0] is 42.
    EXPECT_TRUE(std::equal(c.bytes.begin(), c.bytes.end(), block.begin()));
  }
}

TEST_F(Win32ClipboardTest, EnumerationFollowsTheOrderOfPlacing) {
  const ClipFormat first = clipboard.registerFormat("Kipstash test first");
  const ClipFormat last = clipboard.registerFormat("Kipstash test last");
  // Registered, predefined and private identifiers are mixed so the order checked is the order of
  // placing, not numeric order.
  const std::vector<ClipFormat> placed = {first, kFormatText, 0x0201, last};
  place({{first, {1}}, {kFormatText, ToBytes("x")}, {0x0201, {2}}, {last, {3}}});

  ClipboardOpen open(clipboard, 0);
  ASSERT_TRUE(open.isOpen());
  std::vector<ClipFormat> listed;
  // enumFormats(0) gives the first format and each later call the one after format; 0 ends the
  // list, and the cap of 100 bounds the loop if 0 never comes.
  for (ClipFormat format = clipboard.enumFormats(0); format != 0 && listed.size() < 100;
       format = clipboard.enumFormats(format))
    listed.push_back(format);
  // Formats the system synthesises from text (OEM, Unicode, locale) come after ours.
  ASSERT_GE(listed.size(), placed.size());
  // Only the first four listed formats are compared, one for each placed format.
  EXPECT_EQ(std::vector<ClipFormat>(listed.begin(), listed.begin() + 4), placed);
}

TEST_F(Win32ClipboardTest, OnlyRegisteredFormatsHaveNames) {
  const std::string longest(254, 'k');
  for (const std::string& name : {std::string("DivUrizsxx"), std::string("Rich Text Format"),
                                  longest}) {
    const ClipFormat format = clipboard.registerFormat(name);
    // Registered identifiers are expected from 0xC000 upward, above the predefined ones.
    ASSERT_GE(format, 0xC000u) << name;
    EXPECT_EQ(clipboard.formatName(format), name);
    // Registering again gives the same identifier in the same session.
    EXPECT_EQ(clipboard.registerFormat(name), format);
  }
  // Predefined formats, including 2 and 8, have no name, so an empty string stands for "not
  // registered".
  for (ClipFormat predefined : {kFormatText, kFormatOemText, kFormatUnicodeText, kFormatLocale,
                                ClipFormat{2}, ClipFormat{8}})
    EXPECT_EQ(clipboard.formatName(predefined), "") << predefined;
}

TEST_F(Win32ClipboardTest, AvailabilityIsKnownWhileTheClipboardIsClosed) {
  const ClipFormat placedFormat = clipboard.registerFormat("Kipstash test placed");
  const ClipFormat absentFormat = clipboard.registerFormat("Kipstash test absent");
  place({{placedFormat, {7}}});
  // No ClipboardOpen here: place has already closed the clipboard when availability is asked.
  EXPECT_TRUE(clipboard.isFormatAvailable(placedFormat));
  EXPECT_FALSE(clipboard.isFormatAvailable(absentFormat));
}

TEST_F(Win32ClipboardTest, ReadingTellsWhyAFormatIsUnusable) {
  // A 1x1 24-bit device-independent bitmap; the system offers it as a bitmap handle too,
  // which is not global memory.
  Bytes dib(40 + 4, 0);
  // Writes v low byte first: put32(0, 40) sets dib[0] to 40 and dib[1..3] to 0.
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) dib[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  put32(0, 40);  // header size
  put32(4, 1);   // width
  put32(8, 1);   // height
  // Planes and bit count are two-byte fields whose high bytes are already zero from the
  // initialisation, so setting one byte each is enough.
  dib[12] = 1;   // planes
  dib[14] = 24;  // bits per pixel
  const ClipFormat kDib = 8, kBitmap = 2;
  place({{kDib, dib}});

  ClipboardOpen open(clipboard, 0);
  ASSERT_TRUE(open.isOpen());
  GetDataResult result{};
  // A format that was never placed reports NoHandle.
  Read(clipboard, clipboard.registerFormat("Kipstash test never placed"), &result);
  EXPECT_EQ(result, GetDataResult::NoHandle);
  // kBitmap is offered although only kDib was placed; reading it fails as LockFailed before the
  // callback runs, so used stays false.
  ASSERT_TRUE(clipboard.isFormatAvailable(kBitmap));
  bool used = false;
  EXPECT_EQ(clipboard.getData(kBitmap, [&](auto) { used = true; }), GetDataResult::LockFailed);
  EXPECT_FALSE(used);
  Read(clipboard, kDib, &result);
  EXPECT_EQ(result, GetDataResult::Ok);
}

TEST_F(Win32ClipboardTest, PlacingFailsCleanlyAndPlacesNothing) {
  const ClipFormat format = clipboard.registerFormat("Kipstash test refused");
  // Each filler sets every byte of the block to value and reports success.
  const auto fillWith = [](std::uint8_t value) {
    return [value](std::span<std::uint8_t> block) {
      std::memset(block.data(), value, block.size());
      return true;
    };
  };
  struct Case {
    const char* what;
    bool openFirst;
    std::size_t size;
    std::function<bool(std::span<std::uint8_t>)> fill;
    SetDataResult expected;
  };
  // Each case fails at a different step: allocating zero bytes, the filler returning false, and
  // setting data with the clipboard not open.
  const std::vector<Case> cases = {
      {"an empty block", true, 0, fillWith(1), SetDataResult::AllocFailed},
      {"the filler gives up", true, 16, [](auto) { return false; }, SetDataResult::FillFailed},
      {"the clipboard is not open", false, 16, fillWith(1), SetDataResult::SetFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // optional lets the not-open case skip the guard; reset closes the clipboard before
    // availability is checked.
    std::optional<ClipboardOpen> open;
    if (c.openFirst) open.emplace(clipboard, 0);
    EXPECT_EQ(clipboard.setData(format, c.size, c.fill), c.expected);
    open.reset();
    // After every failure the format is absent, so no partial block was left behind.
    EXPECT_FALSE(clipboard.isFormatAvailable(format));
  }
}

TEST_F(Win32ClipboardTest, FillerSeesABlockOfExactlyTheRequestedSize) {
  const ClipFormat format = clipboard.registerFormat("Kipstash test size");
  ClipboardOpen open(clipboard, 0);
  ASSERT_TRUE(open.isOpen());
  std::size_t seen = 0;
  // 37 is an uneven size; even if the stored block is rounded up, as reading allows, the filler's
  // span is exactly 37 bytes.
  EXPECT_EQ(clipboard.setData(format, 37,
                              [&](std::span<std::uint8_t> block) {
                                seen = block.size();
                                std::memset(block.data(), 0, block.size());
                                return true;
                              }),
            SetDataResult::Ok);
  EXPECT_EQ(seen, 37u);
}

TEST_F(Win32ClipboardTest, WhileAnotherProgramHoldsItItCannotBeOpenedOrUsedForText) {
  ASSERT_TRUE(clipboard.setText("before"));
  // A window of its own, since the holder thread's open is told apart from ours by window.
  auto mine = factory.createWindow(1500, 1500);
  bool openedWhileHeld = false, setWhileHeld = false;
  std::optional<std::string> readWhileHeld;
  {
    // The results are stored and checked after this scope, once the holder's destructor has
    // released the clipboard and joined its thread.
    ClipboardHolder other;
    ASSERT_TRUE(other.holding());
    openedWhileHeld = clipboard.open(mine->handle());
    if (openedWhileHeld) clipboard.close();
    setWhileHeld = clipboard.setText("during");
    // While held, getText gives nullopt rather than an empty string.
    readWhileHeld = clipboard.getText();
  }
  EXPECT_FALSE(openedWhileHeld);
  EXPECT_FALSE(setWhileHeld);
  EXPECT_EQ(readWhileHeld, std::nullopt);
  // Let go there, it opens here.
  ASSERT_TRUE(clipboard.open(mine->handle()));
  clipboard.close();
  EXPECT_EQ(clipboard.getText(), "before");
}

TEST_F(Win32ClipboardTest, TextOperationsOpenAndCloseByThemselves) {
  // The cases include empty text, a CRLF pair, a high byte and 70000 characters.
  const std::vector<std::string> texts = {"", "plain", "two\r\nlines",
                                          std::string("caf\xe9", 4), std::string(70000, 'z')};
  for (const std::string& text : texts) {
    // Only the first 20 characters are traced, so the long case stays readable.
    SCOPED_TRACE(text.substr(0, 20));
    ASSERT_TRUE(clipboard.setText(text));
    EXPECT_EQ(clipboard.getText(), text);
    // Closed again: another program can open it.
    EXPECT_TRUE(ClipboardHolder().holding());
  }
}

TEST_F(Win32ClipboardTest, TextEndsAtItsFirstZeroAndIsAbsentWithoutPlainText) {
  // 13 bytes with two zeros; getText stops at the first one, giving "kept".
  place({{kFormatText, ToBytes(std::string("kept\0dropped\0", 13))}});
  EXPECT_EQ(clipboard.getText(), "kept");
  // place empties first, so no plain text remains and getText gives nullopt, not the old text.
  place({{clipboard.registerFormat("Kipstash test no text"), {1}}});
  EXPECT_EQ(clipboard.getText(), std::nullopt);
}

TEST_F(Win32ClipboardTest, AddingAFormatWithoutEmptyingKeepsTheOthers) {
  // This is how a private marker is stamped on content another program placed.
  ASSERT_TRUE(clipboard.setText("someone else's text"));
  const ClipFormat marker = clipboard.registerFormat("Kipstash test marker");
  {
    ClipboardOpen open(clipboard, 0);
    ASSERT_TRUE(open.isOpen());
    // setBytes adds the marker without emptying, so the text placed by setText stays alongside it.
    ASSERT_EQ(clipboard.setBytes(marker, ToBytes("ok")), SetDataResult::Ok);
  }
  EXPECT_EQ(clipboard.getText(), "someone else's text");
  ClipboardOpen open(clipboard, 0);
  ASSERT_TRUE(open.isOpen());
  // The stamp may carry slack, so only its first two bytes are checked.
  const Bytes stamp = Read(clipboard, marker);
  ASSERT_GE(stamp.size(), 2u);
  EXPECT_EQ(stamp[0], 'o');
  EXPECT_EQ(stamp[1], 'k');
}

}  // namespace
}  // namespace kip::platform::win32
