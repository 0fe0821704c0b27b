#include "ui/viewer/viewed_clip.h"

#include <cstring>
#include <new>

#include "store/clip_file.h"

namespace kip::viewer {

namespace {

std::string UpToFirstZero(std::string text) {
  if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

}  // namespace

ViewedClip ReadViewedClip(platform::FileSystem& files, const std::string& path) {
  ViewedClip clip;
  bool textFound = false;
  bool failed = false;
  // The preference of a text format: higher is better.
  auto rank = [](platform::ClipFormat f) {
    return f == platform::kFormatUnicodeText ? 3 : f == platform::kFormatText ? 2 : 1;
  };
  try {
    if (files.fileSize(path) == 0) return clip;
    auto in = files.openRead(path);
    if (!in) return clip;
    store::ClipFileReader reader(in.get());
    if (reader.layout() == store::ClipLayout::TextOnly) {
      // A text that ends early failed while being read: there is no text to show.
      clip.text = reader.text();
      textFound = !reader.damaged();
    } else {
      store::ClipEntry entry;
      while (reader.next(entry)) {
        const bool isText = entry.format == platform::kFormatText ||
                            entry.format == platform::kFormatOemText ||
                            entry.format == platform::kFormatUnicodeText;
        if (isText && (!textFound || rank(entry.format) > rank(clip.textFormat))) {
          textFound = false;
          clip.textFormat = entry.format;
          clip.text.assign(entry.size, '\0');
          if (!reader.readData({reinterpret_cast<std::uint8_t*>(clip.text.data()), entry.size}))
            break;
          textFound = true;
          continue;
        }
        reader.skipData();
        if (!isText && entry.format != platform::kFormatLocale) clip.otherFormats = true;
      }
      failed = reader.damaged();
    }
  } catch (const std::bad_alloc&) {
    failed = true;
  } catch (const std::exception&) {
    failed = true;
  }
  if (textFound && !failed) {
    clip.shows = ViewedClip::Shows::Text;
    if (clip.textFormat != platform::kFormatUnicodeText) clip.text = UpToFirstZero(std::move(clip.text));
  } else {
    clip.shows = textFound ? ViewedClip::Shows::Unreadable : ViewedClip::Shows::NonText;
    clip.text.clear();
  }
  return clip;
}

}  // namespace kip::viewer
