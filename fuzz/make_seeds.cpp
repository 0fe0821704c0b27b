// Writes the seed corpora of the fuzz harnesses into the folder given: the files of a first
// start and of what follows it (captures of text and of several formats, clips filed in a
// hotkey and a library slot, an edited text-only clip, a tenth copy), an older release's
// files, and a journalled step. Usage: fuzz_make_seeds FOLDER
#include <filesystem>
#include <fstream>
#include <iostream>

#include "clipboard/capture.h"
#include "core/clip_filing.h"
#include "fuzz_folder.h"
#include "memory_platform.h"
#include "store/clip_file.h"
#include "store/file_step.h"
#include "ui/main/main_window.h"
#include "ui/main/program.h"

using namespace kip;
namespace fs = std::filesystem;
namespace names = store::names;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Set once in main before any Seed call, and Seed builds every path from it.
fs::path gOut;

// Each harness gets a subfolder of the output folder, and create_directories leaves an existing
// one alone. Binary mode writes the bytes unchanged, zeros included.
void Seed(const std::string& harness, const std::string& name, const Bytes& bytes) {
  fs::create_directories(gOut / harness);
  std::ofstream(gOut / harness / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Embedded zero characters survive when the string was built with an explicit length, as in the
// copies below.
Bytes Text(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

int main(int argc, char** argv) {
  // Any count but exactly one argument ends with status 2 before anything is written.
  if (argc != 2) {
    std::cerr << "usage: fuzz_make_seeds FOLDER\n";
    return 2;
  }
  gOut = argv[1];

  // Everything below runs on the in-memory simulated system, so the program's files live in
  // `files`, not on disk.
  fuzz::MemoryPlatform sim;
  auto& clipboard = sim.clipboard;
  auto& files = sim.files;
  auto& desktop = sim.desktop;
  platform::Platform& platform = sim.platform;
  const std::string& folder = fuzz::kFolder;
  desktop.setProgramFolder(folder);
  // Packs every simulated file into one fuzz_startup seed, named relative to the program folder.
  // The substr assumes each path begins with that folder.
  auto snapshot = [&](const std::string& as) {
    Bytes packed;
    for (const auto& [path, bytes] : files.files())
      fuzz::AppendFile(packed, path.substr(folder.size()), *bytes);
    Seed("fuzz_startup", as, packed);
  };

  {
    // The program lives only in this block, and the seeds after it read the files as they stand
    // once it is gone.
    Program program(platform);
    program.start();
    snapshot("first_start");
    // The settings and group-name files of the first start are also seeded alone for their own
    // harnesses.
    for (const auto& [path, bytes] : files.files()) {
      const std::string name = path.substr(folder.size());
      if (name == names::kSettings) Seed("fuzz_settings", "first_start", *bytes);
      if (name == names::kLibGroupNames || name == names::kHotGroupNames)
        Seed("fuzz_group_names", name, *bytes);
    }
    const auto rtf = clipboard.registerFormat("Rich Text Format");
    // One copy with four formats: 13 is CF_UNICODETEXT, 1 CF_TEXT and 16 CF_LOCALE, plus the
    // registered rich text format. The explicit lengths keep the terminating zeros.
    clipboard.otherProgramCopies({{13, Text(std::string("h\0i\0\0\0", 6))},
                                  {rtf, Text("{\\rtf1 bold}")},
                                  {1, Text(std::string("hi\0", 3))},
                                  {16, Text(std::string("\x09\x04\0\0", 4))}});
    desktop.advance(1000);
    // A copy with only format 8 (CF_DIB), so no text title.
    clipboard.otherProgramCopies({{8, Text("a DIB")}});
    desktop.advance(1000);
    // With the two copies above, these nine make eleven in all, more than the list's nine slots,
    // so the later captures rotate the oldest clip out.
    for (int i = 0; i < 9; ++i) {
      clipboard.otherProgramCopiesText("copy " + std::to_string(i));
      desktop.advance(1000);
    }
    auto& state = program.state();
    // The two drops file clipboard clips in a hotkey slot and a library slot, so after_use holds
    // filed clips too.
    DropClip(state, files, {ClipSet::Clipboard, 0}, {ClipSet::Hotkey, 1}, true);
    DropClip(state, files, {ClipSet::Clipboard, 1}, {ClipSet::Library, 0}, true);
    // Written straight through the store, not by the program, giving a hotkey slot a text-only
    // clip file.
    store::WriteTextOnlyClip(files, folder + names::HotClip(0, 2), "edited text");
    snapshot("after_use");
  }
  // The title files and the clip files of the clipboard, hotkey group 0 and library group 0.
  auto seedIfThere = [&](const std::string& harness, const std::string& name) {
    // A name with no file behind it gives no seed, so empty slots are skipped.
    const auto found = files.files().find(folder + name);
    if (found != files.files().end()) Seed(harness, name, *found->second);
  };
  for (const std::string& name : {names::kClipTitles, names::HotTitles(0), names::LibTitles(0)})
    seedIfThere("fuzz_title_files", name);
  // Every slot of the clipboard list, hotkey group 0 and library group 0 is tried.
  for (int n = 0; n < kClipSlots; ++n) seedIfThere("fuzz_clip_file", names::ClipSlot(n));
  for (int n = 0; n < kHotSlots; ++n) seedIfThere("fuzz_clip_file", names::HotClip(0, n));
  for (int n = 0; n < kLibSlots; ++n) seedIfThere("fuzz_clip_file", names::LibClip(0, n));
  // Hand-built bytes seeded as legacy, and an empty file below, widen the corpus beyond the files
  // the program writes.
  Seed("fuzz_clip_file", "legacy", {2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 0,
                                    7, 0, 0, 0, 1, 0, 0, 0, 'x'});
  Seed("fuzz_clip_file", "empty", {});
  // at throws std::out_of_range, ending the run, when the program wrote no settings file.
  const Bytes settings = *files.files().at(folder + names::kSettings);
  Seed("fuzz_settings", "complete", settings);
  // The older release's settings record is taken as the first 26 bytes of the current one.
  Seed("fuzz_settings", "older_release", Bytes(settings.begin(), settings.begin() + 26));

  // A decided step: the journal of a tenth capture and of a drop.
  const Bytes rotate = store::EncodeStep(
      {{store::StepOperation::Kind::Rotate, names::kCaptureWork, ""},
       {store::StepOperation::Kind::Write, names::kClipTitles, std::string(578, ' ')}});
  // Two moves, one of a replacement file onto its slot, and a delete, as a drop would journal
  // them.
  const Bytes drop = store::EncodeStep(
      {{store::StepOperation::Kind::Move, names::HotClip(0, 1), names::LibClip(0, 2)},
       {store::StepOperation::Kind::Move, names::LibClip(0, 0) + platform::kReplacementSuffix,
        names::LibClip(0, 0)},
       {store::StepOperation::Kind::Delete, names::HotClip(0, 3), ""}});
  Seed("fuzz_journal", "rotate", rotate);
  Seed("fuzz_journal", "drop", drop);
  {
    // The current files plus the rotate journal and a working file copied from slot 0 stand for a
    // program stopped after deciding a capture's step.
    Bytes packed;
    for (const auto& [path, bytes] : files.files())
      fuzz::AppendFile(packed, path.substr(folder.size()), *bytes);
    fuzz::AppendFile(packed, names::kStepJournal, rotate);
    fuzz::AppendFile(packed, names::kCaptureWork, *files.files().at(folder + names::ClipSlot(0)));
    Seed("fuzz_startup", "killed_capture", packed);
  }

  // An older release: its settings record, its title file and permanent clips.
  Bytes old;
  // The same 26-byte prefix as the older_release settings seed.
  fuzz::AppendFile(old, names::kSettings, Bytes(settings.begin(), settings.begin() + 26));
  // The hotkey group 0 title file stands for the older release's permanent titles.
  fuzz::AppendFile(old, names::kOldPermTitles, *files.files().at(folder + names::HotTitles(0)));
  // at throws when any of clipboard slots 0 to 3 is missing.
  for (int n = 0; n < 4; ++n)
    fuzz::AppendFile(old, names::OldPermClip(n), *files.files().at(folder + names::ClipSlot(n)));
  Seed("fuzz_migration", "older_release", old);
  // One set of bytes serves both the migration and the startup harness.
  Seed("fuzz_startup", "older_release", old);
  return 0;
}
