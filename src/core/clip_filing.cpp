/*
 * Each drop or erasure is staged as one journalled FileStep. The title records of all three sets
 * are copied into Records, and the copy is changed alongside the step's file moves, copies,
 * deletions and title-file writes. RunStep is then given Follow to put the hotkey and library
 * records back into the state. Slots are checked before anything is staged, so a bad slot throws
 * with nothing changed.
 */
#include "core/clip_filing.h"

#include <stdexcept>

#include "core/file_steps.h"
#include "store/file_names.h"
#include "store/file_step.h"
#include "store/title_files.h"

namespace kip {

namespace names = store::names;

namespace {

void CheckSlot(SlotRef slot) {
  if (!IsSlotOf(slot.set, slot.index)) throw std::out_of_range("no such clip slot");
}

// The records of all three sets, changed on a copy and put back once the step is decided.
struct Records {
  std::array<TitleRecord, kClipSlots> clip;
  std::array<TitleRecord, kHotSlots> hot;
  std::array<TitleRecord, kLibSlots> lib;
  TitleRecord& of(SlotRef slot) {
    switch (slot.set) {
      case ClipSet::Clipboard: return clip[slot.index];
      case ClipSet::Hotkey: return hot[slot.index];
      case ClipSet::Library: break;
    }
    return lib[slot.index];
  }
};

void WriteTitles(const AppState& state, store::FileStep& step, const Records& records,
                 bool hot, bool lib) {
  if (hot)
    step.writeFile(names::HotTitles(state.viewer.HotPage), store::EncodeTitleFile(records.hot));
  if (lib) step.writeFile(state.LibIndexName, store::EncodeTitleFile(records.lib));
}

// Clip titles are not copied back: no drop targets a clipboard slot and a clipboard source is
// never emptied, so that copy never changes.
void Follow(AppState& state, const Records& records) {
  state.HotTitles = records.hot;
  state.LibTitles = records.lib;
}

}  // namespace

std::string ClipFileName(const AppState& state, SlotRef slot) {
  const ClipSetInfo& info = Describe(slot.set);
  return info.clipFile(info.currentGroup(state), slot.index);
}

void DropClip(AppState& state, platform::FileSystem& files, SlotRef from, SlotRef to,
              bool copy) {
  CheckSlot(from);
  CheckSlot(to);
  if (to.set == ClipSet::Clipboard) throw std::invalid_argument("clipboard slots take no drops");
  if (from == to) return;
  const bool move = !copy && from.set != ClipSet::Clipboard;
  Records records{state.ClipTitles, state.HotTitles, state.LibTitles};
  store::FileStep step(files, state.AppPath);
  if (move)
    step.moveFile(ClipFileName(state, from), ClipFileName(state, to));
  else
    step.copyFile(ClipFileName(state, from), ClipFileName(state, to));
  // The target takes the source's whole record, flags included; on a move the source then gets the
  // blank record.
  records.of(to) = records.of(from);
  if (move) records.of(from) = state.BlankTitle;
  // A title file is rewritten for each set whose records changed. Hotkey 3 moved to library 5
  // rewrites both files; the same drop as a copy rewrites only the library's.
  const auto touches = [&](ClipSet set) { return to.set == set || (move && from.set == set); };
  WriteTitles(state, step, records, touches(ClipSet::Hotkey), touches(ClipSet::Library));
  RunStep(state, step, [&] { Follow(state, records); });
}

void EraseClip(AppState& state, platform::FileSystem& files, SlotRef slot) {
  CheckSlot(slot);
  if (slot.set == ClipSet::Clipboard) throw std::invalid_argument("clipboard clips are not erased");
  Records records{state.ClipTitles, state.HotTitles, state.LibTitles};
  store::FileStep step(files, state.AppPath);
  records.of(slot) = state.BlankTitle;
  WriteTitles(state, step, records, slot.set == ClipSet::Hotkey, slot.set == ClipSet::Library);
  step.deleteFile(ClipFileName(state, slot));
  RunStep(state, step, [&] { Follow(state, records); });
}

}  // namespace kip
