#pragma once
// What the viewer shows of a clip file: its plain text, or why there is none.
#include <string>

#include "platform/file_system.h"

namespace kip::viewer {

struct ViewedClip {
  enum class Shows {
    Empty,       // no file, or an empty one: a new clip is typed into the slot
    Text,        // the plain text, up to its first zero byte (ANSI)
    NonText,     // no plain text: only the title can change
    Unreadable,  // the text was found but the file failed after it (damage, no memory)
  };
  Shows shows = Shows::Empty;
  std::string text;
  // An entry other than plain text, OEM text and locale: an edit of the text drops it.
  bool otherFormats = false;
};

// Reads the clip file at `path`: the plain-text entry's data (the last one, should there be
// several) is read; every other entry is passed over by its size. A failure while the text
// itself is read leaves no text; one after it makes the clip Unreadable. Never throws.
ViewedClip ReadViewedClip(platform::FileSystem& files, const std::string& path);

}  // namespace kip::viewer
