#include "ui/viewer/viewed_clip.h"

#include <exception>

#include "store/clip_file.h"

namespace kip::viewer {

ViewedClip ReadViewedClip(platform::FileSystem& files, const std::string& path) {
  ViewedClip clip;
  store::ClipTextView view;
  try {
    if (files.fileSize(path) == 0) return clip;  // no file, or an empty one
    view = store::ReadClipText(files, path);
  } catch (const std::exception&) {
    // Out of memory for a large text, or the file failed: nothing trustworthy to show.
    clip.shows = ViewedClip::Shows::Unreadable;
    return clip;
  }
  clip.otherFormats = view.moreThanText;
  if (!view.hasText) {
    clip.shows = ViewedClip::Shows::NonText;
  } else if (view.damaged) {
    clip.shows = ViewedClip::Shows::Unreadable;
  } else {
    clip.shows = ViewedClip::Shows::Text;
    clip.textFormat = view.textFormat;
    clip.text = std::move(view.text);
    // The ANSI and OEM texts end at their first zero (the Unicode text's conversion stops at
    // its own).
    if (clip.textFormat != platform::kFormatUnicodeText) {
      if (const auto zero = clip.text.find('\0'); zero != std::string::npos) clip.text.resize(zero);
    }
  }
  return clip;
}

}  // namespace kip::viewer
