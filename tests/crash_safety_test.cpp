// Nothing lost, ever: every step that changes several files is killed at each of its
// changes in turn (every create, write, flush, rename and delete), the program is started
// again over what the kill left, and the files must then show the step not done or done
// whole: titles on the clips they name, the count agreeing, no file left half-written or
// staged, and no copy stamped that is not stored.
#include <gtest/gtest.h>

#include <functional>

#include "clipboard/capture.h"
#include "core/clip_filing.h"
#include "core/settings_file.h"
#include "store/binary_io.h"
#include "store/clip_file.h"
#include "store/file_names.h"
#include "store/title_files.h"
#include "platform/sim/sim_platform.h"
#include "support/temp_folder.h"
#include "ui/main/main_window.h"
#include "ui/main/program.h"

namespace kip {
namespace {

namespace names = store::names;

// What the files say, read as the next start will read them.
struct Snapshot {
  int count = -1;
  std::vector<std::string> clipTitles, clipFiles, hotTitles, hotFiles, libTitles, libFiles;
  bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* out) {
  auto list = [&](const char* what, const std::vector<std::string>& items) {
    *out << "\n  " << what << ":";
    for (const auto& item : items) {
      std::string shown = item.substr(0, 24);
      for (char& c : shown)
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '.';
      *out << " [" << shown << "]";
    }
  };
  *out << "count " << s.count;
  list("clip titles", s.clipTitles);
  list("clip files", s.clipFiles);
  list("hot titles", s.hotTitles);
  list("hot files", s.hotFiles);
  list("lib titles", s.libTitles);
  list("lib files", s.libFiles);
}

std::string FileOrNone(const test::TempFolder& folder, const std::string& name) {
  return folder.exists(name) ? folder.read(name) : "(no file)";
}

std::vector<std::string> Titles(const std::string& bytes, int records) {
  std::vector<std::string> titles;
  store::ByteReader in(bytes);
  store::TitleRecord record;
  for (int i = 0; i < records && record.decode(in); ++i) titles.push_back(record.Title);
  return titles;
}

Snapshot Take(const test::TempFolder& folder) {
  Snapshot s;
  const std::string clip = folder.read(names::kClipTitles);
  s.count = clip.size() >= 2 ? static_cast<std::uint8_t>(clip[0]) : -1;
  if (s.count >= 0 && s.count <= 9) {
    s.clipTitles = Titles(clip.substr(2), s.count);
    for (int i = 0; i < s.count; ++i) s.clipFiles.push_back(FileOrNone(folder, names::ClipSlot(i)));
  }
  s.hotTitles = Titles(folder.read(names::HotTitles(0)), kHotSlots);
  for (int i = 0; i < kHotSlots; ++i) s.hotFiles.push_back(FileOrNone(folder, names::HotClip(0, i)));
  s.libTitles = Titles(folder.read(names::LibTitles(0)), kLibSlots);
  for (int i = 0; i < kLibSlots; ++i) s.libFiles.push_back(FileOrNone(folder, names::LibClip(0, i)));
  return s;
}

// Every clipboard title below the count is the title of the clip in its slot file.
void ExpectTitlesNameTheirClips(const test::TempFolder& folder, platform::FileSystem& files) {
  const Snapshot s = Take(folder);
  ASSERT_GE(s.count, 0);
  for (int i = 0; i < s.count; ++i) {
    const auto text = store::ReadClipText(files, folder / names::ClipSlot(i));
    EXPECT_EQ(MakeTitle(text.text), s.clipTitles[i]) << "slot " << i;
  }
}

void ExpectNothingLeftOver(const test::TempFolder& folder) {
  const std::string_view staged = platform::kReplacementSuffix;
  for (const std::string& name : folder.files()) {
    EXPECT_FALSE(name.size() > staged.size() && name.ends_with(staged)) << name;
    EXPECT_NE(name, names::kCaptureWork);
    EXPECT_NE(name, names::kStepJournal);
  }
}

// A simulated machine with a program folder and the program over it.
struct Machine {
  Machine() { sim.desktop.setProgramFolder(folder.path()); }
  void start() {
    program.reset();
    program = std::make_unique<Program>(sim.platform);
    program->start();
  }
  AppState& state() { return program->state(); }
  Context& context() { return program->mainWindow().context(); }
  void copyAndTick(const std::string& text) {
    sim.clipboard.otherProgramCopiesText(text);
    sim.desktop.advance(1000);
  }

  test::TempFolder folder;
  platform::sim::SimPlatform sim;
  std::unique_ptr<Program> program;
};

using Step = std::function<void(Machine&)>;

std::string SettingsKeepingClips() {
  OptionsRecord options;
  options.ClearOption = 1;
  options.NoWelcome = 1;
  const auto bytes = EncodeSettings(options, ViewerRecord{});
  return {bytes.begin(), bytes.end()};
}

// A folder where the clipboard clips survive a restart (clearance only by Ctrl+0), with
// `clips` clipboard clips, hotkey clips in slots 1 and 5 and a library clip in slot 3.
void Prepare(Machine& m, int clips) {
  m.folder.write(names::kSettings, SettingsKeepingClips());
  m.start();
  auto fileLast = [&](SlotRef to) {
    DropClip(m.state(), m.sim.files, {ClipSet::Clipboard, m.state().ClipCount - 1}, to, true);
  };
  m.copyAndTick("hot one");
  fileLast({ClipSet::Hotkey, 1});
  m.copyAndTick("hot five");
  fileLast({ClipSet::Hotkey, 5});
  m.copyAndTick("lib three");
  fileLast({ClipSet::Library, 3});
  ClearClipboardClips(m.context());
  for (int i = 1; i <= clips; ++i) m.copyAndTick("copy " + std::to_string(i));
  m.program.reset();
}

// Runs `step` over a copy of `base`, killed after `kill` changes (none when negative), then
// starts the program again, lets one tick pass, and returns what the files say. `changes`
// receives the number of changes the step made.
struct Outcome {
  Snapshot files;
  bool stamped = false;
  std::vector<std::string> failures;
};

enum class Fault { Kill, FailOnce };

Outcome RunKilled(const test::TempFolder& base, const Step& step, long kill,
                  std::uint64_t* changes = nullptr, Fault fault = Fault::Kill) {
  Machine run;
  for (const auto& name : base.files()) run.folder.write(name, base.read(name));
  run.start();
  const auto before = run.sim.files.changes();
  if (kill >= 0 && fault == Fault::Kill) run.sim.files.killAfter(static_cast<std::uint64_t>(kill));
  if (kill >= 0 && fault == Fault::FailOnce)
    run.sim.files.failOnceAfter(static_cast<std::uint64_t>(kill));
  try {
    step(run);
  } catch (const platform::FileError&) {
    // The fault, seen by a step called without its handler's Guarded.
  }
  if (changes) *changes = run.sim.files.changes() - before;
  if (fault == Fault::FailOnce) {
    // The program goes on: the next tick finishes what the failure interrupted, and what it
    // shows agrees with the files.
    run.sim.desktop.advance(1000);
    const Snapshot onDisk = Take(run.folder);
    EXPECT_EQ(onDisk.count, run.state().ClipCount);
    for (int i = 0; i < onDisk.count && i < 9; ++i)
      EXPECT_EQ(onDisk.clipTitles[i], run.state().ClipTitles[i].Title) << "slot " << i;
    EXPECT_EQ(onDisk.hotTitles.size(), static_cast<std::size_t>(kHotSlots));
    for (int i = 0; i < kHotSlots; ++i)
      EXPECT_EQ(onDisk.hotTitles[i], run.state().HotTitles[i].Title);
    for (int i = 0; i < kLibSlots; ++i)
      EXPECT_EQ(onDisk.libTitles[i], run.state().LibTitles[i].Title);
  }
  run.program.reset();
  run.sim.files.heal();
  const std::size_t failuresBefore = run.sim.desktop.failures().size();

  run.start();
  run.sim.desktop.advance(1000);
  Outcome outcome;
  outcome.files = Take(run.folder);
  outcome.stamped = run.sim.clipboard.bytesOf("DivUrizsxx").has_value();
  outcome.failures.assign(run.sim.desktop.failures().begin() + static_cast<long>(failuresBefore),
                          run.sim.desktop.failures().end());
  ExpectNothingLeftOver(run.folder);
  ExpectTitlesNameTheirClips(run.folder, run.sim.files);
  return outcome;
}

struct Case {
  const char* name;
  int clips;  // clipboard clips before the step
  Step step;
  bool captures;  // the step is a capture: a stamped copy must be a stored one
  // Another outcome that is sound, if any: a batch's start lives in memory only, so a copy
  // whose capture a kill cuts short is captured again by the next start, into the list.
  Step alsoSound = nullptr;
};

void Capture(Machine& t) {
  t.sim.clipboard.otherProgramCopiesText("the new copy");
  t.sim.desktop.advance(1000);
}

// A clip dropped from one slot onto another, kept in its slot (copied) or not (moved).
Step Drop(SlotRef from, SlotRef to, bool copy) {
  return [=](Machine& t) { DropClip(t.state(), t.sim.files, from, to, copy); };
}

const Case kCases[] = {
    {"capture into a free slot", 3, Capture, true},
    {"capture of a tenth clip, which rotates the slots", 9, Capture, true},
    {"first capture of a new batch", 9,
     [](Machine& t) {
       t.state().ClearOnNextCapture = 1;
       Capture(t);
     },
     true, Capture},
    {"Ctrl+0", 9,
     [](Machine& t) { ClearClipboardClips(t.context()); },
     false},
    {"clipboard clip copied onto a hotkey slot", 4,
     Drop({ClipSet::Clipboard, 2}, {ClipSet::Hotkey, 5}, true), false},
    {"hotkey clip moved onto another hotkey slot", 4,
     Drop({ClipSet::Hotkey, 1}, {ClipSet::Hotkey, 5}, false), false},
    {"hotkey clip moved into the library", 4,
     Drop({ClipSet::Hotkey, 1}, {ClipSet::Library, 3}, false), false},
    {"library clip erased", 4,
     [](Machine& t) {
       EraseClip(t.state(), t.sim.files, {ClipSet::Library, 3});
     },
     false},
};

TEST(CrashSafety, AKillAtEveryChangeLeavesEachStepUndoneOrDoneWhole) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Machine prepared;
    Prepare(prepared, c.clips);
    const Outcome untouched = RunKilled(prepared.folder, [](Machine&) {}, -1);
    std::uint64_t changes = 0;
    const Outcome done = RunKilled(prepared.folder, c.step, -1, &changes);
    ASSERT_NE(untouched.files, done.files);
    const Outcome other = c.alsoSound ? RunKilled(prepared.folder, c.alsoSound, -1) : done;
    ASSERT_GT(changes, 2u);
    for (std::uint64_t kill = 0; kill <= changes; ++kill) {
      SCOPED_TRACE("killed after " + std::to_string(kill) + " of " + std::to_string(changes) +
                   " changes");
      const Outcome outcome = RunKilled(prepared.folder, c.step, static_cast<long>(kill));
      const bool undone = outcome.files == untouched.files || outcome.files == other.files;
      // A copy whose capture had begun is stamped only once it is stored. (Killed before
      // that, it is content the next start finds on the clipboard, which it marks as known.)
      if (c.captures && kill > 0 && outcome.stamped) {
        EXPECT_TRUE(outcome.files == done.files || outcome.files == other.files);
      }
      if (!undone && outcome.files != done.files) {
        ADD_FAILURE() << "neither undone nor done: " << testing::PrintToString(outcome.files)
                      << "\nundone: " << testing::PrintToString(untouched.files)
                      << "\ndone: " << testing::PrintToString(done.files);
      }
      // What start-up repaired is said once.
      EXPECT_LE(outcome.failures.size(), 1u);
    }
  }
}

TEST(CrashSafety, AFailureAtEveryChangeLeavesTheStepUndoneOrDoneAndTheStateAgreeing) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Machine prepared;
    Prepare(prepared, c.clips);
    const Outcome untouched = RunKilled(prepared.folder, [](Machine&) {}, -1);
    std::uint64_t changes = 0;
    const Outcome done = RunKilled(prepared.folder, c.step, -1, &changes);
    const Outcome other = c.alsoSound ? RunKilled(prepared.folder, c.alsoSound, -1) : done;
    for (std::uint64_t fail = 0; fail < changes; ++fail) {
      SCOPED_TRACE("failed at change " + std::to_string(fail) + " of " + std::to_string(changes));
      const Outcome outcome =
          RunKilled(prepared.folder, c.step, static_cast<long>(fail), nullptr, Fault::FailOnce);
      // A capture that failed is tried again by the next tick: it ends stored.
      if (c.captures) {
        EXPECT_TRUE(outcome.files == done.files || outcome.files == other.files);
      } else {
        EXPECT_TRUE(outcome.files == done.files || outcome.files == untouched.files);
      }
    }
  }
}

TEST(CrashSafety, AMigrationKilledAtAnyChangeIsResumedByTheNextStart) {
  test::TempFolder base;
  base.write(names::kSettings, SettingsKeepingClips().substr(0, kOptionsRecordSize));
  base.write(names::kOldPermTitles, std::string(kHotSlots * store::kTitleRecordSize, 'T'));
  for (int n = 0; n < kHotSlots; ++n)
    base.write(names::OldPermClip(n), n % 5 == 0 ? "" : "old clip " + std::to_string(n));

  for (long kill = 0;; ++kill) {
    SCOPED_TRACE("killed after " + std::to_string(kill) + " changes");
    Machine run;
    for (const auto& name : base.files()) run.folder.write(name, base.read(name));
    run.sim.files.killAfter(static_cast<std::uint64_t>(kill));
    run.start();
    const bool finished = !run.sim.files.killed();
    run.program.reset();
    run.sim.files.heal();
    run.start();
    EXPECT_EQ(run.folder.read(names::kSettings).size(), kSettingsFileSize);
    EXPECT_EQ(run.folder.read(names::HotTitles(0)), std::string(kHotSlots * store::kTitleRecordSize, 'T'));
    for (int n = 0; n < kHotSlots; ++n) {
      EXPECT_FALSE(run.folder.exists(names::OldPermClip(n))) << n;
      if (n % 5 != 0) {
        EXPECT_EQ(run.folder.read(names::HotClip(0, n)), "old clip " + std::to_string(n));
      }
    }
    EXPECT_FALSE(run.folder.exists(names::kOldPermTitles));
    ExpectNothingLeftOver(run.folder);
    if (finished) break;
  }
}

}  // namespace
}  // namespace kip
