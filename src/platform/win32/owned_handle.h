/*
 * Owned holds one handle and calls its Release functor on it when reset, reassigned or destroyed;
 * the zero-initialised handle means empty. Moves transfer the handle and leave the source empty,
 * and copies are forbidden. The aliases pair each handle type with its Win32 release call.
 */
#pragma once
// Ownership of Win32 handles: each is released exactly once, on every path.
#include <windows.h>

#include <utility>

namespace kip::platform::win32 {

template <typename Handle, typename Release>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Handle handle) : handle_(handle) {}
  ~Owned() { reset(); }
  Owned(Owned&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  Owned& operator=(Owned&& other) noexcept {
    if (this != &other) reset(std::exchange(other.handle_, Handle{}));
    return *this;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;

  Handle get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }
  // The old handle is released before the new one is stored, and an empty handle is never passed
  // to Release.
  void reset(Handle handle = Handle{}) {
    if (handle_ != Handle{}) Release{}(handle_);
    handle_ = handle;
  }
  // Gives up ownership, for a handle that something else now releases.
  Handle release() { return std::exchange(handle_, Handle{}); }

 private:
  Handle handle_{};
};

struct DestroyWindowRelease {
  void operator()(HWND h) const {
    // A window already destroyed, such as a child taken down with its parent, is not destroyed
    // again.
    if (IsWindow(h)) DestroyWindow(h);
  }
};
struct GdiRelease {
  void operator()(HGDIOBJ h) const { DeleteObject(h); }
};
struct IconRelease {
  void operator()(HICON h) const { DestroyIcon(h); }
};
struct MenuRelease {
  void operator()(HMENU h) const { DestroyMenu(h); }
};

using OwnedWindow = Owned<HWND, DestroyWindowRelease>;
using OwnedFont = Owned<HFONT, GdiRelease>;
using OwnedBrush = Owned<HBRUSH, GdiRelease>;
using OwnedIcon = Owned<HICON, IconRelease>;
using OwnedMenu = Owned<HMENU, MenuRelease>;

}  // namespace kip::platform::win32
