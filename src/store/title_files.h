#pragma once
// Title files: a set's (or one group's) title records, stored together.
//   clipboard clips "Kiptemp.dat": 16-bit ClipCount, then 9 records     (578 bytes)
//   hotkey group    "KipHot<g>.dat": 23 records, no header              (1472 bytes)
//   library group   "Kiplib<g>.dat": 12 records, no header              (768 bytes)
// Every write replaces the file whole and atomically.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "store/title_record.h"

namespace kip::store {

inline constexpr std::size_t kClipTitleFileSize = 2 + 9 * kTitleRecordSize;

// The bytes of a group title file and of "Kiptemp.dat".
std::vector<std::uint8_t> EncodeTitleFile(std::span<const TitleRecord> records);
std::vector<std::uint8_t> EncodeClipTitleFile(std::int16_t clipCount,
                                              std::span<const TitleRecord> records);

// Writes the records of a group title file.
void WriteTitleFile(platform::FileSystem& files, const std::string& path,
                    std::span<const TitleRecord> records);

// Loads a group title file into `records` (all reset first). A missing or empty file is
// created with blank records. A file shorter than its size yields its whole records and
// blanks for the rest; it is left as it is.
void LoadTitleFile(platform::FileSystem& files, const std::string& path,
                   std::span<TitleRecord> records);

// Writes "Kiptemp.dat": the count, then the nine records.
void WriteClipTitleFile(platform::FileSystem& files, const std::string& path,
                        std::int16_t clipCount, std::span<const TitleRecord> records);

// Reads "Kiptemp.dat". `count` is the stored count, or 0 when it lies outside 0 to 9; only
// the records below the count are read (whole records only, so a short file lowers the
// count to what it holds). Returns false for a missing or empty file.
bool ReadClipTitleFile(platform::FileSystem& files, const std::string& path,
                       std::int16_t& count, std::span<TitleRecord> records);

}  // namespace kip::store
