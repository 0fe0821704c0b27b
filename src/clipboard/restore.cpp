#include "clipboard/restore.h"

#include <algorithm>
#include <optional>

#include "core/clip_sets.h"
#include "core/failure_report.h"
#include "core/marker.h"
#include "core/settings_file.h"
#include "store/clip_file.h"
#include "store/file_names.h"

namespace kip {

namespace names = store::names;

namespace {

// The clip file of slot `index` of the set `kind`, or nothing for a slot that no set has.
std::optional<std::string> ClipFileOf(const AppState& state, std::string_view kind, int index) {
  if (kind == kKindClip && index >= 0 && index < kClipSlots)
    return state.file(names::ClipSlot(index));
  if (kind == kKindHot && index >= 0 && index < kHotSlots)
    return state.file(state.HotFilePrefix + std::to_string(index));
  if (kind == kKindLib && index >= 0 && index < kLibSlots)
    return state.file(names::LibClip(state.options.LibPage, index));
  return std::nullopt;
}

// Puts the entries of a multi-format or legacy clip on the (open, emptied) clipboard, in
// file order. A registered format is placed under the identifier its name has now. The
// first entry that cannot be placed ends the restore; false then.
bool PlaceEntries(platform::Clipboard& clipboard, store::ClipFileReader& reader) {
  store::ClipEntry entry;
  while (reader.next(entry)) {
    const platform::ClipFormat format =
        entry.name.empty() ? entry.format : clipboard.registerFormat(entry.name);
    if (format == 0 || entry.size == 0) continue;  // nothing that could be placed
    const auto placed = clipboard.setData(format, entry.size, [&](std::span<std::uint8_t> block) {
      return reader.readData(block);
    });
    if (placed != platform::SetDataResult::Ok) return false;
  }
  return true;
}

void RestoreFile(Context& context, const std::string& path) {
  auto& clipboard = context.platform.clipboard;
  auto in = context.platform.files.openRead(path);
  store::ClipFileReader reader(in.get());
  platform::ClipboardOpen open(clipboard, context.main.handle());
  if (!open.isOpen()) return;
  clipboard.empty();
  if (reader.layout() == store::ClipLayout::TextOnly) {
    const std::string& text = context.state.ClipText = reader.text();
    // Plain text on the clipboard ends in a zero.
    const auto placed = clipboard.setData(platform::kFormatText, text.size() + 1,
                                          [&](std::span<std::uint8_t> block) {
                                            std::copy(text.begin(), text.end(), block.begin());
                                            block[text.size()] = 0;
                                            return true;
                                          });
    if (placed != platform::SetDataResult::Ok) return;
  } else if (!PlaceEntries(clipboard, reader)) {
    // Left unmarked: the monitor takes what was placed for new content.
    return;
  }
  PlaceMarker(context.state, clipboard);
}

}  // namespace

void RestoreClip(Context& context, std::string_view kind, int index) {
  if (const auto path = ClipFileOf(context.state, kind, index)) {
    Guarded(context.platform.process, "restoring a clip", [&] { RestoreFile(context, *path); });
  }
  if (context.state.PasteIntoViewer == 0)
    context.main.minimise();
  else
    context.main.focusViewerText();
}

void PasteClip(Context& context) {
  auto& state = context.state;
  if (state.PasteIntoViewer == 1) {
    context.main.insertIntoViewer(context.platform.clipboard.getText().value_or(""));
    context.main.setDefaultPointer();
    return;
  }
  if (state.options.ClearOption == 0) state.ClearOnNextCapture = 1;
  context.main.setDefaultPointer();
  auto& hooks = context.platform.hooks;
  // The keyboard hook is off around the keystroke, so that the program does not take its
  // own Shift+Insert for an activation key; it is switched on again on every path.
  struct HookOff {
    platform::HookControl& hooks;
    explicit HookOff(platform::HookControl& h) : hooks(h) { hooks.setHookMode(0); }
    ~HookOff() { hooks.setHookMode(2); }
  } hookOff(hooks);
  context.platform.timers.processPendingMessages();
  context.platform.keystrokes.sendShiftInsert();
  context.platform.timers.processPendingMessages();
}

void SaveViewedClip(Context& context) {
  auto& state = context.state;
  auto& files = context.platform.files;
  std::string clipFile;
  switch (state.EditKind) {
    case 1:
      if (state.EditTextChanged == 1) {
        // The edited text goes back through the clipboard: the monitor captures it as a new
        // clip with the entered title.
        state.PresetTitlePending = 1;
        context.platform.clipboard.setText(state.ClipText);
      } else if (state.EditIndex >= 0 && state.EditIndex < kClipSlots) {
        state.ClipTitles[state.EditIndex].setTitle(state.PresetTitle);
        context.main.clipTitlesChanged();
        SaveClipTitles(state, files);
      }
      return;
    case 2:
      if (state.EditIndex < 0 || state.EditIndex >= kHotSlots) return;
      if (state.viewer.HotPage != state.EditPage) {
        state.viewer.HotPage = state.EditPage;
        SaveSettings(state, files);
        LoadHotGroup(state, files);
        context.main.hotGroupChanged();
      }
      state.HotTitles[state.EditIndex].setTitle(state.PresetTitle);
      context.main.hotTitlesChanged();
      SaveHotTitles(state, files);
      clipFile = state.file(state.HotFilePrefix + std::to_string(state.EditIndex));
      break;
    case 3:
      if (state.EditIndex < 0 || state.EditIndex >= kLibSlots) return;
      if (state.options.LibPage != state.EditPage) {
        state.options.LibPage = state.EditPage;
        SaveSettings(state, files);
        LoadLibGroup(state, files);
        context.main.libGroupChanged();
      }
      state.LibTitles[state.EditIndex].setTitle(state.PresetTitle);
      context.main.libTitlesChanged();
      SaveLibTitles(state, files);
      clipFile = state.file(names::LibClip(state.options.LibPage, state.EditIndex));
      break;
    default:
      return;
  }
  if (state.EditTextChanged != 0) store::WriteTextOnlyClip(files, clipFile, state.ClipText);
}

}  // namespace kip
