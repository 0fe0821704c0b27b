// The clip file reader over arbitrary bytes, in all three layouts: entries are read or
// skipped as the input's last byte chooses, and once damage is reported the reader must
// stay at its end.
#include <cstdint>
#include <vector>

#include "platform/sim/memory_file_system.h"
#include "store/clip_file.h"

using namespace kip;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::sim::MemoryFileSystem files;
  {
    auto out = files.create("/k/Kiptemp.0");
    out->write({data, size});
    out->commit();
  }
  const std::uint8_t choice = size ? data[size - 1] : 0;
  auto in = files.openRead("/k/Kiptemp.0");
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
  (void)store::ReadClipText(files, "/k/Kiptemp.0");
  return 0;
}
