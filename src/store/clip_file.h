#pragma once
// One clip in one file, in one of three layouts (all numbers little-endian, 32-bit signed):
//
//   multi-format: -1, N, then N entries of
//                 format id, name length L, L name bytes (ANSI, none for predefined
//                 formats), data size S, S data bytes
//   text-only:    -1, -1, text length T, T bytes of ANSI text
//   legacy:       N (any value but -1), then N entries of format id, S, S data bytes
//
// The first two values tell the layouts apart. A missing or empty file reads as a legacy
// file with no entries. Readers trust no count or size: a file that ends early or declares
// more than it holds yields the whole entries before the damage and nothing more.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/types.h"

namespace kip::store {

using platform::ClipFormat;

enum class ClipLayout { Legacy, TextOnly, MultiFormat };

// Writes the multi-format layout to a file being created: the header at construction, one
// entry per add(), the final count by finish().
class ClipFileWriter {
 public:
  explicit ClipFileWriter(platform::OutputFile& out);
  void add(ClipFormat format, std::string_view name, std::span<const std::uint8_t> data);
  // Writes the entry count over the placeholder at offset 4.
  void finish();
  std::int32_t count() const { return count_; }

 private:
  platform::OutputFile& out_;
  std::int32_t count_ = 0;
};

// Replaces `path` with a text-only clip holding `text`.
void WriteTextOnlyClip(platform::FileSystem& files, const std::string& path,
                       std::string_view text);

struct ClipEntry {
  ClipFormat format = 0;
  std::string name;  // empty for predefined formats and in the legacy layout
  std::uint32_t size = 0;
};

// Reads a clip file entry by entry, in file order.
class ClipFileReader {
 public:
  // `in` may be null (a missing file): it then reads as a legacy file with no entries.
  explicit ClipFileReader(platform::InputFile* in);

  ClipLayout layout() const { return layout_; }

  // Text-only layout: the text (the bytes present when the file ends early).
  const std::string& text() const { return text_; }

  // The next entry's header; false at the end or where the file is damaged, and from then
  // on. The entry's data must then be taken with readData or skipData before the next call.
  bool next(ClipEntry& entry);
  // Reads the current entry's data into `into`, which must be entry.size bytes.
  bool readData(std::span<std::uint8_t> into);
  void skipData();

  // True when the file declared more than it holds.
  bool damaged() const { return damaged_; }

 private:
  bool readI32(std::int32_t& value);
  std::uint64_t remaining() const;

  platform::InputFile* in_;
  ClipLayout layout_ = ClipLayout::Legacy;
  std::int32_t declared_ = 0;
  std::int32_t taken_ = 0;
  std::string text_;
  std::uint64_t dataStart_ = 0;
  std::uint32_t dataSize_ = 0;
  bool pendingData_ = false;
  bool damaged_ = false;
};

// What the viewer takes from a clip: its text and whether it holds more than text. A clip
// keeps its text in the format(s) the copying program placed (ANSI, OEM or Unicode): the
// best one is taken (Unicode, which holds every character, else ANSI, else OEM), and
// `textFormat` says which, for the conversion to ANSI (Clipboard::ansiText). Every other
// entry is passed over by its size.
struct ClipTextView {
  std::string text;       // text-only: the text; else the chosen text entry's whole data
  platform::ClipFormat textFormat = platform::kFormatText;
  // The chosen text was read whole (a text-only file's text, or a text entry). A text entry
  // that fails while it is read leaves none, even when a lesser one came before it.
  bool hasText = false;
  bool moreThanText = false;  // an entry other than text (of any of the three) or locale
  bool damaged = false;       // the file ended early or held a broken entry
};
ClipTextView ReadClipText(platform::FileSystem& files, const std::string& path);

}  // namespace kip::store
