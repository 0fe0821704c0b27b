/*
 * Runs the capture and restore measurements through a copy of the caller's Platform whose
 * clipboard alone is wrapped in a TimingClipboard, so the main window's opens and marker stamps
 * are counted while every other service stays the caller's. A MainWindow over a fresh AppState is
 * set up with the monitor flag on, but each capture is started directly by CheckClipboard and then
 * waited for by pumping the real timers' messages. For each size, every repetition times a
 * hand-written probe, a bare read, the capture, a direct placement and the restore, and the
 * medians are printed with their ratios. The monitor is then enabled for ten spaced copies,
 * counted by their stamps.
 */
#include "throughput.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "clipboard/capture.h"
#include "clipboard/restore.h"
#include "timing_clipboard.h"
#include "ui/main/main_window.h"
#include "ui/main/secondary_windows.h"

namespace kip::bench {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the vector by value because it sorts it. For an odd count this gives the true median: with
// 5 repetitions, index 2 of the sorted values. The vector must not be empty, so `repetitions` must
// be at least 1.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Gives `size` bytes cycling 'a' to 'z', with the last byte set to zero. For example, size 4 gives
// "abc\0".
std::vector<std::uint8_t> Payload(std::size_t size) {
  std::vector<std::uint8_t> data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>('a' + i % 26);
  data.back() = 0;
  return data;
}

// Runs the real system's messages until `done` (the background's results arrive as messages).
void WaitUntil(platform::Timers& timers, const std::function<bool()>& done) {
  // The 60 s cap ends a wait whose result never comes instead of hanging. The caller still records
  // the time that passed.
  const auto giveUp = Clock::now() + std::chrono::seconds(60);
  while (!done() && Clock::now() < giveUp) timers.processPendingMessages();
}

}  // namespace

void RunThroughput(platform::Platform& system, const std::string& folder,
                   const CopyAsAnotherProgram& copy, int repetitions,
                   const std::function<void(int ms)>& waitMs) {
  TimingClipboard clipboard(system.clipboard);
  // This is identical to `system` except for the clipboard, so every clipboard call made by the
  // window goes through the timing wrapper.
  platform::Platform measured{clipboard,     system.files,         system.windows,
                              system.screen, system.keystrokes,    system.timers,
                              system.windowFactory, system.process, system.hooks,
                              system.background, system.codePage};
  AppState state;
  NoSecondaryWindows noWindows;
  MainWindow edit(state, measured, noWindows);
  edit.createMainWindow("Kipstash throughput");
  state.AppPath = folder;
  // The marker format is registered through the wrapper, and the capture places its two-byte stamp
  // in it. Those stamps are what `stamps()` counts later.
  state.MarkerFormat = clipboard.registerFormat(state.MarkerFormatName);
  state.options.ClearOption = 1;
  // The monitor's state without its timer and listener: the captures are started here.
  state.MonitorOn = true;
  Context& context = edit.context();
  // A capture is finished only when the background clears CaptureRunning. Timing just the
  // CheckClipboard call would miss the read and the file work.
  const auto capture = [&] {
    CheckClipboard(context);
    WaitUntil(system.timers, [&] { return !state.CaptureRunning; });
  };

  std::printf("%-6s %9s %9s %6s | %9s %9s %6s | %9s %9s %6s | %8s\n", "text", "probe ms",
              "capture", "ratio", "read ms", "held ms", "ratio", "place ms", "restore", "ratio",
              "file MB");
  for (std::size_t size : {std::size_t{1} << 10, std::size_t{1} << 20, std::size_t{64} << 20}) {
    const auto text = Payload(size);
    std::vector<double> probe, captured, read, held, place, restored;
    double fileMb = 0;
    for (int r = 0; r < repetitions; ++r) {
      // The least work: the copied format read once and written once, the clipboard open
      // while it is read (and, as the file is written from the clipboard's block, written).
      copy(text);
      const std::string probeFile = folder + "probe.bin";
      auto start = Clock::now();
      {
        // The file is created before the clipboard is opened, so file creation does not count as
        // held time. Closing the clipboard explicitly before commit keeps the commit outside the
        // open span too.
        auto out = system.files.create(probeFile);
        platform::ClipboardOpen open(clipboard, edit.handle());
        clipboard.getData(platform::kFormatText,
                          [&](std::span<const std::uint8_t> data) { out->write(data); });
        open.close();
        out->commit();
      }
      probe.push_back(MsSince(start));
      // The file is removed so that the next repetition creates it fresh rather than overwriting
      // it.
      system.files.remove(probeFile);

      // The system's own read of that format alone: how long any reader holds it open.
      copy(text);
      // The reset makes heldMs cover only the open below. ClipboardOpen closes the clipboard when
      // the block ends, and that close adds the held time.
      clipboard.reset();
      {
        platform::ClipboardOpen open(clipboard, edit.handle());
        clipboard.getData(platform::kFormatText, [](std::span<const std::uint8_t>) {});
      }
      read.push_back(clipboard.heldMs());

      copy(text);
      clipboard.reset();
      start = Clock::now();
      capture();
      captured.push_back(MsSince(start));
      held.push_back(clipboard.heldMs());
      // This takes the newest clip to be in the last occupied slot, stored as "Kiptemp.<slot>" in
      // the folder. For example, a file of 1048576 bytes prints 1.00 MB.
      const int slot = state.ClipCount - 1;
      fileMb = static_cast<double>(system.files.fileSize(folder + "Kiptemp." + std::to_string(slot))) /
               (1024.0 * 1024.0);

      // Placing the bytes from memory, against the restore from the clip file.
      start = Clock::now();
      {
        platform::ClipboardOpen open(clipboard, edit.handle());
        clipboard.empty();
        clipboard.setBytes(platform::kFormatText, text);
      }
      place.push_back(MsSince(start));
      bool done = false;
      start = Clock::now();
      // The callback sets `done` when the restore finishes. The wait then pumps messages until
      // that happens, so the figure covers the whole restore.
      RestoreClip(context, kKindClip, slot, [&](bool) { done = true; });
      WaitUntil(system.timers, [&] { return done; });
      restored.push_back(MsSince(start));
    }
    const double p = Median(probe), c = Median(captured), rd = Median(read), h = Median(held),
                 pl = Median(place), rs = Median(restored);
    std::printf("%-6s %9.2f %9.2f %6.2f | %9.2f %9.2f %6.2f | %9.2f %9.2f %6.2f | %8.2f\n",
                size < (1u << 20) ? "1 KB" : size < (2u << 20) ? "1 MB" : "64 MB", p, c, c / p,
                rd, h, h / rd, pl, rs, rs / pl, fileMb);
    // Emptying the slots between sizes stops earlier clips from filling the store during later
    // measurements.
    ClearClipboardClips(context);
  }
  std::printf("goals: capture/probe <= 1.2, held/read <= 1.5\n");

  // Ten copies 100 ms apart, told apart by their stamps: one per capture.
  ClearClipboardClips(context);
  edit.enableMonitor();
  // Only stamps placed from here on are counted. A stamp is any two-byte write to a format
  // numbered 0xC000 or above.
  const int stampsBefore = clipboard.stamps();
  for (int i = 1; i <= 10; ++i) {
    const std::string word = "copy " + std::to_string(i);
    std::vector<std::uint8_t> bytes(word.begin(), word.end());
    bytes.push_back(0);
    copy(bytes);
    // Each copy has a distinct text ("copy 1" to "copy 10"), so a capture cannot take it for the
    // previous one.
    waitMs(100);
  }
  // The extra 500 ms gives the last copy time to be captured before the count is taken.
  waitMs(500);
  std::printf("copies kept of 10 made 100 ms apart: %d (goal 10)\n", clipboard.stamps() - stampsBefore);
}

}  // namespace kip::bench
