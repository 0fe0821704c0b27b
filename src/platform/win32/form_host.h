#pragma once
// The Win32 host of a form: one real control per model control, as children of the form's
// top-level window. It pushes every property change to the real control and turns the
// window messages into the model's events (mouse, keys through the form's key preview,
// focus, clicks, text and list changes, drag and drop).
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/forms/form.h"
#include "platform/types.h"
#include "platform/win32/gdi_cache.h"
#include "platform/win32/owned_handle.h"
#include "platform/win32/window_procedure.h"

namespace kip::platform::win32 {

class FormHost : public FormObserver {
 public:
  // `window` is the top-level window; `onHelp` opens the help (F1).
  FormHost(HWND window, Form& form, int dpi, FailureSink onFailure, std::function<void()> onHelp);
  ~FormHost() override;
  FormHost(const FormHost&) = delete;
  FormHost& operator=(const FormHost&) = delete;

  // The window's DPI changed: every control is placed and lettered again.
  void setDpi(int dpi);
  // The top-level window is being destroyed, and its controls with it.
  void windowGone();
  bool hasMenu() const { return static_cast<bool>(menuBar_); }

  // Messages of the top-level window that concern the controls; true when handled.
  bool parentMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
  // Every message of a control (its own window class or a subclassed system control).
  LRESULT controlMessage(int item, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

  // The real control that shows `control` (0 when none), and the form's tool tip window.
  static WindowHandle RealControl(const Control& control);
  WindowHandle toolTips() const { return reinterpret_cast<WindowHandle>(toolTips_.get()); }

  // FormObserver
  void controlChanged(Control& control, Property what) override;
  void focusMoved(Control* control) override;
  void dragStarted(Control& source) override;
  void pointerChanged(MousePointer pointer) override;

 private:
  struct Item;
  class LabelWindow;

  void createControl(Item& item);
  void placeZOrder();
  void push(Item& item, Property what);
  void place(Item& item);
  void updateShown(Item& item);
  void updateToolTip(Item& item);
  void rebuildMenus();
  void appendMenuItems(HMENU menu, const Control* parent);
  LRESULT defaultHandling(Item& item, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT labelMouse(Item& item, UINT message, WPARAM wparam, LPARAM lparam);
  void paintLabel(Item& item);
  void command(Item& item, int code);
  bool keyDown(Item* item, WPARAM& key);
  bool menuShortcut(int key, int shift);
  void moveFocusByTab(const Control* from, bool backwards);
  Control* firstInTabOrder() const;
  bool canTakeFocus(const Control& control) const;
  void syncSelection(Item& item);
  void finishDrag(POINT screen);
  void cancelDrag();
  Control* controlAt(POINT screen) const;
  Item* itemOf(HWND hwnd) const;
  Item* itemOf(const Control& control) const;
  float toTwips(int pixels) const;

  HWND window_;
  Form& form_;
  int dpi_;
  FailureSink onFailure_;
  std::function<void()> onHelp_;
  std::vector<std::unique_ptr<Item>> items_;
  std::map<HWND, Item*> byWindow_;
  FontCache fonts_;
  BrushCache brushes_;
  OwnedWindow toolTips_;
  OwnedMenu menuBar_;
  OwnedIcon icon_;
  int iconSize_ = 0;
  Item* dragging_ = nullptr;
  // A system control under a mouse press, and whether its Click waits for its MouseUp.
  Item* pressing_ = nullptr;
  bool clickPending_ = false;
  int dragButton_ = 0;
  bool pushing_ = false;
  bool tabMoved_ = false;
  bool gone_ = false;
};

}  // namespace kip::platform::win32
