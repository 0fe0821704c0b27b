#pragma once
// The state that every window and procedure shares, under the names the whole program uses.
// One object lives from start to end of the process, owned by the program's entry.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/types.h"
#include "store/title_record.h"

namespace kip {

using store::TitleRecord;

inline constexpr int kClipSlots = 9;
inline constexpr int kHotSlots = 23;
inline constexpr int kLibSlots = 12;
inline constexpr int kHotGroups = 28;
inline constexpr int kLibGroups = 15;

// The clip buttons' back colours (&HBBGGRR) until the options choose others.
inline constexpr std::uint32_t kDefaultClipColour = 0x00FFFF;  // yellow
inline constexpr std::uint32_t kDefaultHotColour = 0xFFFF00;   // aqua ("Blue")
inline constexpr std::uint32_t kDefaultLibColour = 0x00FF00;   // green

// Options and current groups as the settings file stores them.
struct OptionsRecord {
  std::uint32_t ClipColour = kDefaultClipColour;
  std::uint32_t HotColour = kDefaultHotColour;
  std::uint32_t LibColour = kDefaultLibColour;
  std::int16_t LibPage = 0;
  std::int16_t KeysOption = 2;  // 0 Shift+Ins, 1 Ctrl+V, 2 either
  std::int16_t ShowIcon = 1;
  std::int16_t PopupHelp = -1;
  std::int16_t NoWelcome = 0;
  std::int16_t ClearOption = 0;  // 0 clears for each new batch, 1 only on Ctrl+0
  std::int16_t BoldTitles = 0;
  bool operator==(const OptionsRecord&) const = default;
};

// The viewer's placement (twips) and the current hotkey group.
struct ViewerRecord {
  float ViewTop = 0;
  float ViewLeft = 4900;
  float ViewHeight = 0;
  float ViewWidth = 0;
  std::int16_t HotPage = 0;
  bool operator==(const ViewerRecord&) const = default;
};

// A paste asked for by a hotkey or a click: the set's kind word, the slot, and the moment
// after which it is no longer wanted (the user has moved on: a late paste would land in
// whatever window is in front then).
struct PasteRequest {
  std::string kind;
  int index = 0;
  std::int64_t deadlineMs = 0;
};

struct AppState {
  // This copy's claim on its program folder: only the copy that holds it runs.
  std::shared_ptr<platform::InstanceClaim> Instance;

  // Paths and the clipboard marker.
  std::string AppPath;  // ends in the path separator
  std::string MarkerFormatName = "DivUrizsxx";
  platform::ClipFormat MarkerFormat = 0;
  std::string MarkerData = "ok";

  // Persistent options (the settings file's two records).
  OptionsRecord options;
  ViewerRecord viewer;
  // The older release's files are still to be migrated (the settings file lacks its viewer
  // record until they are).
  bool MigrationPending = false;

  // Groups and title tables.
  std::string HotFilePrefix;
  std::string LibIndexName;
  std::int16_t ClipCount = 0;
  std::array<TitleRecord, kClipSlots> ClipTitles{};
  std::array<TitleRecord, kHotSlots> HotTitles{};
  std::array<TitleRecord, kLibSlots> LibTitles{};
  TitleRecord BlankTitle{};
  // The group names, in group order, as the group lists show them.
  std::vector<std::string> LibGroupNames;
  std::vector<std::string> HotGroupNames;

  // Capture and paste.
  std::string ClipText;
  std::int16_t ClearOnNextCapture = 0;
  std::int16_t PresetTitlePending = 0;
  std::string PresetTitle = std::string(store::kTitleLength, ' ');
  // The monitor: on from the end of the start-up. The clipboard's sequence number when it
  // was last examined to the end (content captured, known, private or empty), so that
  // unchanged content is never opened again; a capture running on the background, and
  // whether the clipboard changed meanwhile.
  bool MonitorOn = false;
  std::uint32_t SeenSequence = 0;
  bool CaptureRunning = false;
  bool CaptureAgain = false;
  // Pastes asked for and not yet started, oldest first, and whether one is under way
  // (restoring, or waiting for its keystroke).
  std::deque<PasteRequest> PasteRequests;
  bool PasteRunning = false;

  // The clipboard's sequence number when its content was stored as a clip but could not be
  // stamped (0: none): the next tick stamps it instead of storing it again.
  std::uint32_t StoredContentSequence = 0;
  // A journalled file step was decided but a failure kept it from finishing: the next step
  // finishes it first (store/file_step.h).
  bool StepPending = false;
  // Start-up could not repair what an earlier run left: the clip sets in memory may have
  // been read before a step that run decided. The monitor's next check finishes the step
  // and reads them again; until then no other step is decided over them.
  bool ReloadAfterStep = false;
  // The last failure reported while it lasts (empty: none), so that one that repeats on every
  // tick (a full disk) is reported once; the main window may show it.
  std::string LastFailure;

  // Viewer hand-over.
  std::int16_t PasteIntoViewer = 0;
  std::int16_t EditKind = 0;
  std::int16_t EditIndex = 0;
  std::int16_t EditPage = 0;
  std::string EditGroupName = std::string(store::kTitleLength, ' ');
  std::int16_t EditTextChanged = 0;
  std::int16_t ViewTextIndex = 0;

  // Main window interaction.
  std::int16_t SkipNextKeyUp = 0;
  std::int16_t DragArmed = 0;
  float DragStartX = 0;
  float DragStartY = 0;

  // The full path of a data file.
  std::string file(const std::string& name) const { return AppPath + name; }
};

}  // namespace kip
