/*
 * Turns title records to and from the bytes of a title file. Group files are just the records one
 * after another; "Kiptemp.dat" puts a 16-bit count in front. Every write replaces the file
 * atomically. Readers reset every record first, so a record the file does not hold reads as blank.
 */
#include "store/title_files.h"

#include <algorithm>

#include "store/binary_io.h"

namespace kip::store {

std::vector<std::uint8_t> EncodeTitleFile(std::span<const TitleRecord> records) {
  ByteWriter out;
  for (const auto& record : records) record.encode(out);
  return out.data();
}

std::vector<std::uint8_t> EncodeClipTitleFile(std::int16_t clipCount,
                                              std::span<const TitleRecord> records) {
  ByteWriter out;
  out.i16(clipCount);
  for (const auto& record : records) record.encode(out);
  return out.data();
}

void WriteTitleFile(platform::FileSystem& files, const std::string& path,
                    std::span<const TitleRecord> records) {
  files.replaceAtomically(path, EncodeTitleFile(records));
}

void LoadTitleFile(platform::FileSystem& files, const std::string& path,
                   std::span<TitleRecord> records) {
  // Resets every record before reading, so records past a short file stay blank instead of keeping
  // old contents.
  std::fill(records.begin(), records.end(), TitleRecord{});
  const std::string bytes = files.readAll(path);
  if (bytes.empty()) {
    // The file is created at the caller's record count. For 12 records that is 768 blank bytes.
    WriteTitleFile(files, path, records);
    return;
  }
  ByteReader in(bytes);
  for (auto& record : records)
    if (!record.decode(in)) break;
}

void WriteClipTitleFile(platform::FileSystem& files, const std::string& path,
                        std::int16_t clipCount, std::span<const TitleRecord> records) {
  files.replaceAtomically(path, EncodeClipTitleFile(clipCount, records));
}

bool ReadClipTitleFile(platform::FileSystem& files, const std::string& path,
                       std::int16_t& count, std::span<TitleRecord> records) {
  // Resets the records and the count first, so every early return leaves both blank.
  std::fill(records.begin(), records.end(), TitleRecord{});
  count = 0;
  const std::string bytes = files.readAll(path);
  if (bytes.empty()) return false;
  ByteReader in(bytes);
  std::int16_t stored = 0;
  // A file too short to hold the count, or with a count below 0 or above the record capacity,
  // still counts as present: it returns true with a count of 0.
  if (!in.i16(stored) || stored < 0 || stored > static_cast<std::int16_t>(records.size()))
    return true;
  std::int16_t read = 0;
  while (read < stored && records[static_cast<std::size_t>(read)].decode(in)) ++read;
  count = read;
  return true;
}

}  // namespace kip::store
