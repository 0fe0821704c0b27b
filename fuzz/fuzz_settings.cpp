// The settings file at every length and content: the groups read always lie in range, and
// a damaged file is rewritten whole.
#include <cstdint>

#include "core/settings_file.h"
#include "fuzz_folder.h"

using namespace kip;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::sim::MemoryFileSystem files;
  AppState state;
  state.AppPath = fuzz::kFolder;
  const std::string path = state.file(store::names::kSettings);
  files.replaceAtomically(path, {data, size});
  const bool migrate = LoadSettings(state, files, 9645, 6825);
  if (state.options.LibPage < 0 || state.options.LibPage >= kLibGroups) __builtin_trap();
  if (state.viewer.HotPage < 0 || state.viewer.HotPage >= kHotGroups) __builtin_trap();
  if (migrate) CompleteMigration(state, files);
  if (files.fileSize(path) < kSettingsFileSize && size >= kSettingsFileSize)
    __builtin_trap();
  return 0;
}
