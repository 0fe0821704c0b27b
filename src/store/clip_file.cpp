/*
 * Encodes clips as little-endian 32-bit fields through ByteWriter, and decodes them by pulling
 * four bytes at a time from the input file, checking each declared count or size against the bytes
 * left. ClipFileReader's constructor picks the layout from the first one or two fields. After
 * that, next() hands out entry headers, while the entry's data stays in the file until readData or
 * skipData takes it, tracked by pendingData_. ReadClipText drives the reader to keep the
 * best-ranked text entry and to note any other content.
 */
#include "store/clip_file.h"

#include <vector>

#include "store/binary_io.h"

namespace kip::store {
namespace {

constexpr std::int32_t kSignature = -1;

std::span<const std::uint8_t> AsBytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

ClipFileWriter::ClipFileWriter(platform::OutputFile& out) : out_(out) {
  ByteWriter header;
  header.i32(kSignature);
  header.i32(0);  // the count, written by finish()
  // The entries start at offset 8; until finish() runs, the stored count is 0, and a reader then
  // returns no entries.
  out_.write(header.data());
}

void ClipFileWriter::add(ClipFormat format, std::string_view name,
                         std::span<const std::uint8_t> data) {
  ByteWriter head;
  head.i32(static_cast<std::int32_t>(format));
  head.i32(static_cast<std::int32_t>(name.size()));
  head.text(name);
  head.i32(static_cast<std::int32_t>(data.size()));
  out_.write(head.data());
  out_.write(data);
  ++count_;
}

void ClipFileWriter::finish() {
  ByteWriter count;
  count.i32(count_);
  out_.writeAt(4, count.data());
}

void WriteTextOnlyClip(platform::FileSystem& files, const std::string& path,
                       std::string_view text) {
  files.replaceAtomically(path, [&](platform::OutputFile& out) {
    ByteWriter head;
    head.i32(kSignature);
    head.i32(kSignature);
    head.i32(static_cast<std::int32_t>(text.size()));
    out.write(head.data());
    out.write(AsBytes(text));
  });
}

ClipFileReader::ClipFileReader(platform::InputFile* in) : in_(in) {
  std::int32_t first = 0;
  if (!in_ || !readI32(first)) {
    // A null input or an empty file is a clean legacy file with no entries, while a file of 1 to 3
    // bytes is damaged.
    damaged_ = in_ && in_->size() > 0;
    return;  // an empty file: legacy, no entries
  }
  if (first != kSignature) {
    layout_ = ClipLayout::Legacy;
    // A negative legacy count, for example -5, gives no entries and marks the file damaged.
    declared_ = first < 0 ? 0 : first;
    damaged_ = first < 0;
    return;
  }
  std::int32_t second = 0;
  if (!readI32(second)) {
    // A -1 followed by fewer than four bytes is taken as multi-format with no count, and damaged.
    layout_ = ClipLayout::MultiFormat;
    damaged_ = true;
    return;
  }
  if (second != kSignature) {
    layout_ = ClipLayout::MultiFormat;
    declared_ = second < 0 ? 0 : second;
    damaged_ = second < 0;
    return;
  }
  layout_ = ClipLayout::TextOnly;
  std::int32_t length = 0;
  if (!readI32(length) || length < 0) {
    damaged_ = true;
    return;
  }
  // The length is clamped to what is left: a declared 100 bytes with 60 remaining reads 60 and
  // marks damage.
  std::uint64_t take = static_cast<std::uint32_t>(length);
  if (take > remaining()) {
    take = remaining();
    damaged_ = true;
  }
  text_.resize(static_cast<std::size_t>(take));
  in_->read({reinterpret_cast<std::uint8_t*>(text_.data()), text_.size()});
}

bool ClipFileReader::next(ClipEntry& entry) {
  // A caller that neither read nor skipped the previous entry's data is moved past it here.
  if (pendingData_) skipData();
  // Once damage is seen the reader stays at its end: what follows is not a whole entry.
  if (damaged_ || layout_ == ClipLayout::TextOnly || taken_ >= declared_) return false;
  std::int32_t format = 0, nameLength = 0, size = 0;
  if (!readI32(format)) {
    damaged_ = true;
    return false;
  }
  entry.name.clear();
  // Only multi-format entries carry a name; legacy entries go straight to the size.
  if (layout_ == ClipLayout::MultiFormat) {
    if (!readI32(nameLength) || nameLength < 0 ||
        static_cast<std::uint64_t>(nameLength) > remaining()) {
      damaged_ = true;
      return false;
    }
    entry.name.resize(static_cast<std::size_t>(nameLength));
    in_->read({reinterpret_cast<std::uint8_t*>(entry.name.data()), entry.name.size()});
  }
  if (!readI32(size) || size < 0 || static_cast<std::uint64_t>(size) > remaining()) {
    damaged_ = true;
    return false;
  }
  entry.format = static_cast<ClipFormat>(format);
  entry.size = static_cast<std::uint32_t>(size);
  // The data is left in the file; its start and size let skipData seek past it later.
  dataStart_ = in_->position();
  dataSize_ = entry.size;
  pendingData_ = true;
  ++taken_;
  return true;
}

bool ClipFileReader::readData(std::span<std::uint8_t> into) {
  // A buffer of the wrong size returns false and leaves the data pending, so the next call to
  // next() still skips it.
  if (!pendingData_ || into.size() != dataSize_) return false;
  pendingData_ = false;
  if (in_->read(into) != into.size()) {
    damaged_ = true;
    taken_ = declared_;  // nothing after a short read can be trusted
    return false;
  }
  return true;
}

void ClipFileReader::skipData() {
  if (!pendingData_) return;
  pendingData_ = false;
  // The seek goes to the end of the data by absolute position, whatever was read of it.
  in_->seek(dataStart_ + dataSize_);
}

bool ClipFileReader::readI32(std::int32_t& value) {
  std::uint8_t raw[4];
  // With fewer than four bytes left nothing is read, so the position stays where it was.
  if (remaining() < 4 || in_->read(raw) != 4) return false;
  ByteReader reader(std::span<const std::uint8_t>(raw, 4));
  return reader.i32(value);
}

std::uint64_t ClipFileReader::remaining() const {
  const std::uint64_t size = in_->size(), at = in_->position();
  // A position past the end counts as nothing left rather than wrapping to a huge number.
  return at < size ? size - at : 0;
}

ClipTextView ReadClipText(platform::FileSystem& files, const std::string& path) {
  ClipTextView view;
  auto in = files.openRead(path);
  ClipFileReader reader(in.get());
  if (reader.layout() == ClipLayout::TextOnly) {
    view.text = reader.text();
    // A text that ends early failed while being read: there is no text.
    view.hasText = !reader.damaged();
    view.damaged = reader.damaged();
    return view;
  }
  // The preference of a text format: higher is better.
  const auto rank = [](platform::ClipFormat f) {
    // Unicode ranks 3, ANSI 2, any other text format 1: an ANSI entry followed by a Unicode entry
    // ends with the Unicode text, while a later entry of equal rank does not replace the earlier
    // one.
    return f == platform::kFormatUnicodeText ? 3 : f == platform::kFormatText ? 2 : 1;
  };
  ClipEntry entry;
  while (reader.next(entry)) {
    const bool isText = platform::IsTextFormat(entry.format);
    if (isText && (!view.hasText || rank(entry.format) > rank(view.textFormat))) {
      view.hasText = false;
      view.textFormat = entry.format;
      view.text.assign(entry.size, '\0');
      if (!reader.readData({reinterpret_cast<std::uint8_t*>(view.text.data()), entry.size})) {
        view.text.clear();
        break;
      }
      view.hasText = true;
      continue;
    }
    reader.skipData();
    // Text entries that lose on rank, and locale entries, are skipped without counting as other
    // content.
    if (!isText && entry.format != platform::kFormatLocale) view.moreThanText = true;
  }
  view.damaged = reader.damaged();
  return view;
}

}  // namespace kip::store
