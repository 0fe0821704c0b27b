#include "platform/win32/win32_clipboard.h"

#include <windows.h>

#include <cstring>

namespace kip::platform::win32 {
namespace {

// Registered formats live in the atom range; below it every format is predefined.
constexpr ClipFormat kFirstRegisteredFormat = 0xC000;

// A movable block we own until the clipboard accepts it.
class OwnedGlobal {
 public:
  explicit OwnedGlobal(HGLOBAL block) : block_(block) {}
  ~OwnedGlobal() {
    if (block_) GlobalFree(block_);
  }
  OwnedGlobal(const OwnedGlobal&) = delete;
  OwnedGlobal& operator=(const OwnedGlobal&) = delete;
  HGLOBAL get() const { return block_; }
  void release() { block_ = nullptr; }

 private:
  HGLOBAL block_;
};

// Keeps a block locked for a scope; the pointer is null when the lock failed.
class GlobalLockGuard {
 public:
  explicit GlobalLockGuard(HGLOBAL block) : block_(block), data_(GlobalLock(block)) {}
  ~GlobalLockGuard() {
    if (data_) GlobalUnlock(block_);
  }
  GlobalLockGuard(const GlobalLockGuard&) = delete;
  GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;
  void* data() const { return data_; }

 private:
  HGLOBAL block_;
  void* data_;
};

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }

}  // namespace

bool Win32Clipboard::open(WindowHandle owner) { return OpenClipboard(ToHwnd(owner)) != FALSE; }

void Win32Clipboard::close() { CloseClipboard(); }

bool Win32Clipboard::empty() { return EmptyClipboard() != FALSE; }

bool Win32Clipboard::isFormatAvailable(ClipFormat format) {
  return IsClipboardFormatAvailable(format) != FALSE;
}

ClipFormat Win32Clipboard::enumFormats(ClipFormat previous) {
  return EnumClipboardFormats(previous);
}

std::string Win32Clipboard::formatName(ClipFormat format) {
  if (format < kFirstRegisteredFormat) return {};
  char name[255];
  const int length = GetClipboardFormatNameA(format, name, sizeof name);
  if (length <= 0) return {};
  return std::string(name, static_cast<std::size_t>(length));
}

ClipFormat Win32Clipboard::registerFormat(const std::string& name) {
  return RegisterClipboardFormatA(name.c_str());
}

std::uint32_t Win32Clipboard::sequenceNumber() { return GetClipboardSequenceNumber(); }

GetDataResult Win32Clipboard::getData(
    ClipFormat format, const std::function<void(std::span<const std::uint8_t>)>& use) {
  HANDLE handle = GetClipboardData(format);
  if (!handle) return GetDataResult::NoHandle;
  // Bitmaps, palettes and metafiles are GDI handles, not global memory: the lock fails.
  GlobalLockGuard lock(handle);
  if (!lock.data()) return GetDataResult::LockFailed;
  const SIZE_T size = GlobalSize(handle);
  if (size == 0) return GetDataResult::SizeZero;
  use({static_cast<const std::uint8_t*>(lock.data()), size});
  return GetDataResult::Ok;
}

SetDataResult Win32Clipboard::setData(ClipFormat format, std::size_t size,
                                      const std::function<bool(std::span<std::uint8_t>)>& fill) {
  if (size == 0) return SetDataResult::AllocFailed;
  OwnedGlobal block(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!block.get()) return SetDataResult::AllocFailed;
  {
    GlobalLockGuard lock(block.get());
    if (!lock.data()) return SetDataResult::LockFailed;
    if (!fill({static_cast<std::uint8_t*>(lock.data()), size})) return SetDataResult::FillFailed;
  }
  if (!SetClipboardData(format, block.get())) return SetDataResult::SetFailed;
  block.release();  // the clipboard owns it now
  return SetDataResult::Ok;
}

bool Win32Clipboard::setText(const std::string& text) {
  ClipboardOpen clipboard(*this, 0);
  if (!clipboard.isOpen() || !empty()) return false;
  const SetDataResult placed =
      setData(kFormatText, text.size() + 1, [&](std::span<std::uint8_t> block) {
        std::memcpy(block.data(), text.data(), text.size());
        block[text.size()] = 0;
        return true;
      });
  return placed == SetDataResult::Ok;
}

std::optional<std::string> Win32Clipboard::getText() {
  ClipboardOpen clipboard(*this, 0);
  if (!clipboard.isOpen()) return std::nullopt;
  std::optional<std::string> text;
  getData(kFormatText, [&](std::span<const std::uint8_t> block) {
    const void* end = std::memchr(block.data(), 0, block.size());
    const std::size_t length =
        end ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - block.data())
            : block.size();
    text.emplace(reinterpret_cast<const char*>(block.data()), length);
  });
  return text;
}

}  // namespace kip::platform::win32
