// The migration of the older release's files from a folder of arbitrary files: afterwards
// no old file is left, and each one that held something is in hotkey group 0 unchanged.
#include <cstdint>
#include <map>

#include "fuzz_folder.h"
#include "store/migration.h"

using namespace kip;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::sim::MemoryFileSystem files;
  const std::string& folder = fuzz::kFolder;
  fuzz::FillFolder(files, folder, data, size);
  namespace names = store::names;
  std::map<std::string, std::vector<std::uint8_t>> expected;
  auto expect = [&](const std::string& from, const std::string& to) {
    auto found = files.files().find(folder + from);
    if (found != files.files().end() && !found->second->empty()) expected[to] = *found->second;
  };
  expect(names::kOldPermTitles, names::HotTitles(0));
  for (int n = 0; n < 23; ++n) expect(names::OldPermClip(n), names::HotClip(0, n));
  store::MigrateOlderRelease(files, folder);
  for (int n = 0; n <= 23; ++n)
    if (files.exists(folder + names::OldPermClip(n))) __builtin_trap();
  if (files.exists(folder + names::kOldPermTitles)) __builtin_trap();
  for (const auto& [name, bytes] : expected)
    if (*files.files().at(folder + name) != bytes) __builtin_trap();
  return 0;
}
