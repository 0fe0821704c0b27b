#pragma once
// Every data file's name, in one spelling each. Windows does not mind the letter case; a
// case-sensitive file system does, so every code path takes its names from here. Each name
// is relative to the program folder; numbers are decimal without blanks or leading zeros.
#include <string>

namespace kip::store::names {

// How the names of the data files begin (in one letter case or another), all but the
// settings file's and the hotkey group names'.
inline const std::string kDataFilePrefix = "Kip";

inline const std::string kSettings = "DivUrizs.ini";
inline const std::string kHelpFile = "Divuriz.hlp";

// Clipboard clips: the title file, slot n's clip file, and the capture's working file.
inline const std::string kClipTitles = "Kiptemp.dat";
inline std::string ClipSlot(int n) { return "Kiptemp." + std::to_string(n); }
inline const std::string kCaptureWork = "Kiptemp.tmp";

// Hotkey group g: title file, clip-file prefix, slot n's clip file.
inline std::string HotTitles(int g) { return "KipHot" + std::to_string(g) + ".dat"; }
inline std::string HotFilePrefix(int g) { return "Kiphot" + std::to_string(g) + "."; }
inline std::string HotClip(int g, int n) { return HotFilePrefix(g) + std::to_string(n); }

// Library group g: title file and slot n's clip file.
inline std::string LibTitles(int g) { return "Kiplib" + std::to_string(g) + ".dat"; }
inline std::string LibClip(int g, int n) {
  return "Kiplib" + std::to_string(g) + "." + std::to_string(n);
}

// The journal of a step that changes several files at once (store/file_step.h), and the
// suffix of a file staged beside its target (platform::kReplacementSuffix, ".new").
inline const std::string kStepJournal = "Kipjournal.dat";

// Group names.
inline const std::string kLibGroupNames = "KipPages.dat";
inline const std::string kHotGroupNames = "HotPages.dat";

// The older release's permanent clips, which become hotkey group 0.
inline const std::string kOldPermTitles = "KipPerm.dat";
inline std::string OldPermClip(int n) { return "Kipperm." + std::to_string(n); }

}  // namespace kip::store::names
