#pragma once
// One of the program's own top-level windows, as the windowing toolkit shows it.
#include <functional>
#include <memory>
#include <string>

#include "platform/types.h"

namespace kip::platform {

class Form;

enum class WindowState { Normal, Minimized, Maximized };

// Where a request to close the window came from.
enum class CloseReason {
  CloseBox,  // the close box or the system menu: the user asks the window to close
  Other,     // log-off, system shut-down, the task list, a close from code
};

class TopLevelWindow {
 public:
  virtual ~TopLevelWindow() = default;

  virtual WindowHandle handle() const = 0;
  virtual void setCaption(const std::string& caption) = 0;
  virtual std::string caption() const = 0;

  // Position and size of the outer window, in twips.
  virtual void move(int leftTwips, int topTwips) = 0;
  virtual int leftTwips() const = 0;
  virtual int topTwips() const = 0;
  virtual int outerWidthTwips() const = 0;
  virtual int outerHeightTwips() const = 0;
  // The client area's size, in twips (where the form's controls go).
  virtual int clientWidthTwips() const = 0;
  virtual int clientHeightTwips() const = 0;

  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool visible() const = 0;
  virtual void setState(WindowState state) = 0;
  virtual WindowState state() const = 0;
  virtual void repaint() = 0;

  // Sets the outer size, in twips (the window keeps its place).
  virtual void setOuterSize(int widthTwips, int heightTwips) = 0;

  // Shows the window over `owner` (disabled meanwhile) and returns when the window has
  // been closed or hidden: a modal dialog.
  virtual void showModal(WindowHandle owner) = 0;
  // Closes the window as the program's own decision: no close request is raised.
  virtual void close() = 0;

  // Shows the form's controls in the window's client area and raises their events from
  // real input. The form must outlive the window.
  virtual void attach(Form& form) = 0;

  // The handlers below are never called once the window object is being destroyed, so an
  // object may own the window whose handlers call it.
  // Called for every close request; returning true cancels it.
  std::function<bool(CloseReason)> onCloseRequest;
  // The window has been closed (a close request that was not cancelled, or close()).
  std::function<void()> onClosed;
  // The window became the active window.
  std::function<void()> onActivate;
  // The window's size or state changed (by the user or by the program).
  std::function<void()> onResize;
};

// The frame of a window.
enum class WindowKind {
  Main,     // caption, system menu, minimise box; shown in the taskbar
  Dialog,   // caption and close box, fixed size, owned by another window
  Sizable,  // caption, close box, sizing border; owned by another window
};

// Creates the program's windows.
class WindowFactory {
 public:
  virtual ~WindowFactory() = default;
  // A hidden window whose client area is `clientWidthTwips` x `clientHeightTwips`.
  virtual std::unique_ptr<TopLevelWindow> createWindow(int clientWidthTwips,
                                                       int clientHeightTwips,
                                                       WindowKind kind = WindowKind::Main,
                                                       WindowHandle owner = 0) = 0;
};

}  // namespace kip::platform
