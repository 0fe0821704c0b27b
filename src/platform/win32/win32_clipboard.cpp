#include "platform/win32/win32_clipboard.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "platform/win32/message_window.h"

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

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
std::uint32_t GetU32(const std::uint8_t* in) {
  return in[0] | in[1] << 8 | in[2] << 16 | static_cast<std::uint32_t>(in[3]) << 24;
}

// The bytes that rebuild a drawing-object format; empty when there are none.
std::vector<std::uint8_t> ObjectBytes(ClipFormat format, HANDLE handle) {
  std::vector<std::uint8_t> bytes;
  if (format == CF_ENHMETAFILE) {
    const auto metafile = static_cast<HENHMETAFILE>(handle);
    const UINT size = GetEnhMetaFileBits(metafile, 0, nullptr);
    bytes.resize(size);
    if (size == 0 || GetEnhMetaFileBits(metafile, size, bytes.data()) != size) bytes.clear();
  } else if (format == CF_METAFILEPICT) {
    GlobalLockGuard lock(handle);
    const auto* picture = static_cast<const METAFILEPICT*>(lock.data());
    if (!picture || GlobalSize(handle) < sizeof(METAFILEPICT)) return {};
    const UINT size = GetMetaFileBitsEx(picture->hMF, 0, nullptr);
    if (size == 0) return {};
    PutU32(bytes, static_cast<std::uint32_t>(picture->mm));
    PutU32(bytes, static_cast<std::uint32_t>(picture->xExt));
    PutU32(bytes, static_cast<std::uint32_t>(picture->yExt));
    bytes.resize(12 + size);
    if (GetMetaFileBitsEx(picture->hMF, size, bytes.data() + 12) != size) bytes.clear();
  } else if (format == CF_PALETTE) {
    const auto palette = static_cast<HPALETTE>(handle);
    const UINT count = GetPaletteEntries(palette, 0, 0, nullptr);
    if (count == 0 || count > 0xFFFF) return {};
    bytes.resize(2 + 4 * count);
    bytes[0] = static_cast<std::uint8_t>(count);
    bytes[1] = static_cast<std::uint8_t>(count >> 8);
    if (GetPaletteEntries(palette, 0, count, reinterpret_cast<PALETTEENTRY*>(bytes.data() + 2)) !=
        count)
      bytes.clear();
  }
  return bytes;
}

// The drawing object the bytes describe, or null when they describe none. The caller owns it.
HANDLE ObjectFromBytes(ClipFormat format, const std::vector<std::uint8_t>& bytes) {
  if (format == CF_ENHMETAFILE) return SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data());
  if (format == CF_METAFILEPICT) {
    if (bytes.size() <= 12) return nullptr;
    HMETAFILE metafile = SetMetaFileBitsEx(static_cast<UINT>(bytes.size() - 12), bytes.data() + 12);
    if (!metafile) return nullptr;
    OwnedGlobal block(GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT)));
    GlobalLockGuard lock(block.get());
    if (!lock.data()) {
      DeleteMetaFile(metafile);
      return nullptr;
    }
    auto* picture = static_cast<METAFILEPICT*>(lock.data());
    picture->mm = static_cast<LONG>(GetU32(bytes.data()));
    picture->xExt = static_cast<LONG>(GetU32(bytes.data() + 4));
    picture->yExt = static_cast<LONG>(GetU32(bytes.data() + 8));
    picture->hMF = metafile;
    HGLOBAL handle = block.get();
    block.release();
    return handle;
  }
  if (format == CF_PALETTE) {
    if (bytes.size() < 2) return nullptr;
    const std::size_t count = bytes[0] | bytes[1] << 8;
    if (count == 0 || bytes.size() < 2 + 4 * count) return nullptr;
    std::vector<std::uint8_t> logical(sizeof(LOGPALETTE) + 4 * count);
    auto* palette = reinterpret_cast<LOGPALETTE*>(logical.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(count);
    std::memcpy(palette->palPalEntry, bytes.data() + 2, 4 * count);
    return CreatePalette(palette);
  }
  return nullptr;
}

void DeleteObjectFormat(ClipFormat format, HANDLE handle) {
  if (format == CF_ENHMETAFILE) {
    DeleteEnhMetaFile(static_cast<HENHMETAFILE>(handle));
  } else if (format == CF_METAFILEPICT) {
    {
      GlobalLockGuard lock(handle);
      if (auto* picture = static_cast<METAFILEPICT*>(lock.data())) DeleteMetaFile(picture->hMF);
    }
    GlobalFree(handle);
  } else if (format == CF_PALETTE) {
    DeleteObject(handle);
  }
}

bool IsObjectFormat(ClipFormat format) {
  return format == CF_ENHMETAFILE || format == CF_METAFILEPICT || format == CF_PALETTE;
}

}  // namespace

Win32Clipboard::Win32Clipboard(std::function<void(const std::string&)> onFailure)
    : listener_(std::make_unique<MessageWindow>(
          [this](unsigned message, std::uintptr_t, std::intptr_t, std::intptr_t& result) {
            if (message != WM_CLIPBOARDUPDATE) return false;
            result = 0;
            if (onChanged) onChanged();
            return true;
          },
          std::move(onFailure))) {
  AddClipboardFormatListener(ToHwnd(listener_->handle()));
}

Win32Clipboard::~Win32Clipboard() {
  RemoveClipboardFormatListener(ToHwnd(listener_->handle()));
}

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
  // Registered names are atoms: at most 255 characters, and the terminating zero.
  char name[256];
  const int length = GetClipboardFormatNameA(format, name, sizeof name);
  if (length <= 0) return {};
  return std::string(name, static_cast<std::size_t>(length));
}

ClipFormat Win32Clipboard::registerFormat(const std::string& name) {
  return RegisterClipboardFormatA(name.c_str());
}

std::uint32_t Win32Clipboard::sequenceNumber() { return GetClipboardSequenceNumber(); }

bool Win32Clipboard::ownerResponds(int timeoutMs, int askAgainAfterMs) {
  HWND owner = GetClipboardOwner();
  if (!owner) return true;
  DWORD process = 0;
  GetWindowThreadProcessId(owner, &process);
  if (process == GetCurrentProcessId()) return true;
  const auto answers = [&] {
    DWORD_PTR ignored = 0;
    if (SendMessageTimeoutA(owner, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                            static_cast<UINT>(timeoutMs), &ignored))
      return true;
    // An owner whose window is gone (a program that copied and ended) renders nothing
    // more and holds up nothing: only one that is there and silent is hung.
    return !IsWindow(owner);
  };
  if (!answers()) return false;
  if (askAgainAfterMs <= 0) return true;
  Sleep(static_cast<DWORD>(askAgainAfterMs));
  return answers();
}

std::string Win32Clipboard::ansiText(ClipFormat format, std::span<const std::uint8_t> bytes) {
  if (format == CF_UNICODETEXT) {
    const auto* text = reinterpret_cast<const wchar_t*>(bytes.data());
    const int units = static_cast<int>(bytes.size() / 2);
    const int size = WideCharToMultiByte(CP_ACP, 0, text, units, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string ansi(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, units, ansi.data(), size, nullptr, nullptr);
    return ansi;
  }
  std::string text(bytes.begin(), bytes.end());
  if (format == CF_OEMTEXT && !text.empty())
    OemToCharBuffA(text.data(), text.data(), static_cast<DWORD>(text.size()));
  return text;
}

GetDataResult Win32Clipboard::getData(
    ClipFormat format, const std::function<void(std::span<const std::uint8_t>)>& use) {
  HANDLE handle = GetClipboardData(format);
  if (!handle) return GetDataResult::NoHandle;
  if (IsObjectFormat(format)) {
    const std::vector<std::uint8_t> bytes = ObjectBytes(format, handle);
    if (bytes.empty()) return GetDataResult::LockFailed;
    use(bytes);
    return GetDataResult::Ok;
  }
  // Bitmaps and other drawing objects are not global memory: the lock fails.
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
  if (IsObjectFormat(format)) {
    std::vector<std::uint8_t> bytes(size);
    if (!fill(bytes)) return SetDataResult::FillFailed;
    HANDLE object = ObjectFromBytes(format, bytes);
    if (!object) return SetDataResult::SetFailed;
    if (!SetClipboardData(format, object)) {
      DeleteObjectFormat(format, object);
      return SetDataResult::SetFailed;
    }
    return SetDataResult::Ok;
  }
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
