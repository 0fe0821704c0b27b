#pragma once
// Pastes asked for by hotkeys and clicks, one after the other: each restore and its
// keystroke complete before the next restore begins, so Ctrl held with 1, 2, 3 tapped
// pastes three clips in order. A paste whose moment has passed (its restore could not start
// or end within kPasteMomentMs of the key, because the clipboard was held up) is dropped,
// never delivered late into whatever window is in front by then. A paste also waits for a
// capture under way, so that a copy followed at once by Ctrl+1 is captured and pasted.
#include <string_view>

#include "core/context.h"

namespace kip {

inline constexpr int kPasteMomentMs = 1500;

// Asks for slot `index` of the set `kind` to be pasted.
void QueuePaste(Context& context, std::string_view kind, int index);

// A capture has ended: the pastes that waited for it may start. Never throws.
void ResumePastes(Context& context) noexcept;

// The paste under way has been delivered (or given up): the next one starts. Never throws.
void PasteDelivered(Context& context) noexcept;

}  // namespace kip
