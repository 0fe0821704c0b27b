#pragma once
// What the viewer shows of a clip file: its plain text, or why there is none.
#include <string>

#include "platform/file_system.h"
#include "platform/types.h"

namespace kip::viewer {

struct ViewedClip {
  enum class Shows {
    Empty,       // no file, or an empty one: a new clip is typed into the slot
    Text,        // the text entry's bytes, in `textFormat`
    NonText,     // no plain text: only the title can change
    Unreadable,  // the text was found but the file failed after it (damage, no memory)
  };
  Shows shows = Shows::Empty;
  std::string text;
  // The text's format: Unicode text (13) when the clip has it, else plain (ANSI) text (1),
  // else OEM text (7). A text-only file holds plain text.
  platform::ClipFormat textFormat = platform::kFormatText;
  // An entry other than the three text formats and the locale: an edit of the text drops it.
  bool otherFormats = false;
};

// Reads the clip file at `path`: the copying program kept its text in one or more of the
// three text formats, and the best one is read (Unicode, which holds every character, else
// plain text, else OEM text); every other entry is passed over by its size. A failure while
// the text itself is read leaves no text; one after it makes the clip Unreadable. Never
// throws.
ViewedClip ReadViewedClip(platform::FileSystem& files, const std::string& path);

}  // namespace kip::viewer
