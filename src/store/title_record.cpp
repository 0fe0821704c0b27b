/*
 * Converts titles between free text and the fixed 50-character space-padded form, and writes or
 * reads the 64-byte title record field by field in on-disk order.
 */
#include "store/title_record.h"

namespace kip::store {

std::string FixedTitle(std::string_view text) {
  // For example, "abc" becomes "abc" followed by 47 spaces, and a 60-character text keeps its
  // first 50 characters.
  std::string title(text.substr(0, kTitleLength));
  title.resize(kTitleLength, ' ');
  return title;
}

std::string TrimmedTitle(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

void TitleRecord::encode(ByteWriter& out) const {
  out.bytes(reserved1);
  out.i16(Connected);
  out.bytes(reserved2);
  out.text(FixedTitle(Title));
}

bool TitleRecord::decode(ByteReader& in) {
  // Checks the whole 64 bytes before reading anything, so a short record never changes only some
  // of its fields.
  if (in.remaining() < kTitleRecordSize) return false;
  in.bytes(reserved1.data(), reserved1.size());
  in.i16(Connected);
  in.bytes(reserved2.data(), reserved2.size());
  in.text(Title, kTitleLength);
  return true;
}

}  // namespace kip::store
