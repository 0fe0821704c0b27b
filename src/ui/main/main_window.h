#pragma once
// The main window (the form the program calls `Edit`): the three panels of clip buttons,
// the group selectors, the command column, the two timers, and the hooks' events.
//
// Its handlers keep the names of the events they answer (`altclips_DragDrop`,
// `HotCheck_MouseUp`, ...); they are spread over files by concern:
//   main_window.cpp      creation, size and states, command buttons, timers, the port
//   clip_buttons.cpp     captions, colours, tool tips, clicks and the keyboard cursor
//   drag_and_drop.cpp    arming, dragging, the three drops, the trash, the check boxes
//   group_selection.cpp  the group lists and name boxes
//   window_keys.cpp      the window's own keys
#include <initializer_list>
#include <memory>
#include <string>

#include "core/app_state.h"
#include "core/clip_filing.h"
#include "core/context.h"
#include "core/startup_host.h"
#include "hooks/mouse_activation.h"
#include "platform/forms/form.h"
#include "platform/platform.h"
#include "ui/main/secondary_windows.h"

namespace kip {

class MainWindow : public StartUpHost {
 public:
  MainWindow(AppState& state, platform::Platform& platform, SecondaryWindows& windows);
  ~MainWindow() override;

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
  platform::TopLevelWindow* window() override { return window_.get(); }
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
  void ApplyClipColours() override;
  void ApplyPopupHelp(int on) override;
  void failureNoticeChanged() override;

  Context& context() { return context_; }
  platform::Form& form() { return form_; }
  platform::Control& control(const std::string& name, int index = -1) {
    return form_.control(name, index);
  }
  platform::Timer& Timer1() { return *timer1_; }
  platform::Timer& Hotkeytimer() { return *hotkeyTimer_; }

  // Puts a window at the top of the topmost band without moving or activating it.
  void MakeTopmost(platform::WindowHandle window);

  // Window events.
  void Form_Activate();
  void Form_Resize();
  // A close request: from the close box it only minimises (or, while the viewer is open,
  // beeps); any other close ends the program. Returns true when cancelled.
  bool Form_QueryUnload(platform::CloseReason reason);
  void Form_KeyDown(int& keyCode, int shift);
  void Form_KeyPress(int& keyAscii);
  void Form_KeyUp(int& keyCode, int shift);

  // Command column.
  void Minimize_Click();
  void unload_Click();
  void Helpbutton_Click();
  void aboutbtn_Click();
  void Optionbutton_Click();
  void holdfocus_GotFocus();

  // Clip buttons.
  void ctrlclips_Click(int index);
  void altclips_Click(int index);
  void LibClips_Click(int index);
  void ClipButton_MouseUp(int button);
  void ClipButton_MouseDown(platform::Control& button, float x, float y);
  void ClipButton_MouseMove(platform::Control& button, int buttons, float x, float y);

  // Drag and drop.
  void altclips_DragDrop(int target, platform::Control& source);
  void LibClips_DragDrop(int target, platform::Control& source);
  void TrashLabel_DragDrop(platform::Control& source);
  void TrashLabel_MouseMove();
  void HotCheck_MouseUp(int index);

  // Group selection.
  void Pagebutton_Click();
  void Pagebutton_MouseUp();
  void HotPageChange_Click();
  void HotPageChange_MouseUp();
  void PageList_MouseUp();
  void HotPagelist_MouseUp();

  // Timers.
  void Timer1_Timer();
  void Hotkeytimer_Timer();

  // Form state.
  std::int16_t LastButton = 1;
  std::int16_t NameEditState = 0;
  std::int16_t DragCopies = 0;
  std::int16_t CursorIndex = 0;
  std::int16_t PrevCursorIndex = 0;

 private:
  void wireEvents();
  // True (after the beep and the focus move) when the viewer is open and the command
  // buttons must refuse.
  bool viewerRefuses();
  void focusHolder();
  // The clip button under a keyboard cursor index (0-8 clipboard, 9-20 library, 21-43
  // hotkeys), or nullptr.
  platform::Control* cursorButton(int index);
  platform::Colour cursorButtonColour(int index) const;
  void paintCursor();
  void clickButtonAtCursor();
  // The click on a hotkey or library clip button, `buttons` the set's button array and
  // `nameBox` its group's name box.
  void groupedClipClick(ClipSet set, const char* buttons, const char* nameBox, int index);

  // Captions of one set's buttons from its title table.
  void showClipTitles();
  void showHotTitles();
  void showLibTitles();
  void showGroupLists();
  void showTrash(bool visible);

  // Drag and drop's building blocks.
  void dropOnto(SlotRef to, platform::Control& source);
  void showSlot(SlotRef slot);
  void showEmptied(SlotRef slot);
  void showSlotsAfterFailure(std::initializer_list<SlotRef> slots) noexcept;

  // Group selection's building blocks.
  void openGroupList(bool library);
  void chooseGroup(bool library);
  void commitGroupNames();
  void hideGroupLists();

  AppState& state_;
  platform::Platform& platform_;
  SecondaryWindows& windows_;
  Context context_;
  platform::Form form_{"Edit"};
  std::unique_ptr<platform::TopLevelWindow> window_;
  std::unique_ptr<platform::Timer> timer1_;
  std::unique_ptr<platform::Timer> hotkeyTimer_;
  MouseActivation mouseActivation_;
  bool hooksWired_ = false;
  int lockedWidth_ = 0;
  int lockedHeight_ = 0;
};

}  // namespace kip
