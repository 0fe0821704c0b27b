// The clip file reader over arbitrary bytes, in all three layouts: entries are read or
// skipped as the input's last byte chooses, and once damage is reported the reader must
// stay at its end.
#include <cstdint>
#include <vector>

#include "fuzz_folder.h"
#include "store/clip_file.h"

using namespace kip;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::sim::MemoryFileSystem files;
  const std::string path = fuzz::kFolder + store::names::ClipSlot(0);
  files.replaceAtomically(path, {data, size});
  const std::uint8_t choice = size ? data[size - 1] : 0;
  auto in = files.openRead(path);
  store::ClipFileReader reader(in.get());
  store::ClipEntry entry;
  int index = 0;
  while (reader.next(entry)) {
    if ((choice >> (index++ % 8)) & 1) {
      std::vector<std::uint8_t> bytes(entry.size);
      reader.readData(bytes);
    }
  }
  if (reader.damaged() && reader.next(entry)) __builtin_trap();
  (void)store::ReadClipText(files, path);
  return 0;
}
