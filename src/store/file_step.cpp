/*
 * Groups renames, deletions, writes and a slot rotation into one step. FileStep collects
 * StepOperation records while staging copies beside their targets; decide() writes the records as
 * a journal, and carryOut() applies them and then removes the journal. FinishPendingStep replays a
 * journal left by a step that was decided but not finished, so ApplyStep and RotateClipSlots
 * tolerate being run again: a move whose source is gone and a delete of a missing file do nothing.
 * The journal holds a tag, an operation count and, for each operation, a 16-bit kind and two
 * length-prefixed strings.
 */
#include "store/file_step.h"

#include <utility>

#include "store/binary_io.h"
#include "store/delete_if_present.h"
#include "store/file_names.h"

namespace kip::store {
namespace {

constexpr char kTag[4] = {'K', 'J', '0', '1'};
constexpr int kLastSlot = 8;

// Names read from a journal must name a file directly under appPath: no separators, drive colon,
// NUL, empty name or dot entries.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  return true;
}

// Slots 1..8 move down to 0..7, then the working file becomes slot 8. Every slot file
// exists when the step is decided, and each rename leaves exactly one slot without a file
// until the working file fills slot 8: the first slot without a file is where a killed
// rotation goes on.
void RotateClipSlots(platform::FileSystem& files, const std::string& appPath,
                     const std::string& staged) {
  auto slot = [&](int n) { return appPath + names::ClipSlot(n); };
  // from stays 0 only when slots 1 to 8 all exist, which happens before any rename or after all of
  // them; the working file tells the two apart. If a run was killed after 1→0, 2→1 and 3→2, slot 3
  // is missing, so from is 3 and the loop resumes with 4→3.
  int from = 0;
  for (int n = 1; n <= kLastSlot; ++n) {
    if (!files.exists(slot(n))) {
      from = n;
      break;
    }
  }
  const std::string work = appPath + staged;
  if (from == 0 && !files.exists(work)) return;  // every rename has happened
  for (int n = from; n < kLastSlot; ++n) {
    // A slot file that someone else removed meanwhile leaves its slot empty.
    if (files.exists(slot(n + 1)))
      files.rename(slot(n + 1), slot(n));
    else
      DeleteIfPresent(files, slot(n));
  }
  // If the working file is gone, slot 8 is left without a file.
  if (files.exists(work)) files.rename(work, slot(kLastSlot));
}

}  // namespace

std::vector<std::uint8_t> EncodeStep(const std::vector<StepOperation>& operations) {
  ByteWriter out;
  out.text(std::string_view(kTag, 4));
  // The count and lengths are written as int32 and the kind as int16, in the order DecodeStep
  // reads them.
  out.i32(static_cast<std::int32_t>(operations.size()));
  for (const auto& op : operations) {
    out.i16(static_cast<std::int16_t>(op.kind));
    out.i32(static_cast<std::int32_t>(op.name.size()));
    out.text(op.name);
    out.i32(static_cast<std::int32_t>(op.second.size()));
    out.text(op.second);
  }
  return out.data();
}

std::optional<std::vector<StepOperation>> DecodeStep(std::span<const std::uint8_t> bytes) {
  ByteReader in(bytes);
  std::string tag;
  std::int32_t count = 0;
  if (!in.text(tag, 4) || tag != std::string_view(kTag, 4) || !in.i32(count) || count < 0)
    return std::nullopt;
  std::vector<StepOperation> operations;
  for (std::int32_t i = 0; i < count; ++i) {
    std::int16_t kind = 0;
    std::int32_t length = 0;
    StepOperation op;
    // Only kind values 1 to 4 are accepted; anything else rejects the whole journal.
    if (!in.i16(kind) || kind < 1 || kind > 4) return std::nullopt;
    op.kind = static_cast<StepOperation::Kind>(kind);
    if (!in.i32(length) || length < 0 || !in.text(op.name, static_cast<std::size_t>(length)))
      return std::nullopt;
    if (!in.i32(length) || length < 0 || !in.text(op.second, static_cast<std::size_t>(length)))
      return std::nullopt;
    if (!IsPlainName(op.name)) return std::nullopt;
    const bool namesTwo = op.kind == StepOperation::Kind::Move;
    // A move needs a second plain name, a write's second field is its file content and may hold
    // any bytes, and any other kind must have an empty second field.
    if (namesTwo ? !IsPlainName(op.second)
                 : (op.kind != StepOperation::Kind::Write && !op.second.empty()))
      return std::nullopt;
    operations.push_back(std::move(op));
  }
  // Trailing bytes after the last operation make the whole journal invalid.
  if (in.remaining() != 0) return std::nullopt;
  return operations;
}

FileStep::FileStep(platform::FileSystem& files, std::string appPath)
    : files_(files), appPath_(std::move(appPath)) {}

FileStep::~FileStep() {
  // Once decided, the staged files belong to the journal and must stay for carryOut or a later
  // replay; only an undecided step removes them.
  if (decided_) return;
  for (const auto& name : staged_) {
    try {
      files_.remove(path(name));
    } catch (...) {
      // Start-up removes what is left over.
    }
  }
}

void FileStep::copyFile(const std::string& from, const std::string& to) {
  const std::string staged = to + platform::kReplacementSuffix;
  // The staged name is recorded before the file is created, so a failure part-way through still
  // leaves it for the destructor to remove.
  staged_.push_back(staged);
  auto out = files_.create(path(staged));
  // A missing source leaves the staged file empty.
  if (auto in = files_.openRead(path(from))) platform::CopyBytes(*in, *out);
  out->commit();
  operations_.push_back({StepOperation::Kind::Move, staged, to});
}

void FileStep::moveFile(const std::string& from, const std::string& to) {
  // Existence is checked while the step is being collected; a recorded move whose source is gone
  // by apply time is skipped.
  if (!files_.exists(path(from))) {
    copyFile(from, to);  // an empty clip takes the slot
    return;
  }
  operations_.push_back({StepOperation::Kind::Move, from, to});
}

void FileStep::placeFile(const std::string& staged, const std::string& to) {
  staged_.push_back(staged);
  operations_.push_back({StepOperation::Kind::Move, staged, to});
}

void FileStep::deleteFile(const std::string& name) {
  operations_.push_back({StepOperation::Kind::Delete, name, {}});
}

void FileStep::writeFile(const std::string& name, std::span<const std::uint8_t> bytes) {
  operations_.push_back({StepOperation::Kind::Write, name,
                         std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size())});
}

void FileStep::rotateClipSlots(const std::string& staged) {
  staged_.push_back(staged);
  for (int n = 0; n <= kLastSlot; ++n) {
    const std::string slot = path(names::ClipSlot(n));
    // Slots 0 to 8 all exist, empty where they were absent, before the step is decided, which the
    // resume rule in RotateClipSlots depends on.
    if (!files_.exists(slot)) files_.create(slot)->commit();
  }
  operations_.push_back({StepOperation::Kind::Rotate, staged, {}});
}

void FileStep::decide() {
  // Writing the journal commits the step: from here it is completed by carryOut or by a later
  // FinishPendingStep.
  files_.replaceAtomically(path(names::kStepJournal), EncodeStep(operations_));
  decided_ = true;
}

void FileStep::carryOut() {
  ApplyStep(files_, appPath_, operations_);
  // The journal is removed only after every operation has run; an exception from ApplyStep leaves
  // it in place to be replayed.
  files_.remove(path(names::kStepJournal));
}

void ApplyStep(platform::FileSystem& files, const std::string& appPath,
               const std::vector<StepOperation>& operations) {
  for (const auto& op : operations) {
    const std::string name = appPath + op.name;
    switch (op.kind) {
      case StepOperation::Kind::Move:
        // A missing source is taken as already moved, so a replayed half-done journal passes over
        // renames that have already happened.
        if (files.exists(name)) files.rename(name, appPath + op.second);
        break;
      case StepOperation::Kind::Delete:
        DeleteIfPresent(files, name);
        break;
      case StepOperation::Kind::Write:
        files.replaceAtomically(
            name, {reinterpret_cast<const std::uint8_t*>(op.second.data()), op.second.size()});
        break;
      case StepOperation::Kind::Rotate:
        RotateClipSlots(files, appPath, op.name);
        break;
    }
  }
}

std::string FinishPendingStep(platform::FileSystem& files, const std::string& appPath) {
  const std::string journal = appPath + names::kStepJournal;
  if (!files.exists(journal)) return {};
  const std::string bytes = files.readAll(journal);
  const auto operations =
      DecodeStep({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  if (!operations) {
    // A journal that does not decode is discarded without applying any of it, and the returned
    // text says so.
    files.remove(journal);
    return "a damaged " + names::kStepJournal + " was removed";
  }
  ApplyStep(files, appPath, *operations);
  files.remove(journal);
  // A non-empty result tells the caller that a journal was found, and how many operations it
  // replayed.
  return "an interrupted step was finished (" + std::to_string(operations->size()) +
         " file operations)";
}

}  // namespace kip::store
