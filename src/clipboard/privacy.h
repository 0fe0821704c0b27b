#pragma once
// Content that asks not to be recorded: password managers and private browser windows put
// one of these registered formats beside what they copy.
#include "platform/clipboard.h"

namespace kip {

// True when the clipboard (open) carries "Clipboard Viewer Ignore" or
// "ExcludeClipboardContentFromMonitorProcessing", or "CanIncludeInClipboardHistory" holding
// the 32-bit value 0.
bool IsPrivateContent(platform::Clipboard& clipboard);

}  // namespace kip
