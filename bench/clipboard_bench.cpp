// Capture and restore throughput against one plain file write and read of the same bytes,
// the cost of an idle monitor tick, and how long a capture holds the clipboard open.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "clipboard/capture.h"
#include "clipboard/restore.h"
#include "core/app_state.h"
#include "platform/sim/sim_platform.h"
#include "ui/main/edit.h"
#include "ui/main/program.h"

namespace {

namespace fs = std::filesystem;

// Each benchmark gets its own fixture: a simulated platform whose program folder lives in the temp
// directory, plus a started Program that works on that folder.
struct Bench {
  Bench() {
    // The process id in the name keeps benchmark processes that run at the same time out of each
    // other's folders.
    folder = fs::temp_directory_path() / ("kipbench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    sim.desktop.setProgramFolder(folder.string() + "/");
    program = std::make_unique<kip::Program>(sim.platform);
    program->start();
  }
  // The program is released first so that it is gone before its folder and files are deleted.
  ~Bench() {
    program.reset();
    fs::remove_all(folder);
  }
  kip::Context& context() { return program->mainWindow().context(); }

  fs::path folder;
  kip::platform::sim::SimPlatform sim;
  std::unique_ptr<kip::Program> program;
};

// Gives `size` bytes cycling 'a' to 'z', ending in a zero byte, so the result is text with its
// terminator. For example, size 4 gives "abc\0". `size` must be at least 1, because back() needs
// an element.
std::vector<std::uint8_t> Payload(std::size_t size) {
  std::vector<std::uint8_t> data(size);
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>('a' + i % 26);
  data.back() = 0;
  return data;
}

// This is the baseline for the capture: each iteration creates the same path again, writes all the
// bytes and commits.
void BM_PlainFileWrite(benchmark::State& state) {
  Bench bench;
  const auto data = Payload(static_cast<std::size_t>(state.range(0)));
  const std::string path = (bench.folder / "plain").string();
  for (auto _ : state) {
    auto out = bench.sim.files.create(path);
    out->write(data);
    out->commit();
  }
  // The byte count is iterations times size, so the report shows a throughput directly comparable
  // with BM_Capture at the same size.
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Capture(benchmark::State& state) {
  Bench bench;
  const auto data = Payload(static_cast<std::size_t>(state.range(0)));
  double heldSeconds = 0;
  for (auto _ : state) {
    // The simulated copy happens while timing is paused, so only the capture call itself is
    // measured.
    state.PauseTiming();
    bench.sim.clipboard.otherProgramCopies({{1, data}});
    const int opensBefore = bench.sim.clipboard.openCount();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    kip::CaptureClipboard(bench.context());
    // This accumulates the wall time of every capture call, and it is averaged per iteration
    // below.
    heldSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(opensBefore);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  // The whole capture call bounds the time the clipboard is open: it is closed before the
  // clip is placed, so this overstates it by the placement.
  state.counters["held_ms"] = benchmark::Counter(heldSeconds * 1000 / static_cast<double>(state.iterations()));
}

void BM_PlainFileRead(benchmark::State& state) {
  Bench bench;
  const auto data = Payload(static_cast<std::size_t>(state.range(0)));
  const std::string path = (bench.folder / "plain").string();
  // The file is written once before the loop, so every iteration reads the same stored bytes into
  // a buffer allocated in advance.
  bench.sim.files.replaceAtomically(path, data);
  std::vector<std::uint8_t> into(data.size());
  for (auto _ : state) {
    auto in = bench.sim.files.openRead(path);
    benchmark::DoNotOptimize(in->read(into));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_Restore(benchmark::State& state) {
  Bench bench;
  bench.sim.clipboard.otherProgramCopies({{1, Payload(static_cast<std::size_t>(state.range(0)))}});
  // A single capture stores the clip before the loop. Every iteration then restores that same clip
  // from slot 0.
  kip::CaptureClipboard(bench.context());
  for (auto _ : state) kip::RestoreClip(bench.context(), kip::kKindClip, 0);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_IdleTick(benchmark::State& state) {
  Bench bench;
  bench.sim.clipboard.otherProgramCopiesText("known");
  // After this first capture the clipboard never changes, so each timed call measures a tick
  // against content that has already been seen.
  kip::CaptureClipboard(bench.context());
  for (auto _ : state) benchmark::DoNotOptimize(kip::CaptureClipboard(bench.context()));
}

// The sizes are 1024, 1048576 and 67108864 bytes (1 KiB, 1 MiB and 64 MiB).
constexpr std::int64_t kSizes[] = {1 << 10, 1 << 20, 64 << 20};

void Sizes(benchmark::internal::Benchmark* b) {
  // Each size becomes a separate run, and inside it the size is read as state.range(0).
  for (auto size : kSizes) b->Arg(size);
  // Disk-bound work: wall-clock time, the median of a few runs (the first fills the cache).
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_PlainFileWrite)->Apply(Sizes);
BENCHMARK(BM_Capture)->Apply(Sizes);
BENCHMARK(BM_PlainFileRead)->Apply(Sizes);
BENCHMARK(BM_Restore)->Apply(Sizes);
// The idle tick takes no size argument and is reported in microseconds.
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
