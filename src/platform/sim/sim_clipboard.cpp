/*
 * Simulates the system clipboard as an ordered list of format entries plus a sequence number that
 * rises on every change. The program side follows the real protocol. Open succeeds only when
 * nobody else holds the clipboard, and empty and setData need it open. Close records a change to
 * report if the sequence moved while it was open, and tellChanges delivers that later, so the
 * program hears of its own changes only when the platform pumps messages. Test-side methods play
 * another program's copy, a system restart and injected failures, some of them timed to the next
 * close or the next read.
 */
#include "platform/sim/sim_clipboard.h"

#include <algorithm>
#include <utility>

namespace kip::platform::sim {

bool SimClipboard::open(WindowHandle owner) {
  if (heldElsewhere_ || open_) return false;
  open_ = true;
  openOwner_ = owner;
  ++openCount_;
  sequenceAtOpen_ = sequence_;
  return true;
}

void SimClipboard::close() {
  // Only a close that follows a change made while open is reported; opening and closing without a
  // change raises no event.
  if (open_ && sequence_ != sequenceAtOpen_) changeToTell_ = true;
  open_ = false;
  // The hook is moved out and cleared before it runs, so it fires once, and it runs after open_ is
  // false, so it can open or copy as another program would.
  if (auto then = std::move(onNextClose_)) {
    onNextClose_ = nullptr;
    then();
  }
}

bool SimClipboard::empty() {
  // Emptying without first opening fails and leaves the entries as they were.
  if (!open_) return false;
  entries_.clear();
  ++sequence_;
  // As on Windows: emptied by an opener without a window, the clipboard has no owner and
  // refuses the data that follows.
  ownerless_ = openOwner_ == 0;
  return true;
}

bool SimClipboard::isFormatAvailable(ClipFormat format) { return find(format) != nullptr; }

ClipFormat SimClipboard::enumFormats(ClipFormat previous) {
  if (!open_) return 0;
  if (previous == 0) return entries_.empty() ? 0 : entries_.front().format;
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.format == previous; });
  // An unknown previous format and the last format both end the enumeration with 0.
  if (it == entries_.end() || ++it == entries_.end()) return 0;
  return it->format;
}

std::string SimClipboard::formatName(ClipFormat format) {
  for (const auto& [name, id] : registered_)
    if (id == format) return name;
  return {};
}

ClipFormat SimClipboard::registerFormat(const std::string& name) {
  if (name.empty()) return 0;
  auto it = registered_.find(name);
  if (it != registered_.end()) return it->second;
  // Ids rise from nextRegistered_, and a name keeps its id until restartSystem clears the table.
  const ClipFormat id = nextRegistered_++;
  registered_[name] = id;
  return id;
}

GetDataResult SimClipboard::getData(ClipFormat format,
                                    const std::function<void(std::span<const std::uint8_t>)>& use) {
  const Entry* entry = open_ ? find(format) : nullptr;
  if (!entry) return GetDataResult::NoHandle;
  // The checks run in a fixed order: a closed clipboard or a missing format first, then an
  // injected lock failure, then an empty block.
  if (lockFails_.count(format)) return GetDataResult::LockFailed;
  if (entry->bytes.empty()) return GetDataResult::SizeZero;
  use(entry->bytes);
  // The hook is taken out before it runs, so it fires after one successful read only; nothing uses
  // entry afterwards, which matters because the hook may clear the entries.
  if (auto happening = std::exchange(duringRead_, nullptr)) happening();
  return GetDataResult::Ok;
}

SetDataResult SimClipboard::setData(ClipFormat format, std::size_t size,
                                    const std::function<bool(std::span<std::uint8_t>)>& fill) {
  // Injected failures are counted off before anything else, before the size check and without
  // calling fill.
  if (failingAllocations_ > 0) {
    --failingAllocations_;
    return SetDataResult::AllocFailed;
  }
  if (size == 0) return SetDataResult::AllocFailed;
  std::vector<std::uint8_t> block(size);
  if (!fill(block)) return SetDataResult::FillFailed;
  // Fill still runs when the clipboard is closed or ownerless, so the caller's fill is exercised
  // before SetFailed comes back.
  if (!open_ || ownerless_) return SetDataResult::SetFailed;
  place(format, std::move(block));
  return SetDataResult::Ok;
}

bool SimClipboard::setText(const std::string& text) {
  if (heldElsewhere_ || open_) return false;
  entries_.clear();
  ++sequence_;
  // Setting text is a whole transaction that needs no open and takes ownership, so later setData
  // calls are not refused as ownerless.
  ownerless_ = false;
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  bytes.push_back(0);
  place(kFormatText, std::move(bytes));
  changeToTell_ = true;
  return true;
}

void SimClipboard::tellChanges() {
  // The flag is cleared even when no onChanged is set, so a change is never reported twice.
  if (std::exchange(changeToTell_, false) && onChanged) onChanged();
}

std::optional<std::string> SimClipboard::getText() {
  if (heldElsewhere_) return std::nullopt;
  const Entry* entry = find(kFormatText);
  if (!entry) return std::nullopt;
  // Text ends at the first zero byte, or takes every byte when there is none.
  const auto end = std::find(entry->bytes.begin(), entry->bytes.end(), std::uint8_t{0});
  return std::string(entry->bytes.begin(), end);
}

void SimClipboard::otherProgramCopies(const std::vector<Entry>& entries) {
  // The program has taken the messages of its own earlier changes by now.
  tellChanges();
  entries_.clear();
  ++sequence_;
  ownerless_ = false;
  for (const auto& entry : entries) place(entry.format, entry.bytes);
  // Unlike the program's own changes, another program's copy raises the event at once.
  if (onChanged) onChanged();
}

std::string SimClipboard::ansiText(ClipFormat format, std::span<const std::uint8_t> bytes) {
  if (format != kFormatUnicodeText) return {bytes.begin(), bytes.end()};
  std::string text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    // Little-endian UTF-16 units: bytes 41 00 E9 00 AC 20 give 'A', the byte 0xE9 and '?'. A
    // trailing odd byte is ignored.
    const unsigned unit = bytes[i] | bytes[i + 1] << 8;
    text.push_back(unit < 256 ? static_cast<char>(unit) : '?');
  }
  return text;
}

void SimClipboard::otherProgramCopiesText(const std::string& text) {
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  bytes.push_back(0);
  otherProgramCopies({{kFormatText, bytes}});
}

void SimClipboard::restartSystem() {
  entries_.clear();
  registered_.clear();
  ++restarts_;
  // A new run of the system hands out other numbers for the same names.
  nextRegistered_ = static_cast<ClipFormat>(0xC000 + 0x40 * restarts_);
  open_ = false;
  heldElsewhere_ = false;
}

std::optional<std::vector<std::uint8_t>> SimClipboard::bytesOf(ClipFormat format) const {
  const Entry* entry = find(format);
  if (!entry) return std::nullopt;
  return entry->bytes;
}

std::optional<std::vector<std::uint8_t>> SimClipboard::bytesOf(
    const std::string& registeredName) const {
  auto it = registered_.find(registeredName);
  if (it == registered_.end()) return std::nullopt;
  return bytesOf(it->second);
}

SimClipboard::Entry* SimClipboard::find(ClipFormat format) {
  for (auto& entry : entries_)
    if (entry.format == format) return &entry;
  return nullptr;
}

const SimClipboard::Entry* SimClipboard::find(ClipFormat format) const {
  for (const auto& entry : entries_)
    if (entry.format == format) return &entry;
  return nullptr;
}

void SimClipboard::place(ClipFormat format, std::vector<std::uint8_t> bytes) {
  // Every placement bumps the sequence on top of any bump for emptying. Replacing an existing
  // format keeps its place in the order.
  ++sequence_;
  if (Entry* existing = find(format)) {
    existing->bytes = std::move(bytes);
    return;
  }
  entries_.push_back({format, std::move(bytes)});
}

}  // namespace kip::platform::sim
