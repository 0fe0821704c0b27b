/*
 * Filters the clipboard's offered formats in their order. Zero, repeats and the formats
 * NeverStored names are dropped. Of each group the system makes up (text, picture, metafile), only
 * the first offered is kept. groupSeen is indexed by Group, and its slot 0 (None) is never used.
 */
#include "clipboard/format_selection.h"

#include <algorithm>

namespace kip {

namespace {

using platform::ClipFormat;

enum class Group { None, Text, Picture, Metafile };

Group GroupOf(ClipFormat format) {
  if (platform::IsTextFormat(format)) return Group::Text;
  switch (format) {
    case platform::kFormatDib:
    case platform::kFormatDibV5:
      return Group::Picture;
    case platform::kFormatMetafilePict:
    case platform::kFormatEnhMetafile:
      return Group::Metafile;
    default:
      return Group::None;
  }
}

bool NeverStored(ClipFormat format) {
  return format == platform::kFormatBitmap || format == platform::kFormatOwnerDisplay ||
         format == platform::kFormatDspBitmap || format == platform::kFormatDspMetafilePict ||
         format == platform::kFormatDspEnhMetafile ||
         (format >= platform::kFormatGdiObjFirst && format <= platform::kFormatGdiObjLast);
}

}  // namespace

std::vector<ClipFormat> SelectFormats(const std::vector<ClipFormat>& offered) {
  std::vector<ClipFormat> kept;
  // For example, offered 13, 16, 1, 7 leaves 13 and 16: 1 and 7 fall in the text group that 13
  // opened.
  bool groupSeen[4] = {};
  for (const ClipFormat format : offered) {
    if (format == 0 || NeverStored(format)) continue;
    if (std::find(kept.begin(), kept.end(), format) != kept.end()) continue;
    const Group group = GroupOf(format);
    if (group != Group::None) {
      // The cast relies on the enum's order: Metafile is 3, the last of the four entries.
      bool& seen = groupSeen[static_cast<int>(group)];
      if (seen) continue;  // made up by the system from the one already kept
      seen = true;
    }
    kept.push_back(format);
  }
  return kept;
}

// An empty list holds no content, and neither does one of only CF_LOCALE.
bool HoldsContent(const std::vector<ClipFormat>& formats) {
  return std::any_of(formats.begin(), formats.end(),
                     [](ClipFormat format) { return format != platform::kFormatLocale; });
}

}  // namespace kip
