/*
 * Places a captured working file in the clipboard list and empties that list. Each does it as one
 * store::FileStep: the file moves, deletions and the encoded title file are queued first, then
 * RunStep carries them out. Titles are edited on a copy of state.ClipTitles, and only the callback
 * given to RunStep copies the new titles and count into state.
 */
#include "clipboard/clip_placement.h"

#include "core/file_steps.h"
#include "store/file_names.h"
#include "store/file_step.h"
#include "store/title_files.h"

namespace kip {

namespace names = store::names;

void PlaceCapturedClip(Context& context, const std::string& title, bool clearFirst) {
  auto& state = context.state;
  auto titles = state.ClipTitles;
  std::int16_t count = state.ClipCount;
  if (clearFirst) {
    titles.fill(state.BlankTitle);
    count = 0;
  }
  store::FileStep step(context.platform.files, state.AppPath);
  int slot = count;
  // A full list rotates. For example, count 9 gives slot 9: the titles shift down one, the clip
  // takes slot 8, and count stays 9 because of the test before the increment.
  if (slot >= kClipSlots) {
    for (int i = 0; i < kClipSlots - 1; ++i) titles[i] = titles[i + 1];
    slot = kClipSlots - 1;
    titles[slot] = state.BlankTitle;
    step.rotateClipSlots(names::kCaptureWork);
  } else {
    step.placeFile(names::kCaptureWork, names::ClipSlot(slot));
  }
  // Under clearFirst, count was reset to 0, so the new clip is in slot 0 and every other slot file
  // goes.
  if (clearFirst)
    for (int i = 1; i < kClipSlots; ++i) step.deleteFile(names::ClipSlot(i));
  titles[slot].Title = title;
  // A pending preset title replaces the captured one, and the callback clears the pending flag.
  if (state.PresetTitlePending == 1) titles[slot].setTitle(state.PresetTitle);
  if (count < kClipSlots) ++count;
  step.writeFile(names::kClipTitles, store::EncodeClipTitleFile(count, titles));
  RunStep(state, step, [&] {
    state.ClipTitles = titles;
    state.ClipCount = count;
    state.PresetTitlePending = 0;
    if (clearFirst) state.ClearOnNextCapture = 0;
  });
}

void ClearClipboardClips(Context& context) {
  auto& state = context.state;
  std::array<TitleRecord, kClipSlots> blank;
  blank.fill(state.BlankTitle);
  store::FileStep step(context.platform.files, state.AppPath);
  // The title file goes first: from then on the slot files lie beyond the count.
  step.writeFile(names::kClipTitles, store::EncodeClipTitleFile(0, blank));
  for (int i = 0; i < kClipSlots; ++i) step.deleteFile(names::ClipSlot(i));
  RunStep(state, step, [&] {
    // The records beyond the count are blank, in memory as on disk.
    state.ClipTitles = blank;
    state.ClipCount = 0;
  });
  context.main.clipTitlesChanged();
}

}  // namespace kip
