#include "clipboard/restore.h"

#include <memory>
#include <optional>
#include <vector>

#include "clipboard/clipboard_reading.h"
#include "clipboard/paste_queue.h"
#include "core/failure_report.h"
#include "core/marker.h"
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

// What a restore did, on the background, for the user-interface thread.
struct RestoreOutcome {
  bool late = false;  // its deadline passed before it could begin: nothing done
  bool opened = false;
  std::optional<std::string> text;             // a text-only clip's text
  std::vector<platform::ClipFormat> refused;   // formats the system did not take
  std::string failure;                         // a file that could not be read
};

// Puts the entries of a multi-format or legacy clip on the (open, emptied) clipboard, in
// file order. A registered format is placed under the identifier its name has now. A
// format the system refuses is left out and the others still go on.
void PlaceEntries(platform::Clipboard& clipboard, store::ClipFileReader& reader,
                  RestoreOutcome& outcome) {
  store::ClipEntry entry;
  while (reader.next(entry)) {
    const platform::ClipFormat format =
        entry.name.empty() ? entry.format : clipboard.registerFormat(entry.name);
    if (format == 0 || entry.size == 0) {
      if (format == 0) outcome.refused.push_back(entry.format);
      reader.skipData();
      continue;
    }
    bool filled = false, readFailed = false;
    const auto placed = clipboard.setData(format, entry.size, [&](std::span<std::uint8_t> block) {
      filled = true;
      readFailed = !reader.readData(block);
      return !readFailed;
    });
    if (readFailed) return;  // the file ends early: whole entries only
    if (!filled) reader.skipData();
    if (placed != platform::SetDataResult::Ok) outcome.refused.push_back(format);
  }
}

RestoreOutcome PutOnClipboard(platform::Clipboard& clipboard, platform::FileSystem& files,
                              platform::Background& background,
                              const std::string& path, platform::WindowHandle owner,
                              platform::ClipFormat marker, const std::string& markerData) noexcept {
  RestoreOutcome outcome;
  try {
    auto in = files.openRead(path);
    store::ClipFileReader reader(in.get());
    // Emptying the clipboard waits for its owner to let go of its content: a hung owner
    // would hold the paste up for seconds. Its content is then overwritten format by format
    // instead (the formats the clip has replace the owner's; the marker is added).
    const bool ownerHung = !clipboard.ownerResponds(kOwnerAnswerMs);
    platform::ClipboardOpen open(clipboard, owner);
    if (!RetryOpen(open, background)) return outcome;
    outcome.opened = true;
    if (!ownerHung) clipboard.empty();
    if (reader.layout() == store::ClipLayout::TextOnly) {
      outcome.text = reader.text();
      if (clipboard.setPlainText(*outcome.text) != platform::SetDataResult::Ok)
        outcome.refused.push_back(platform::kFormatText);
    } else {
      PlaceEntries(clipboard, reader, outcome);
    }
    // Always: unmarked, the restored content would come back as a new clip.
    if (!PlaceMarker(clipboard, marker, markerData)) outcome.refused.push_back(marker);
  } catch (const std::exception& e) {
    outcome.failure = e.what();
  } catch (...) {
    outcome.failure = "unknown failure";
  }
  return outcome;
}

std::string FormatList(const std::vector<platform::ClipFormat>& formats) {
  std::string list;
  for (const auto format : formats) list += (list.empty() ? "" : ", ") + std::to_string(format);
  return list;
}

}  // namespace

void RestoreClip(Context& context, std::string_view kind, int index,
                 std::function<void(bool)> then, std::int64_t deadlineMs) {
  auto& state = context.state;
  std::optional<std::string> path = ClipFileOf(state, kind, index);
  // A clipboard slot beyond the count may still hold an earlier run's file: never pasted.
  if (path && kind == kKindClip && index >= state.ClipCount) path.reset();
  if (!path || !context.platform.files.exists(*path)) {
    if (then) then(false);
    return;
  }
  auto outcome = std::make_shared<RestoreOutcome>();
  context.platform.background.post(
      [&clipboard = context.platform.clipboard, &files = context.platform.files,
       &timers = context.platform.timers, &background = context.platform.background, path = *path, owner = context.main.handle(),
       marker = state.MarkerFormat, data = state.MarkerData, deadlineMs, outcome] {
        if (timers.nowMs() > deadlineMs) {
          outcome->late = true;
          return;
        }
        *outcome = PutOnClipboard(clipboard, files, background, path, owner, marker, data);
      },
      [&context, outcome, then = std::move(then)] {
        if (outcome->late) {
          if (then) then(false);
          return;
        }
        auto& process = context.platform.process;
        if (!outcome->failure.empty()) process.reportFailure("restoring a clip: " + outcome->failure);
        if (!outcome->refused.empty())
          process.reportFailure("restoring a clip: the system refused format(s) " +
                                FormatList(outcome->refused));
        if (outcome->text) context.state.ClipText = *outcome->text;
        if (context.state.PasteIntoViewer == 0)
          context.main.minimise();
        else
          context.main.focusViewerText();
        if (then) then(outcome->opened && outcome->failure.empty());
      });
}

void PasteClip(Context& context) {
  // However the delivery ends, the next queued paste starts after it.
  struct Next {
    Context& context;
    ~Next() { PasteDelivered(context); }
  } next{context};
  auto& state = context.state;
  if (state.PasteIntoViewer == 1) {
    context.main.insertIntoViewer(context.platform.clipboard.getText().value_or(""));
    context.main.setDefaultPointer();
    return;
  }
  if (state.options.ClearOption == 0) state.ClearOnNextCapture = 1;
  context.main.setDefaultPointer();
  context.platform.timers.processPendingMessages();
  context.platform.keystrokes.sendShiftInsert();
  context.platform.timers.processPendingMessages();
}

}  // namespace kip
