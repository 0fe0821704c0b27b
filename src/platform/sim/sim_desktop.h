#pragma once
// A simulated desktop: top-level windows (other programs' and the program's own), the
// foreground, the screen, keystrokes, timers on a virtual clock, and the process.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/twips.h"
#include "platform/keystrokes.h"
#include "platform/process.h"
#include "platform/timers.h"
#include "platform/top_level_window.h"
#include "platform/windows.h"

namespace kip::platform::sim {

class SimDesktop;
class SimHooks;

// The window frame that the simulated toolkit adds around a client area, in twips.
struct SimDesktopFrame {
  static constexpr int kWidthTwips = 120;
  static constexpr int kHeightTwips = 420;
};

class SimWindow : public TopLevelWindow {
 public:
  SimWindow(SimDesktop& desktop, WindowHandle handle, int outerWidth, int outerHeight);
  ~SimWindow() override;

  WindowHandle handle() const override { return handle_; }
  void setCaption(const std::string& caption) override { caption_ = caption; }
  std::string caption() const override { return caption_; }
  void move(int leftTwips, int topTwips) override {
    left_ = leftTwips;
    top_ = topTwips;
  }
  int leftTwips() const override { return left_; }
  int topTwips() const override { return top_; }
  int outerWidthTwips() const override { return width_; }
  int outerHeightTwips() const override { return height_; }
  int clientWidthTwips() const override { return width_ - SimDesktopFrame::kWidthTwips; }
  int clientHeightTwips() const override { return height_ - SimDesktopFrame::kHeightTwips; }
  void show() override { visible_ = true; }
  void hide() override { visible_ = false; }
  bool visible() const override { return visible_; }
  void setState(WindowState state) override {
    if (state == state_) return;
    state_ = state;
    if (onResize) onResize();
  }
  void setOuterSize(int widthTwips, int heightTwips) override {
    if (widthTwips == width_ && heightTwips == height_) return;
    width_ = widthTwips;
    height_ = heightTwips;
    if (onResize) onResize();
  }
  void attach(Form& form) override { form_ = &form; }
  void showModal(WindowHandle owner) override;
  void close() override;
  bool modal() const { return modal_; }
  WindowKind kind = WindowKind::Main;
  WindowHandle owner = 0;
  Form* attachedForm() const { return form_; }
  // The user drags the border to this outer size.
  void dragBorderTo(int widthTwips, int heightTwips) { setOuterSize(widthTwips, heightTwips); }
  // The window becomes the active one.
  void activate() {
    if (onActivate) onActivate();
  }
  WindowState state() const override { return state_; }
  void repaint() override {}

  // The user clicks the close box; true when the window is still there afterwards.
  bool clickCloseBox();
  // A close that is not the user's (log-off, the task list).
  bool closeFromElsewhere();
  bool destroyed() const { return destroyed_; }

 private:
  bool requestClose(CloseReason reason);

  SimDesktop& desktop_;
  WindowHandle handle_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_, height_;
  bool visible_ = false;
  bool destroyed_ = false;
  Form* form_ = nullptr;
  bool modal_ = false;
  WindowState state_ = WindowState::Normal;
};

class SimDesktop : public Windows,
                   public Screen,
                   public Keystrokes,
                   public Timers,
                   public WindowFactory,
                   public Process {
 public:
  // The window frame that the simulated toolkit adds around a client area, in twips.
  static constexpr int kFrameWidthTwips = SimDesktopFrame::kWidthTwips;
  static constexpr int kFrameHeightTwips = SimDesktopFrame::kHeightTwips;

  SimDesktop();
  ~SimDesktop() override;

  // Another program's window, as a running copy or an editor would have.
  struct ForeignWindow {
    std::string caption;
    WindowState state = WindowState::Normal;
    bool visible = true;
  };
  WindowHandle addForeignWindow(const std::string& caption,
                                WindowState state = WindowState::Normal);
  const ForeignWindow* foreign(WindowHandle handle) const;
  WindowHandle foreground() const { return foreground_; }
  void setForeground(WindowHandle handle) { foreground_ = handle; }

  // Windows
  WindowHandle findByCaption(const std::string& caption) override;
  void showNormal(WindowHandle window) override;
  void bringToFront(WindowHandle window) override { foreground_ = window; }
  Rect windowRect(WindowHandle window) override;
  void makeTopmost(WindowHandle window) override { topmost_.push_back(window); }
  // Every window made topmost, in order.
  const std::vector<WindowHandle>& madeTopmost() const { return topmost_; }
  void beep() override { ++beeps_; }
  int beeps() const { return beeps_; }

  // Screen: 1024 x 768 pixels at 96 dots per inch (15 twips per pixel) unless a test sets
  // another. As on the real system, the screen tells its twips per pixel as a whole number
  // (7 at 192 dpi, really 7.5), while a window's pixels are its twips at the exact scaling.
  void setScreen(int widthPixels, int heightPixels, int dotsPerInch) {
    screenWidth_ = widthPixels;
    screenHeight_ = heightPixels;
    dpi_ = dotsPerInch;
  }
  int widthTwips() override { return screenWidth_ * twipsPerPixelX(); }
  int heightTwips() override { return screenHeight_ * twipsPerPixelY(); }
  int twipsPerPixelX() override { return std::max(1, kTwipsPerInch / dpi_); }
  int twipsPerPixelY() override { return twipsPerPixelX(); }

  // Keystrokes: recorded, with the foreground window that received them.
  // The synthesised keystroke passes through the hooks like a typed one.
  void sendShiftInsert() override;
  void setHooks(SimHooks* hooks) { hooks_ = hooks; }
  void sendF1(WindowHandle window) override { keystrokes_.push_back({"F1", window}); }
  struct SentKey {
    std::string key;
    WindowHandle target;
  };
  const std::vector<SentKey>& sentKeys() const { return keystrokes_; }
  // Called as each Shift+Insert reaches the application (which reads the clipboard then).
  std::function<void()> onPasteKey;

  // Timers on a virtual clock.
  std::unique_ptr<Timer> createTimer(int intervalMs, std::function<void()> tick) override;
  void processPendingMessages() override {
    if (onMessages) onMessages();
  }
  // What the system has queued for the user-interface thread (the clipboard's change event
  // of the program's own changes), delivered when it takes its messages: here, and as the
  // clock moves on, before each timer fires.
  std::function<void()> onMessages;
  std::int64_t nowMs() override { return now_; }
  // Moves the clock on, firing every enabled timer whose interval has passed, in time order.
  void advance(int ms);
  std::int64_t now() const { return now_; }

  // WindowFactory
  std::unique_ptr<TopLevelWindow> createWindow(int clientWidthTwips, int clientHeightTwips,
                                               WindowKind kind = WindowKind::Main,
                                               WindowHandle owner = 0) override;
  // What the user does while a window of the program is shown modally; the modal call
  // returns when this returns, as it would when the user closed the dialog.
  std::function<void(SimWindow&)> whileModal;
  // The program's window, not yet closed, that shows the form of this name; or nullptr.
  SimWindow* windowShowing(const std::string& formName) const;

  // Process
  std::string programFolder() override { return folder_; }
  void setProgramFolder(std::string folder) { folder_ = std::move(folder); }
  void setHelpFile(const std::string& path) override { helpFile_ = path; }
  const std::string& helpFile() const { return helpFile_; }
  void quit() override { quit_ = true; }
  bool quitRequested() const { return quit_; }
  void reportFailure(const std::string& what) override { failures_.push_back(what); }
  const std::vector<std::string>& failures() const { return failures_; }
  std::unique_ptr<InstanceClaim> claimProgramFolder(const std::string& folder) override;
  // Pausing moves the virtual clock on.
  void pause(int ms) override { advance(ms); }

 private:
  friend class SimWindow;
  friend class SimTimer;
  struct TimerSlot;

  SimHooks* hooks_ = nullptr;
  WindowHandle nextHandle_ = 0x100;
  std::map<WindowHandle, ForeignWindow> foreign_;
  std::map<WindowHandle, SimWindow*> own_;
  WindowHandle foreground_ = 0;
  std::vector<SentKey> keystrokes_;
  std::vector<std::shared_ptr<TimerSlot>> timers_;
  std::int64_t now_ = 0;
  int beeps_ = 0;
  int screenWidth_ = 1024, screenHeight_ = 768, dpi_ = 96;
  std::vector<WindowHandle> topmost_;
  std::string folder_;
  std::string helpFile_;
  bool quit_ = false;
  std::vector<std::string> failures_;
  std::shared_ptr<std::set<std::string>> claimed_ = std::make_shared<std::set<std::string>>();
};

}  // namespace kip::platform::sim
