#pragma once
// Looking at and commanding any top-level window from outside, as the user or the system
// would: for the backend's tests and the end-to-end driver, which do not speak Win32.
#include <cstdint>
#include <string>

#include "platform/forms/control.h"
#include "platform/top_level_window.h"
#include "platform/types.h"

namespace kip::platform::win32 {

enum class SysCommand { Close, Minimize, Maximize, Restore };

// Sends WM_SYSCOMMAND as the window's system menu, caption buttons or Alt+F4 would.
void SendSysCommand(WindowHandle window, SysCommand command);
// Posts WM_CLOSE, as the task list or another program does.
void PostClose(WindowHandle window);
// Sends WM_QUERYENDSESSION then WM_ENDSESSION, as log-off does; returns what the window
// answered to the query (true: it agrees to end).
bool SimulateEndSession(WindowHandle window);

// Removes a quit request (PostQuitMessage) waiting in this thread's queue; true when there
// was one.
bool TakeQuitRequest();

bool WindowExists(WindowHandle window);
bool WindowVisible(WindowHandle window);
WindowState StateOf(WindowHandle window);
WindowHandle ForegroundWindow();
std::string WindowCaption(WindowHandle window);
// The window's client area in pixels (its size only).
Rect ClientRect(WindowHandle window);
// The process that owns the window, 0 for none.
unsigned long WindowProcessId(WindowHandle window);

// Ends the process that owns the window at once, as a kill does: none of its own code runs
// any more. True when it was ended.
bool KillWindowProcess(WindowHandle window);
// The text of the window's first edit control (an "Edit" or rich-edit child), as the user
// sees it; empty when it has none.
std::string EditText(WindowHandle window);
// Whether a menu is open (a visible pop-up menu window) anywhere on the desktop.
bool MenuOpen();
// Ends the window's process (as KillWindowProcess) once `file` exists and `delayMicroseconds`
// more have passed: a kill aimed at a moment the process marks by a file. False when the
// file did not appear within `timeoutMs` (the process is then left running).
bool KillWindowProcessWhen(WindowHandle window, const std::string& file, int delayMicroseconds,
                           int timeoutMs);
// The number of top-level windows with this caption.
int CountWindows(const std::string& caption);
// The number of running processes whose program file has this name ("Kipstash.exe").
int CountProcesses(const std::string& exeName);

// Input as the keyboard or mouse gives it (or, with the program's tag, as it injects it).
void InjectKey(std::uint16_t keyCode, bool up, std::uintptr_t extraInfo = 0);
// Whether the system has seen the key go down (and not up): withheld keys never get there.
bool KeyIsDown(std::uint16_t keyCode);

// Mouse input as the mouse gives it: the pointer to a screen position, a button (the
// model's kLeftButton or kRightButton) pressed or released there.
void InjectMove(int x, int y);
void InjectButton(int x, int y, int button, bool up);

// The real controls of a form the Win32 host shows.
WindowHandle ControlWindow(const Control& control);
// A window's rectangle on the screen, in pixels.
Rect ScreenRect(WindowHandle window);
std::string ControlText(WindowHandle control);
bool ControlEnabled(WindowHandle control);
// The window with the keyboard focus, in this thread.
WindowHandle FocusWindow();
// The text of `control`'s tool tip in the tool tips of its top-level window; empty when it
// has none.
std::string ToolTipText(WindowHandle control);
// The colour (&HBBGGRR) of a pixel of the window's client area, painted first.
std::uint32_t PixelAt(WindowHandle window, int x, int y);
// The window's client area on the screen, in pixels.
Rect ClientScreenRect(WindowHandle window);
// The screen rectangle of entry `index` of the first shown list box in `window`; empty
// when there is none.
Rect ShownListEntry(WindowHandle window, int index);
// Item `item` of menu `top` of the window's menu bar: its text, state, and choosing it as
// the system does when the user clicks it (WM_COMMAND with its id).
std::string MenuItemText(WindowHandle window, int top, int item);
bool MenuItemEnabled(WindowHandle window, int top, int item);
bool MenuItemChecked(WindowHandle window, int top, int item);
void ChooseMenuItem(WindowHandle window, int top, int item);
// The window under a screen point (the one a click there would reach).
WindowHandle WindowAt(int x, int y);
// The window's DPI as the backend lays it out.
int DpiOf(WindowHandle window);

}  // namespace kip::platform::win32
