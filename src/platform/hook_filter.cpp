/*
 * Decides, one event at a time on the hook thread, whether a key or a left-button event is
 * withheld and whether it is reported. KeyFilter keeps its own state for each key (Up, Passed or
 * Withheld), the mask each withheld key went down with, and the held modifiers, which it publishes
 * to HookSettings::held. It reads the watched set and the mode that the user-interface thread
 * changes through atomics. MouseFilter remembers whether the last left button-down was withheld,
 * so that its button-up is withheld too.
 */
#include "platform/hook_filter.h"

#include "platform/screen_edge.h"

namespace kip::platform {
namespace {

constexpr std::uint8_t kHeldShift = kHeldLeftShift | kHeldRightShift;
constexpr std::uint8_t kHeldCtrl = kHeldLeftCtrl | kHeldRightCtrl;
constexpr std::uint8_t kHeldAlt = kHeldLeftAlt | kHeldRightAlt;

// The held-key bit of a modifier key, 0 for any other key. The side-neutral codes (which some
// injectors send) take their side from the extended flag, as the system does; Shift has none.
std::uint8_t HeldBitOf(const KeyEvent& event) {
  switch (event.keyCode) {
    case kVkShift:
    case kVkLeftShift:
      return kHeldLeftShift;
    case kVkRightShift:
      return kHeldRightShift;
    case kVkControl:
      return event.extended ? kHeldRightCtrl : kHeldLeftCtrl;
    case kVkLeftControl:
      return kHeldLeftCtrl;
    case kVkRightControl:
      return kHeldRightCtrl;
    case kVkMenu:
      return event.extended ? kHeldRightAlt : kHeldLeftAlt;
    case kVkLeftMenu:
      return kHeldLeftAlt;
    case kVkRightMenu:
      return kHeldRightAlt;
    default:
      return 0;
  }
}

}  // namespace

// Left and right keys of a modifier share one mask bit; held kHeldRightCtrl|kHeldLeftAlt (8|16)
// gives 2|4 = 6.
std::uint16_t MaskOf(std::uint8_t held) {
  std::uint16_t mask = 0;
  if (held & kHeldShift) mask |= kMaskShift;
  if (held & kHeldCtrl) mask |= kMaskCtrl;
  if (held & kHeldAlt) mask |= kMaskAlt;
  return mask;
}

void WatchedKeys::add(HookKey key) {
  const std::uint32_t mask = key >> 16, code = key & 0xFFFF;
  if (mask >= kMasks || code >= kKeyCodes) return;
  // One bit per (mask, code) pair: mask 2 with code 65 gives index 577, which is word 18, bit 1.
  const std::uint32_t index = mask * kKeyCodes + code;
  // An atomic OR touches only this bit, so concurrent changes to other keys in the same word are
  // not lost.
  bits_[index / 32].fetch_or(1u << (index % 32), std::memory_order_relaxed);
}

void WatchedKeys::remove(HookKey key) {
  const std::uint32_t mask = key >> 16, code = key & 0xFFFF;
  if (mask >= kMasks || code >= kKeyCodes) return;
  const std::uint32_t index = mask * kKeyCodes + code;
  bits_[index / 32].fetch_and(~(1u << (index % 32)), std::memory_order_relaxed);
}

bool WatchedKeys::contains(std::uint16_t mask, std::uint16_t keyCode) const {
  if (mask >= kMasks || keyCode >= kKeyCodes) return false;
  const std::uint32_t index = mask * kKeyCodes + keyCode;
  return (bits_[index / 32].load(std::memory_order_relaxed) >> (index % 32)) & 1u;
}

// held_ is copied to settings_.held so the user-interface thread can read the modifiers without
// waiting.
void KeyFilter::track(const KeyEvent& event) noexcept {
  const std::uint8_t bit = HeldBitOf(event);
  if (!bit) return;
  held_ =
      event.up ? static_cast<std::uint8_t>(held_ & ~bit) : static_cast<std::uint8_t>(held_ | bit);
  settings_.held.store(held_, std::memory_order_relaxed);
}

KeyVerdict KeyFilter::onKey(const KeyEvent& event) noexcept {
  // Tagged events and codes of 256 or more return before track, so they never change held_.
  if (event.ours || event.keyCode >= keys_.size()) return {};
  track(event);
  Key& key = keys_[event.keyCode];

  if (event.up) {
    if (altNeedsQuietRelease_ && (HeldBitOf(event) & kHeldAlt)) {
      // With both Alt keys down, each release goes out quietly until the last.
      if (!(held_ & kHeldAlt)) altNeedsQuietRelease_ = false;
      key = Key::Up;
      KeyVerdict verdict;
      verdict.withhold = true;
      verdict.releaseAltQuietly = true;
      return verdict;
    }
    const Key was = key;
    key = Key::Up;
    // A key whose down passed, or was never seen, passes its up too, so the application sees a
    // matching up.
    if (was != Key::Withheld) return {};
    KeyVerdict verdict;
    verdict.withhold = true;
    // The mask comes from the down, not from held_, so letting a modifier go first does not change
    // it; the up is withheld even when the mode is no longer 2.
    verdict.mask = downMask_[event.keyCode];
    if (settings_.mode.load(std::memory_order_relaxed) == 2)
      verdict.report = KeyVerdict::Report::Up;
    return verdict;
  }

  // A repeat keeps the fate of the key's first down.
  if (key == Key::Withheld) {
    KeyVerdict verdict;
    verdict.withhold = true;
    return verdict;
  }
  if (key == Key::Passed) return {};

  // track has already run, so a modifier's own down counts: Ctrl pressed alone gives mask 2.
  const std::uint16_t mask = MaskOf(held_);
  if (settings_.mode.load(std::memory_order_relaxed) == 2 &&
      settings_.watched.contains(mask, event.keyCode)) {
    key = Key::Withheld;
    downMask_[event.keyCode] = mask;
    if (mask & kMaskAlt) altNeedsQuietRelease_ = true;
    KeyVerdict verdict;
    verdict.withhold = true;
    verdict.report = KeyVerdict::Report::Down;
    verdict.mask = mask;
    return verdict;
  }
  // A passed down fixes the key as Passed until its up, whatever the watched set or the mode
  // become.
  key = Key::Passed;
  return {};
}

bool MouseFilter::interested() const noexcept {
  // downWithheld_ keeps the pending up in view even after instance 0 is turned off.
  return downWithheld_ || settings_.mouseActive[0].load(std::memory_order_relaxed);
}

MouseVerdict MouseFilter::onLeftButton(bool up, int x, int y, bool ours,
                                       const EdgeMetrics& screen) noexcept {
  if (ours) return {};
  const bool atEdge = AtScreenEdge(x, y, screen.widthTwips, screen.heightTwips,
                                   screen.twipsPerPixelX, screen.twipsPerPixelY);
  if (!up) {
    downWithheld_ = atEdge && settings_.mouseActive[0].load(std::memory_order_relaxed);
    return downWithheld_ ? MouseVerdict{true, 0} : MouseVerdict{};
  }
  // An up whose down was not withheld always passes, even at an edge.
  if (!downWithheld_) return {};
  downWithheld_ = false;
  const bool report = atEdge && settings_.mouseActive[1].load(std::memory_order_relaxed);
  // The up is withheld whenever its down was; it is reported as instance 1 only if it is still at
  // an edge and instance 1 is active, otherwise -1.
  return {true, report ? 1 : -1};
}

}  // namespace kip::platform
