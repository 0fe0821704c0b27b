#pragma once
// A step that changes several data files at once (a capture that rotates the clipboard
// slots, a clip dropped onto a slot or erased, the clearance) is journalled, so that a kill
// at any instruction leaves, after the next start, every file in its old state or its new
// one, never a mix: no clip lost, no title that names another slot's clip.
//
// How a step runs:
//   1. the new clip bytes go to staging files beside their targets ("<target>.new", or
//      the capture's working file), written and flushed;
//   2. the journal "Kipjournal.dat" lists what remains and is written atomically: from this
//      moment the step is decided, and it is finished now or at the next start;
//   3. the operations run in order; each one may run again after a kill without harm;
//   4. the journal is deleted.
// Start-up finishes a journal it finds (FinishPendingStep) before it reads any other file,
// and so does every later step.
//
// Journal layout, little-endian, no padding:
//   4 bytes "KJ01" | i32 operation count N | N operations, each:
//     i16 kind | i32 A, A bytes: a file name | i32 B, B bytes: a second name or file bytes
//   kind 1 Move:   the first file, if it is still there, is renamed over the second. A
//                  staged name is used once per step, so a move that has happened is
//                  recognised by its first file being gone.
//        2 Delete: the first file is deleted; B is 0.
//        3 Write:  the first file is replaced atomically by the B bytes.
//        4 Rotate: the clipboard slots 1..8 move down to 0..7, the oldest clip going, and
//                  the first file (the capture's working file) becomes slot 8; B is 0.
// Names are relative to the program folder: plain file names without path separators.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kip::store {

struct StepOperation {
  enum class Kind : std::int16_t { Move = 1, Delete = 2, Write = 3, Rotate = 4 };
  Kind kind = Kind::Delete;
  std::string name;    // the file the operation is about (Move: its source)
  std::string second;  // Move: the target name; Write: the new bytes
  bool operator==(const StepOperation&) const = default;
};

std::vector<std::uint8_t> EncodeStep(const std::vector<StepOperation>& operations);
// Nothing for bytes that are not a whole, well-formed journal (wrong tag, an unknown kind,
// a length beyond the bytes, a name that is not a plain file name, bytes left over).
std::optional<std::vector<StepOperation>> DecodeStep(std::span<const std::uint8_t> bytes);

// Builds one step. Every name is relative to the program folder.
class FileStep {
 public:
  FileStep(platform::FileSystem& files, std::string appPath);
  ~FileStep();
  FileStep(const FileStep&) = delete;
  FileStep& operator=(const FileStep&) = delete;

  // Slot file `to` receives a byte-for-byte copy of `from` (an empty clip file when `from`
  // is missing); `from` stays. The copy is staged now.
  void copyFile(const std::string& from, const std::string& to);
  // Slot file `to` receives the clip of `from`, which is left without a file. A clip file
  // is renamed, not copied, so a move costs no more than a rename whatever the clip's size.
  void moveFile(const std::string& from, const std::string& to);
  // An already staged, flushed file (the capture's working file) becomes `to`.
  void placeFile(const std::string& staged, const std::string& to);
  void deleteFile(const std::string& name);
  // The file is replaced whole by `bytes` (a title file).
  void writeFile(const std::string& name, std::span<const std::uint8_t> bytes);
  // The capture of a tenth clip: slots 1..8 move to 0..7 and the staged working file
  // becomes slot 8. A missing slot file is first made an empty clip file (which reads as a
  // missing one does), so that the one slot a rename leaves empty tells how far a killed
  // rotation got.
  void rotateClipSlots(const std::string& staged);

  // Writes the journal: from here on the step will be finished, now or at the next start.
  // A failure before this leaves every data file as it was (staged files are removed).
  void decide();
  // Runs the operations and deletes the journal. A failure leaves the journal for the next
  // step or the next start to finish.
  void carryOut();
  platform::FileSystem& files() { return files_; }

 private:
  std::string path(const std::string& name) const { return appPath_ + name; }

  platform::FileSystem& files_;
  std::string appPath_;
  std::vector<StepOperation> operations_;
  std::vector<std::string> staged_;
  bool decided_ = false;
};

// Finishes the step a kill or a failure interrupted, if any. Returns what it did, for the
// failure log: empty when there was nothing to finish. A journal that cannot be read (it is
// written atomically, so only a damaged disk or a foreign hand makes one) is removed and
// reported; the files staged for its step stay until the start-up's repair removes them.
std::string FinishPendingStep(platform::FileSystem& files, const std::string& appPath);

// Runs the operations of a decided step; each may already have run. Used by carryOut and
// by FinishPendingStep.
void ApplyStep(platform::FileSystem& files, const std::string& appPath,
               const std::vector<StepOperation>& operations);

}  // namespace kip::store
