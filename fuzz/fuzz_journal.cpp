// The step journal over arbitrary bytes: what decodes encodes back to the same bytes, and a
// pending step of any content is finished (or refused) over a folder without a failure and
// without harm.
#include <cstdint>

#include "fuzz_folder.h"
#include "store/file_step.h"

using namespace kip;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto operations = store::DecodeStep({data, size});
  if (operations) {
    const auto again = store::EncodeStep(*operations);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) __builtin_trap();
  }
  platform::sim::MemoryFileSystem files;
  for (int n = 0; n < 9; ++n) files.create(fuzz::kFolder + store::names::ClipSlot(n))->commit();
  files.create(fuzz::kFolder + store::names::kCaptureWork)->commit();
  files.replaceAtomically(fuzz::kFolder + store::names::kStepJournal, {data, size});
  // Never throws: every operation skips a file that is missing.
  store::FinishPendingStep(files, fuzz::kFolder);
  for (const auto& [path, bytes] : files.files())
    if (!path.starts_with(fuzz::kFolder)) __builtin_trap();  // nothing outside the folder
  return 0;
}
