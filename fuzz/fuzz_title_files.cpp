// The title-file readers over arbitrary bytes: "Kiptemp.dat" (count and nine records) and a
// group's title file; what they read must write back to a well-formed file.
#include <array>
#include <cstdint>

#include "fuzz_folder.h"
#include "store/title_files.h"

using namespace kip;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::sim::MemoryFileSystem files;
  const std::string clipTitles = fuzz::kFolder + store::names::kClipTitles;
  const std::string hotTitles = fuzz::kFolder + store::names::HotTitles(0);
  for (const std::string& path : {clipTitles, hotTitles})
    files.replaceAtomically(path, {data, size});
  std::array<store::TitleRecord, 9> clip;
  std::int16_t count = -1;
  store::ReadClipTitleFile(files, clipTitles, count, clip);
  if (count < 0 || count > 9) __builtin_trap();
  std::array<store::TitleRecord, 23> hot;
  store::LoadTitleFile(files, hotTitles, hot);
  for (const auto& record : hot)
    if (record.Title.size() != store::kTitleLength) __builtin_trap();
  if (store::EncodeClipTitleFile(count, clip).size() != store::kClipTitleFileSize) __builtin_trap();
  return 0;
}
