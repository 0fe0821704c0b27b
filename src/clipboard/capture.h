#pragma once
// The clipboard monitor's capture: new content (content without the marker) becomes the
// next clipboard clip with every format it offers.
#include <string>
#include <string_view>

#include "core/context.h"

namespace kip {

// The 50-character title of a clip's text: leading characters with codes 0 to 32 are
// dropped, the rest is cut to 50 characters or padded with spaces.
std::string MakeTitle(std::string_view text);

// Empties the clipboard clip list: count 0, nine blank titles written, slot files deleted.
void ClearClipboardClips(Context& context);

enum class CaptureResult {
  Busy,          // another program holds the clipboard open
  Known,         // the content carries the marker
  Private,       // the content asks not to be recorded: left alone
  Captured,      // stored as the next clipboard clip and stamped
  MarkerFailed,  // written but not stamped: no clip added, the next tick tries again
  Failed,        // a file could not be written; reported
};

// The clipboard part of a monitor tick.
CaptureResult CaptureClipboard(Context& context);

}  // namespace kip
