#include "throughput.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "clipboard/capture.h"
#include "clipboard/restore.h"
#include "timing_clipboard.h"
#include "ui/main/edit.h"
#include "ui/main/program.h"

namespace kip::bench {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::vector<std::uint8_t> Payload(std::size_t size) {
  std::vector<std::uint8_t> data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>('a' + i % 26);
  data.back() = 0;
  return data;
}

// One capture, start to end, as the background runs it.
CaptureResult CaptureNow(Context& context) {
  const CaptureRequest request{context.main.handle(), context.state.MarkerFormat,
                               context.state.MarkerData, context.state.file("Kiptemp.tmp")};
  return ReadClipboard(context.platform.clipboard, context.platform.files, request).result;
}

}  // namespace

void RunThroughput(platform::Platform& system, const std::string& folder,
                   const CopyAsAnotherProgram& copy, int repetitions) {
  TimingClipboard clipboard(system.clipboard);
  platform::Platform measured{clipboard,     system.files,         system.windows,
                              system.screen, system.keystrokes,    system.timers,
                              system.windowFactory, system.process, system.hooks,
                              system.background};
  AppState state;
  Edit edit(state, measured);
  edit.createMainWindow("Kipstash throughput");
  state.AppPath = folder;
  state.MarkerFormat = clipboard.registerFormat(state.MarkerFormatName);
  state.options.ClearOption = 1;
  Context& context = edit.context();

  std::printf("%-6s %8s %10s %12s %6s %9s %9s %12s %6s %9s %8s\n", "text", "clip MB",
              "write MB/s", "capture MB/s", "ratio", "walk MB/s", "read MB/s", "restore MB/s",
              "ratio", "place MB/s", "held ms");
  for (std::size_t size : {std::size_t{1} << 10, std::size_t{1} << 20, std::size_t{64} << 20}) {
    const auto text = Payload(size);
    std::vector<double> write, capture, held, read, restore, walk, place;
    double clipBytes = 0;
    for (int r = 0; r < repetitions; ++r) {
      // What the system itself costs: reading every format of a fresh copy into memory
      // (below: placing the same formats again from memory).
      copy(text);
      std::vector<std::pair<platform::ClipFormat, std::vector<std::uint8_t>>> formats;
      auto start = Clock::now();
      {
        platform::ClipboardOpen open(clipboard, edit.handle());
        for (auto f = clipboard.enumFormats(0); f != 0; f = clipboard.enumFormats(f))
          clipboard.getData(f, [&](std::span<const std::uint8_t> data) {
            formats.emplace_back(f, std::vector<std::uint8_t>(data.begin(), data.end()));
          });
      }
      walk.push_back(MsSince(start));
      copy(text);
      clipboard.reset();
      start = Clock::now();
      const CaptureResult result = CaptureNow(context);
      capture.push_back(MsSince(start));
      held.push_back(clipboard.heldMs());
      if (result != CaptureResult::Captured) std::printf("capture did not store the clip\n");

      start = Clock::now();
      RestoreClip(context, kKindClip, state.ClipCount - 1);
      restore.push_back(MsSince(start));

      start = Clock::now();
      {
        platform::ClipboardOpen open(clipboard, edit.handle());
        clipboard.empty();
        for (const auto& [f, data] : formats) clipboard.setBytes(f, data);
      }
      place.push_back(MsSince(start));

      // The same number of bytes as the clip file holds (the system may offer the text in
      // several formats), written to a new file as each capture is, and read back into
      // fresh memory as a restore must.
      const auto bytes = system.files.fileSize(folder + "Kiptemp." + std::to_string(state.ClipCount - 1));
      clipBytes = static_cast<double>(bytes);
      const std::vector<std::uint8_t> same(static_cast<std::size_t>(bytes), 'x');
      const std::string plain = folder + "plain" + std::to_string(r) + ".bin";
      start = Clock::now();
      {
        auto out = system.files.create(plain);
        out->write(same);
        out->commit();
      }
      write.push_back(MsSince(start));
      start = Clock::now();
      {
        std::vector<std::uint8_t> into(same.size());
        auto in = system.files.openRead(plain);
        in->read(into);
      }
      read.push_back(MsSince(start));
    }
    const double mb = clipBytes / (1024.0 * 1024.0);
    const double w = Median(write), c = Median(capture), rd = Median(read), rs = Median(restore);
    std::printf("%-6s %8.2f %10.1f %12.1f %6.2f %9.1f %9.1f %12.1f %6.2f %9.1f %8.3f\n",
                size < (1u << 20) ? "1 KB" : size < (2u << 20) ? "1 MB" : "64 MB", mb,
                mb / w * 1000, mb / c * 1000, w / c, mb / Median(walk) * 1000, mb / rd * 1000,
                mb / rs * 1000, rd / rs, mb / Median(place) * 1000, Median(held));
    for (int r = 0; r < repetitions; ++r)
      system.files.remove(folder + "plain" + std::to_string(r) + ".bin");
    ClearClipboardClips(context);
  }

  // The idle tick: content already known, so one open, one availability test and a close.
  copy(Payload(16));
  CaptureNow(context);
  const int ticks = 2000;
  const auto start = Clock::now();
  for (int i = 0; i < ticks; ++i) CaptureNow(context);
  std::printf("idle tick: %.2f us\n", MsSince(start) * 1000.0 / ticks);
}

}  // namespace kip::bench
