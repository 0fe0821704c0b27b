#pragma once
// The viewer window `view`: one clip's title and text, read, edited and saved.
//
// It is created at each opening and closed by Save, Enter in the title, Esc, Cancel or its
// close box, every way ending in Form_Unload. While it is open the main window's pastes come
// here (insertText) and its command buttons send the focus to Save.
//
// The clip files hold ANSI text; the boxes show UTF-8. Text is converted on the way in and
// checked on the way out: a character that the code page cannot hold is reported before
// anything is saved, never silently replaced.
#include <memory>
#include <optional>
#include <string>

#include "core/context.h"
#include "platform/forms/form.h"
#include "platform/top_level_window.h"
#include "ui/viewer/viewed_clip.h"
#include "ui/window_place.h"

namespace kip {

class Dialogs;

class View {
 public:
  // Texts the viewer shows.
  static constexpr const char* kUntitled = "Untitled";
  static constexpr const char* kNonTextClip = "Non Text Clip";
  static constexpr const char* kInsufficientMemory = "Insufficient Memory to show this clip.";
  static constexpr const char* kTitleRequired = "A title is required.";

  View(Context& context, Dialogs& dialogs);
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Creates, places and shows the window, then loads the clip the state names (EditKind,
  // EditIndex). Returns the window's handle.
  platform::WindowHandle open();
  bool isOpen() const { return open_; }

  // While open: the focus to Save or to the text; a paste's text (ANSI, as the clipboard
  // holds it) in place of the text box's selection.
  void focusSave();
  void focusText();
  void insertText(const std::string& ansi);

  platform::Form& form() { return form_; }
  platform::TopLevelWindow* window() { return window_.get(); }
  platform::Control& visibleText();

  // Events.
  void Form_Load();
  void Form_Resize();
  void holdfocus_GotFocus();  // LoadViewedClip
  void title_GotFocus();
  void title_LostFocus();
  void Text1_GotFocus();
  void editmenu_Click();
  void Cut_Click();
  void Copy_Click();
  void Delete_Click();
  void wordwrap_Click();
  void Default_Click();
  void Wide_Click();
  void Form_KeyPress(int& keyAscii);
  void OKbtn_Click();
  void cancelbtn_Click();
  void Form_Unload();

 private:
  void wireEvents();
  void LoadViewedClip();
  void showLoaded(const viewer::ViewedClip& clip);
  // The clip's text as the boxes show it (UTF-8), from whichever text format it holds.
  std::string shownText(const viewer::ViewedClip& clip);
  // The text or title as ANSI for saving; tells the user and returns nothing when a
  // character cannot be stored.
  std::optional<std::string> storable(const std::string& utf8, const char* what);
  void tell(const std::string& message);
  // Places the selection of the visible box on the clipboard; false when it is busy.
  bool copySelection();
  void placeWithin(int left, int top, int width, int height);
  void closeWindow();
  // Notes where the window is, for the settings when it closes.
  void rememberPlace();

  Context& context_;
  Dialogs& dialogs_;
  platform::Form form_{"view"};
  std::unique_ptr<platform::TopLevelWindow> window_;
  bool open_ = false;
  bool unloaded_ = false;
  std::optional<TwipPlace> place_;

  // The window's variables.
  std::int16_t ClipLoaded = 0;
  std::int16_t TitleHasFocus = 0;
  std::string LoadedText;
  std::int16_t OtherFormats = 0;
};

}  // namespace kip
