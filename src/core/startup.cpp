#include "core/startup.h"

#include "core/clip_sets.h"
#include "core/failure_report.h"
#include "core/marker.h"
#include "core/settings_file.h"
#include "store/file_names.h"
#include "store/migration.h"

namespace kip {

bool StartUp(AppState& state, platform::Platform& platform, StartUpHost& host) {
  state.BlankTitle = TitleRecord{};
  state.ClipTitles.fill(TitleRecord{});
  state.HotTitles.fill(TitleRecord{});
  state.LibTitles.fill(TitleRecord{});

  state.AppPath = platform.process.programFolder();
  platform.process.setHelpFile(state.file(store::names::kHelpFile));

  if (ActivateRunningCopy(platform, host)) return false;

  LoadAllData(state, platform, host);

  if (state.options.NoWelcome == 0) host.showWelcome();

  // The marker's format is registered whether or not the clipboard opens now, so that the
  // monitor always has a valid identifier to test for.
  state.MarkerFormat = platform.clipboard.registerFormat(state.MarkerFormatName);
  StampClipboard(state, platform.clipboard, host.handle());

  host.placeAndShowMainWindow();
  host.enableMonitor();
  return true;
}

bool ActivateRunningCopy(platform::Platform& platform, StartUpHost& host) {
  if (const platform::WindowHandle running = platform.windows.findByCaption(kMainCaption)) {
    platform.windows.showNormal(running);
    platform.windows.bringToFront(running);
    return true;
  }
  host.createMainWindow(kMainCaption);
  return false;
}

void LoadAllData(AppState& state, platform::Platform& platform, StartUpHost& host) {
  auto& files = platform.files;
  auto& process = platform.process;
  // Each store is loaded on its own: one that cannot be read or written is reported, and
  // the others still load.
  Guarded(process, "loading the settings", [&] {
    if (LoadSettings(state, files, host.mainWindowOuterWidthTwips(),
                     host.mainWindowOuterHeightTwips()))
      store::MigrateOlderRelease(files, state.AppPath);
  });
  Guarded(process, "loading the library group", [&] { LoadLibGroup(state, files); });
  Guarded(process, "loading the clipboard clips", [&] { LoadClipboardClips(state, files); });
  Guarded(process, "loading the hotkey group", [&] { LoadHotGroup(state, files); });
  host.renewHotkeys();
  Guarded(process, "loading the group names", [&] { LoadGroupNameLists(state, files); });
  host.showLoadedData();
}

}  // namespace kip
