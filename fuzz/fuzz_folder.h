#pragma once
// Turns fuzz input into a program folder of arbitrary files. The input is a sequence of
// files, each: one byte choosing the name (from the program's data files and the files a
// killed run may leave), two bytes of length (little-endian), then that many bytes (fewer
// where the input ends).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sim/memory_file_system.h"
#include "store/file_names.h"

namespace kip::fuzz {

// The program folder of the harnesses, in the in-memory file system.
inline const std::string kFolder = "/k/";

inline const std::vector<std::string>& FolderNames() {
  namespace names = store::names;
  static const std::vector<std::string> list = [] {
    std::vector<std::string> v{names::kSettings,      names::kClipTitles,     names::kCaptureWork,
                               names::kStepJournal,   names::HotTitles(0),    names::LibTitles(0),
                               names::kLibGroupNames, names::kHotGroupNames,  names::kOldPermTitles,
                               names::OldPermClip(23),
                               names::kClipTitles + platform::kReplacementSuffix,
                               names::HotTitles(3),   names::LibTitles(14)};
    for (int n = 0; n < 9; ++n) v.push_back(names::ClipSlot(n));
    for (int n = 0; n < 4; ++n) v.push_back(names::HotClip(0, n));
    for (int n = 0; n < 3; ++n) v.push_back(names::LibClip(0, n));
    for (int n = 0; n < 4; ++n) v.push_back(names::OldPermClip(n));
    v.push_back(names::HotClip(0, 1) + platform::kReplacementSuffix);
    return v;
  }();
  return list;
}

inline void FillFolder(platform::sim::MemoryFileSystem& files, const std::string& folder,
                       const std::uint8_t* data, std::size_t size) {
  const auto& names = FolderNames();
  std::size_t at = 0;
  while (at + 3 <= size) {
    const std::string& name = names[data[at] % names.size()];
    std::size_t length = data[at + 1] | (static_cast<std::size_t>(data[at + 2]) << 8);
    at += 3;
    if (length > size - at) length = size - at;
    files.replaceAtomically(folder + name, {data + at, length});
    at += length;
  }
}

// The inverse, for seeds: one file of the folder as fuzz input.
inline void AppendFile(std::vector<std::uint8_t>& input, const std::string& name,
                       const std::vector<std::uint8_t>& bytes) {
  const auto& names = FolderNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] != name) continue;
    const std::size_t length = bytes.size() > 0xFFFF ? 0xFFFF : bytes.size();
    input.push_back(static_cast<std::uint8_t>(i));
    input.push_back(static_cast<std::uint8_t>(length & 0xFF));
    input.push_back(static_cast<std::uint8_t>(length >> 8));
    input.insert(input.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    return;
  }
}

}  // namespace kip::fuzz
