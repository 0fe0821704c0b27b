#pragma once
// The main window: its fixed size, its caption, its timers, and how it closes and
// minimises. The clip buttons and lists paint the shared state.
#include <memory>
#include <string>

#include "core/app_state.h"
#include "core/context.h"
#include "core/main_window_port.h"
#include "core/startup_host.h"
#include "hooks/mouse_activation.h"
#include "platform/platform.h"

namespace kip {

class Edit : public StartUpHost {
 public:
  // The client area of the main window, in twips.
  static constexpr int kClientWidthTwips = 9525;
  static constexpr int kClientHeightTwips = 6405;

  Edit(AppState& state, platform::Platform& platform);
  ~Edit() override;

  // StartUpHost
  void createMainWindow(const std::string& caption) override;
  int mainWindowOuterWidthTwips() override;
  int mainWindowOuterHeightTwips() override;
  void showLoadedData() override;
  void renewHotkeys() override;
  void showWelcome() override;
  void placeAndShowMainWindow() override;
  void enableMonitor() override;

  // MainWindowPort
  platform::WindowHandle handle() override;
  void minimise() override;
  void bringUp() override;
  void clipTitlesChanged() override;
  void hotTitlesChanged() override;
  void libTitlesChanged() override;
  void hotGroupChanged() override;
  void libGroupChanged() override;
  void enablePasteTimer() override;
  void setDefaultPointer() override;
  void focusViewerText() override;
  void insertIntoViewer(const std::string& text) override;
  void ApplyClipColours() override {}
  void ApplyPopupHelp(int) override {}

  Context& context() { return context_; }

  // Events.
  // A close request: from the close box it only minimises (or, while the viewer edits a
  // clip, beeps); any other close ends the program. Returns true when cancelled.
  bool Form_QueryUnload(platform::CloseReason reason);
  void unload_Click();
  void Minimize_Click();
  void Timer1_Timer();
  void Hotkeytimer_Timer();

  platform::TopLevelWindow* window() { return window_.get(); }
  platform::Timer& Timer1() { return *timer1_; }
  platform::Timer& Hotkeytimer() { return *hotkeyTimer_; }

 private:
  // The window steps of the monitor tick: hide when minimised without a taskbar icon, and
  // snap to the top and left screen edges.
  void tidyWindow();

  AppState& state_;
  platform::Platform& platform_;
  Context context_;
  std::unique_ptr<platform::TopLevelWindow> window_;
  std::unique_ptr<platform::Timer> timer1_;
  std::unique_ptr<platform::Timer> hotkeyTimer_;
  MouseActivation mouseActivation_;
  bool hooksWired_ = false;
};

}  // namespace kip
