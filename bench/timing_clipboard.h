#pragma once
// A clipboard that passes every call through, measures how long it is held open (while it
// is open, every other program's copy and paste fails) and counts the marker stamps.
#include <chrono>

#include "platform/clipboard.h"

namespace kip::bench {

class TimingClipboard : public platform::Clipboard {
 public:
  explicit TimingClipboard(platform::Clipboard& real) : real_(real) {
    real_.onChanged = [this] {
      if (onChanged) onChanged();
    };
  }
  ~TimingClipboard() override { real_.onChanged = nullptr; }

  bool open(platform::WindowHandle owner) override {
    const bool opened = real_.open(owner);
    if (opened) openedAt_ = Clock::now();
    isOpen_ = opened;
    return opened;
  }
  void close() override {
    if (isOpen_) held_ += Clock::now() - openedAt_;
    isOpen_ = false;
    real_.close();
  }
  bool empty() override { return real_.empty(); }
  bool isFormatAvailable(platform::ClipFormat f) override { return real_.isFormatAvailable(f); }
  platform::ClipFormat enumFormats(platform::ClipFormat p) override { return real_.enumFormats(p); }
  std::string formatName(platform::ClipFormat f) override { return real_.formatName(f); }
  platform::ClipFormat registerFormat(const std::string& n) override { return real_.registerFormat(n); }
  platform::GetDataResult getData(
      platform::ClipFormat f,
      const std::function<void(std::span<const std::uint8_t>)>& use) override {
    return real_.getData(f, use);
  }
  platform::SetDataResult setData(
      platform::ClipFormat f, std::size_t size,
      const std::function<bool(std::span<std::uint8_t>)>& fill) override {
    // The marker's two bytes: a capture's stamp (or a restore's).
    if (size == 2 && f >= 0xC000) ++stamps_;
    return real_.setData(f, size, fill);
  }
  std::uint32_t sequenceNumber() override { return real_.sequenceNumber(); }
  bool ownerResponds(int timeoutMs, int askAgainAfterMs) override {
    return real_.ownerResponds(timeoutMs, askAgainAfterMs);
  }
  std::string ansiText(platform::ClipFormat f, std::span<const std::uint8_t> b) override {
    return real_.ansiText(f, b);
  }
  bool setText(const std::string& text) override { return real_.setText(text); }
  std::optional<std::string> getText() override { return real_.getText(); }

  // Marker stamps placed so far.
  int stamps() const { return stamps_; }
  // Total time held open since the last reset, in milliseconds.
  double heldMs() const { return std::chrono::duration<double, std::milli>(held_).count(); }
  void reset() { held_ = {}; }

 private:
  using Clock = std::chrono::steady_clock;
  platform::Clipboard& real_;
  Clock::time_point openedAt_{};
  Clock::duration held_{};
  bool isOpen_ = false;
  int stamps_ = 0;
};

}  // namespace kip::bench
