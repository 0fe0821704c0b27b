#include "core/startup.h"

#include "core/clip_sets.h"
#include "core/failure_report.h"
#include "core/marker.h"
#include "core/settings_file.h"
#include "core/startup_repair.h"
#include "store/file_names.h"

namespace kip {

namespace {
constexpr int kWaitForRunningCopyMs = 10000;
constexpr int kPollMs = 100;
}  // namespace

bool StartUp(AppState& state, platform::Platform& platform, StartUpHost& host) {
  state.BlankTitle = TitleRecord{};
  state.ClipTitles.fill(TitleRecord{});
  state.HotTitles.fill(TitleRecord{});
  state.LibTitles.fill(TitleRecord{});

  state.AppPath = platform.process.programFolder();
  platform.process.setHelpFile(state.file(store::names::kHelpFile));

  if (ActivateRunningCopy(state, platform, host)) return false;

  // What a killed run left is repaired before anything is read.
  StartUpRepair repair;
  if (!Guarded(platform.process, "repairing what an interrupted run left", [&] {
        repair = RepairDataFiles(platform.files, state.AppPath);
        if (!repair.report.empty())
          platform.process.reportFailure("start-up repaired what an interrupted run left: " +
                                         repair.report);
      })) {
    // A step the killed run decided is finished by the monitor's first check, which then
    // reads the clips again; a copy whose capture it cut short is not stamped, so that it
    // is captured again rather than lost.
    state.StepPending = true;
    state.ReloadAfterStep = true;
    repair.captureInterrupted = true;
  }

  LoadAllData(state, platform, host);

  if (state.options.NoWelcome == 0) host.showWelcome();

  // The marker's format is registered whether or not the clipboard opens now, so that the
  // monitor always has a valid identifier to test for. Content whose capture a kill
  // interrupted is not stamped: it was never stored, and the monitor captures it now.
  state.MarkerFormat = platform.clipboard.registerFormat(state.MarkerFormatName);
  if (!repair.captureInterrupted) StampClipboard(state, platform.clipboard, host.handle());

  host.placeAndShowMainWindow();
  host.enableMonitor();
  return true;
}

bool ActivateRunningCopy(AppState& state, platform::Platform& platform, StartUpHost& host) {
  // The claim decides, atomically, which of several copies started at once runs; the
  // window caption alone would let copies started in the same instant all run.
  state.Instance = platform.process.claimProgramFolder(state.AppPath);
  if (!state.Instance) {
    // The running copy may still be starting: its window comes within moments.
    for (int waited = 0; waited < kWaitForRunningCopyMs; waited += kPollMs) {
      if (const platform::WindowHandle running = platform.windows.findByCaption(kMainCaption)) {
        platform.windows.showNormal(running);
        platform.windows.bringToFront(running);
        break;
      }
      platform.process.pause(kPollMs);
    }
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
      CompleteMigration(state, files);
  });
  Guarded(process, "loading the library group", [&] { LoadLibGroup(state, files); });
  Guarded(process, "loading the clipboard clips", [&] { LoadClipboardClips(state, files); });
  Guarded(process, "loading the hotkey group", [&] { LoadHotGroup(state, files); });
  host.renewHotkeys();
  Guarded(process, "loading the group names", [&] { LoadGroupNameLists(state, files); });
  host.showLoadedData();
}

}  // namespace kip
