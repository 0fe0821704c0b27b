// The group-name reader over arbitrary bytes: always the full number of names, each at most
// 50 characters.
#include <cstdint>

#include "fuzz_folder.h"
#include "store/group_names.h"

using namespace kip;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::sim::MemoryFileSystem files;
  const std::string path = fuzz::kFolder + store::names::kLibGroupNames;
  files.replaceAtomically(path, {data, size});
  for (int groups : {15, 28}) {
    const auto names = store::LoadGroupNames(files, path, groups);
    if (static_cast<int>(names.size()) != groups) __builtin_trap();
    for (const auto& name : names)
      if (name.size() > 50) __builtin_trap();
  }
  return 0;
}
