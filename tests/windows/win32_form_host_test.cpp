// The Win32 host of the control model: real controls for a small form, driven by real
// input (SendInput) under the real window manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/virtual_keys.h"
#include "platform/win32/dpi.h"
#include "platform/win32/win32_platform.h"
#include "foreground.h"
#include "pump.h"
#include "support/windows/window_probe.h"

namespace kip::platform::win32 {
namespace {

using test::PumpFor;
using test::PumpUntil;

// The test binary runs DPI-aware, as Kipstash.exe does.
[[maybe_unused]] const bool kDpiAware = [] {
  // Runs once during static initialisation, before any window is created; [[maybe_unused]] because
  // the value is never read.
  DeclareDpiAwareness();
  return true;
}();

// Key codes passed to InjectKey for Tab and F1.
constexpr std::uint16_t kTabKey = 0x09;
constexpr std::uint16_t kF1Key = 0x70;
constexpr Colour kYellow = 0x00FFFF;
constexpr Colour kRed = 0x0000FF;

// Rects are left, top, width, height in twips, as the DPI check below confirms; tabIndex gives the
// order a, check, box, button, and holder is hidden later so it can take focus unseen.
const ControlSpec kLayout[] = {
    {.name = "holder", .kind = ControlKind::PictureBox, .rect = {2800, 2800, 100, 100}},
    {.name = "frame", .kind = ControlKind::Frame, .rect = {60, 60, 3000, 2600},
     .caption = "Frame"},
    {.name = "a", .container = "frame", .rect = {120, 240, 2400, 300}, .caption = "first",
     .toolTip = " Click to Paste ", .backColour = kYellow, .tag = "alt", .tabIndex = 1},
    {.name = "b", .container = "frame", .rect = {120, 840, 2400, 300}, .caption = "second",
     .backColour = kYellow},
    {.name = "check", .kind = ControlKind::CheckBox, .container = "frame",
     .rect = {120, 1400, 1800, 300}, .caption = "Tick", .tabIndex = 2},
    {.name = "box", .kind = ControlKind::TextBox, .container = "frame",
     .rect = {120, 1900, 1800, 300}, .tabIndex = 3},
    {.name = "button", .kind = ControlKind::CommandButton, .rect = {3200, 120, 1200, 400},
     .caption = "Press", .tabIndex = 4},
};

class Win32FormHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The form is built before attach, so the window has a spec for every control it creates.
    form.build(kLayout);
    window = system.platform().windowFactory.createWindow(4600, 3200);
    window->setCaption(" Kipstash host test");
    window->attach(form);
    // Placed at the screen's origin and brought to the front because injected input goes to real
    // screen positions and the foreground window.
    window->move(0, 0);
    window->show();
    ASSERT_TRUE(test::BringToFrontForInput(*window, windows, timers));
  }
  // Any quit request is taken here so it cannot carry over into the next test.
  void TearDown() override { TakeQuitRequest(); }

  // The centre of a control on the screen.
  std::pair<int, int> centreOf(const Control& c) {
    // Screen pixels, the coordinates that injected input uses.
    const Rect r = ScreenRect(ControlWindow(c));
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // A move, then press and release at the same point: a click with no motion in between.
  void click(const Control& c, int button) {
    const auto [x, y] = centreOf(c);
    InjectMove(x, y);
    InjectButton(x, y, button, false);
    InjectButton(x, y, button, true);
  }
  // events is captured by reference and must outlive the pumping that fires these handlers; name
  // is copied.
  void record(Control& c, std::vector<std::string>& events) {
    const std::string name = c.name();
    c.onMouseDown = [&events, name](int b, int, float, float) {
      events.push_back(name + " down " + std::to_string(b));
    };
    c.onMouseUp = [&events, name](int b, int, float, float) {
      events.push_back(name + " up " + std::to_string(b));
    };
    // For a check box the Click line includes the value at that moment, which shows whether
    // ticking came first.
    c.onClick = [&events, name, &c] {
      events.push_back(name + " click" + (c.kind() == ControlKind::CheckBox
                                             ? " value " + std::to_string(c.value())
                                             : ""));
    };
  }

  Win32Platform system;
  Windows& windows = system.platform().windows;
  Timers& timers = system.platform().timers;
  Form form{"test"};
  std::unique_ptr<TopLevelWindow> window;
};

TEST_F(Win32FormHostTest, AClickOnALabelRaisesDownUpThenClickWithItsButton) {
  Control& a = form.control("a");
  for (int button : {kLeftButton, kRightButton}) {
    SCOPED_TRACE(button);
    std::vector<std::string> events;
    std::vector<std::pair<float, float>> at;
    record(a, events);
    // Replaces the handler set by record so the press position is kept too.
    a.onMouseDown = [&](int b, int, float x, float y) {
      events.push_back("a down " + std::to_string(b));
      at.emplace_back(x, y);
    };
    click(a, button);
    ASSERT_TRUE(PumpUntil(timers, [&] { return events.size() >= 3; }));
    const std::string b = std::to_string(button);
    EXPECT_EQ(events, (std::vector<std::string>{"a down " + b, "a up " + b, "a click"}));
    // Positions in twips, relative to the label: its middle.
    ASSERT_EQ(at.size(), 1u);
    // The label is 2400 by 300 twips, so its middle is (1200, 150); 40 twips allows for pixel
    // rounding.
    EXPECT_NEAR(at[0].first, 1200, 40);
    EXPECT_NEAR(at[0].second, 150, 40);
  }
}

TEST_F(Win32FormHostTest, ADragFromOneLabelToAnotherDropsTheSourceOnTheTarget) {
  Control& a = form.control("a");
  Control& b = form.control("b");
  std::vector<std::string> events;
  record(a, events);
  a.onMouseMove = [&](int buttons, int, float, float y) {
    // The drag starts once y leaves the 100–200 band around the middle at 150, which the first
    // step toward b does; the dragSource check stops a second beginDrag.
    if (buttons == kLeftButton && !form.dragSource() && (y > 200 || y < 100)) form.beginDrag(a);
  };
  Control* source = nullptr;
  b.onDragDrop = [&](Control& s, float, float) {
    source = &s;
    events.push_back("b drop");
  };
  const auto [x, y] = centreOf(a);
  const auto [tx, ty] = centreOf(b);
  InjectMove(x, y);
  InjectButton(x, y, kLeftButton, false);
  // a and b share left and width, so only y changes: four steps from a's centre to b's.
  for (int step = 1; step <= 4; ++step) InjectMove(x, y + (ty - y) * step / 4);
  ASSERT_TRUE(PumpUntil(timers, [&] { return form.dragSource() == &a; }));
  // The button is released over b's centre, so the drop lands on b.
  InjectButton(tx, ty, kLeftButton, true);
  ASSERT_TRUE(PumpUntil(timers, [&] { return source != nullptr; }));
  EXPECT_EQ(source, &a);
  // Extra pumping gives any late MouseUp or Click time to arrive before the list is checked.
  PumpFor(timers, std::chrono::milliseconds(100));
  // The drag ends the press: no MouseUp or Click for the source.
  EXPECT_EQ(events, (std::vector<std::string>{"a down 1", "b drop"}));
  EXPECT_EQ(form.dragSource(), nullptr);
}

TEST_F(Win32FormHostTest, ACheckBoxIsTickedBeforeItsClickAndAButtonsClickFollowsItsMouseUp) {
  Control& check = form.control("check");
  std::vector<std::string> events;
  record(check, events);
  check.onMouseUp = [&](int b, int, float, float) {
    events.push_back("check up " + std::to_string(b) + " value " + std::to_string(check.value()));
  };
  click(check, kLeftButton);
  ASSERT_TRUE(PumpUntil(timers, [&] { return events.size() >= 3; }));
  // The value is already 1 at Click, and for a check box Click comes before MouseUp.
  EXPECT_EQ(events, (std::vector<std::string>{"check down 1", "check click value 1",
                                              "check up 1 value 1"}));
  // A command button: MouseDown, MouseUp, Click.
  Control& button = form.control("button");
  std::vector<std::string> pressed;
  record(button, pressed);
  click(button, kLeftButton);
  ASSERT_TRUE(PumpUntil(timers, [&] { return pressed.size() >= 3; }));
  EXPECT_EQ(pressed, (std::vector<std::string>{"button down 1", "button up 1", "button click"}));
  // The program unticks it: the real box follows.
  check.setValue(0);
  click(check, kLeftButton);
  ASSERT_TRUE(PumpUntil(timers, [&] { return events.size() >= 6; }));
  EXPECT_EQ(events[4], "check click value 1");
}

TEST_F(Win32FormHostTest, TheFormSeesKeysFirstAndWhatItSwallowsGoesNoFurther) {
  Control& box = form.control("box");
  std::vector<int> boxSaw;
  box.onKeyDown = [&](int& key, int) { boxSaw.push_back(key); };
  // keyPreview makes the form's handlers run before the box's.
  form.keyPreview = true;
  std::vector<std::pair<int, int>> formSaw;
  form.onKeyDown = [&](int& key, int shift) {
    formSaw.emplace_back(key, shift);
    // Setting key to 0 in KeyDown swallows X: the box never sees it and the text stays "ab".
    if (key == 'X') key = 0;
  };
  form.onKeyPress = [&](int& ascii) {
    if (ascii == 'x') ascii = 0;
  };
  box.setFocus();
  ASSERT_TRUE(PumpUntil(timers, [&] { return FocusWindow() == ControlWindow(box); }));
  for (std::uint16_t key : {std::uint16_t('A'), std::uint16_t('X'), std::uint16_t('B')}) {
    InjectKey(key, false);
    InjectKey(key, true);
  }
  ASSERT_TRUE(PumpUntil(timers, [&] { return box.text() == "ab"; })) << box.text();
  EXPECT_EQ(boxSaw, (std::vector<int>{'A', 'B'}));
  ASSERT_EQ(formSaw.size(), 3u);
  // The form still saw X, with no shift.
  EXPECT_EQ(formSaw[1], (std::pair<int, int>{'X', 0}));
  // Shift is in the mask.
  InjectKey(kVkShift, false);
  InjectKey('C', false);
  InjectKey('C', true);
  InjectKey(kVkShift, true);
  ASSERT_TRUE(PumpUntil(timers, [&] { return box.text() == "abC"; })) << box.text();
  // With Shift held the letter is typed as 'C' and the mask reports kShiftMask; the caret ends
  // after the third character.
  EXPECT_EQ(formSaw.back(), (std::pair<int, int>{'C', kShiftMask}));
  EXPECT_EQ(box.selStart(), 3);
}

TEST_F(Win32FormHostTest, FocusMovesBothWaysAndAHiddenFocusHolderTakesIt) {
  Control& box = form.control("box");
  Control& holder = form.control("holder");
  // Hidden, yet still able to take the focus.
  holder.setVisible(false);
  std::vector<std::string> events;
  box.onGotFocus = [&] { events.push_back("box got"); };
  box.onLostFocus = [&] { events.push_back("box lost"); };
  holder.onGotFocus = [&] { events.push_back("holder got"); };
  click(box, kLeftButton);
  ASSERT_TRUE(PumpUntil(timers, [&] { return form.focused() == &box; }));
  EXPECT_EQ(FocusWindow(), ControlWindow(box));
  holder.setFocus();
  ASSERT_TRUE(PumpUntil(timers, [&] { return FocusWindow() == ControlWindow(holder); }));
  EXPECT_EQ(form.focused(), &holder);
  // The box loses the focus before the holder gets it.
  EXPECT_EQ(events, (std::vector<std::string>{"box got", "box lost", "holder got"}));
}

TEST_F(Win32FormHostTest, PropertiesReachTheRealControls) {
  Control& a = form.control("a");
  Control& button = form.control("button");
  const WindowHandle label = ControlWindow(a);
  // The tool tip, changed and cleared with the model.
  EXPECT_EQ(ToolTipText(label), " Click to Paste ");
  a.setToolTip(" Drag to save ");
  EXPECT_EQ(ToolTipText(label), " Drag to save ");
  a.setToolTip("");
  EXPECT_EQ(ToolTipText(label), "");
  // The back colour is what is painted (right of the caption).
  const Rect r = ScreenRect(label);
  // Three pixels from the right edge at mid-height, past the caption, where only the back colour
  // is painted.
  const int x = r.width() - 3, y = r.height() / 2;
  EXPECT_EQ(PixelAt(label, x, y), kYellow);
  a.setBackColour(kRed);
  EXPECT_EQ(PixelAt(label, x, y), kRed);
  // Caption, enabled, visible; a hidden container hides what it holds.
  button.setCaption("Pressed");
  EXPECT_EQ(ControlText(ControlWindow(button)), "Pressed");
  button.setEnabled(false);
  EXPECT_FALSE(ControlEnabled(ControlWindow(button)));
  EXPECT_TRUE(WindowVisible(label));
  // Hiding the frame hides its children though their own visibility was never changed.
  form.control("frame").setVisible(false);
  EXPECT_FALSE(WindowVisible(label));
  EXPECT_FALSE(WindowVisible(ControlWindow(form.control("check"))));
  form.control("frame").setVisible(true);
  EXPECT_TRUE(WindowVisible(label));
  // Laid out in twips at the window's DPI.
  const int dpi = DpiOf(window->handle());
  EXPECT_NEAR(r.width(), 2400 * dpi / 1440, 1);
  EXPECT_NEAR(r.height(), 300 * dpi / 1440, 1);
}

TEST_F(Win32FormHostTest, TabMovesTheFocusInTabOrder) {
  Control& check = form.control("check");
  Control& box = form.control("box");
  Control& button = form.control("button");
  box.setFocus();
  ASSERT_TRUE(PumpUntil(timers, [&] { return FocusWindow() == ControlWindow(box); }));
  InjectKey(kTabKey, false);
  InjectKey(kTabKey, true);
  // Tab from box (tab index 3) goes to button (4).
  ASSERT_TRUE(PumpUntil(timers, [&] { return form.focused() == &button; }));
  EXPECT_EQ(FocusWindow(), ControlWindow(button));
  InjectKey(kVkShift, false);
  // Shift+Tab twice goes back from button to box, then to check.
  for (int i = 0; i < 2; ++i) {
    InjectKey(kTabKey, false);
    InjectKey(kTabKey, true);
  }
  InjectKey(kVkShift, true);
  ASSERT_TRUE(PumpUntil(timers, [&] { return form.focused() == &check; }));
  // The Tab keys must move the focus without being typed into the text box.
  EXPECT_EQ(box.text(), "") << "the Tab reached the text box";
}

TEST_F(Win32FormHostTest, MenusShowTheirItemsAndRaiseClicks) {
  Form menuForm{"menus"};
  static const ControlSpec layout[] = {
      {.name = "mnuEdit", .kind = ControlKind::Menu, .caption = "&Edit"},
      {.name = "mnuCut", .kind = ControlKind::Menu, .container = "mnuEdit", .caption = "Cu&t"},
      {.name = "mnuBar", .kind = ControlKind::Menu, .container = "mnuEdit", .caption = "-"},
      {.name = "mnuWrap", .kind = ControlKind::Menu, .container = "mnuEdit",
       .caption = "Wordwrap"},
      {.name = "text", .kind = ControlKind::TextBox, .rect = {0, 0, 3000, 1000}},
  };
  menuForm.build(layout);
  Control& cut = menuForm.control("mnuCut");
  // The shortcut is shown after a tab in the item's text and also triggers the item.
  cut.shortcut = "Ctrl+X";
  int cuts = 0;
  cut.onClick = [&] { ++cuts; };
  auto other = system.platform().windowFactory.createWindow(3000, 1000, WindowKind::Sizable);
  other->attach(menuForm);
  // The menu bar comes on top of the client area the window was made for.
  EXPECT_NEAR(other->clientHeightTwips(), 1000, 20);
  const WindowHandle w = other->handle();
  // Menu 0, item 0: the first item of the Edit menu.
  EXPECT_EQ(MenuItemText(w, 0, 0), "Cu&t\tCtrl+X");
  ChooseMenuItem(w, 0, 0);
  EXPECT_EQ(cuts, 1);
  // Its shortcut, typed in a control of the window, is the item's.
  other->show();
  ASSERT_TRUE(test::BringToFrontForInput(*other, windows, timers));
  menuForm.control("text").setFocus();
  InjectKey(kVkControl, false);
  InjectKey('X', false);
  InjectKey('X', true);
  InjectKey(kVkControl, true);
  ASSERT_TRUE(PumpUntil(timers, [&] { return cuts == 2; }));
  // Disabled and ticked with the model.
  cut.setEnabled(false);
  EXPECT_FALSE(MenuItemEnabled(w, 0, 0));
  menuForm.control("mnuWrap").setValue(1);
  // The separator takes index 1, so Wordwrap is item 2.
  EXPECT_TRUE(MenuItemChecked(w, 0, 2));
}

TEST_F(Win32FormHostTest, F1OpensTheHelpFileThatStartUpNamed) {
  std::vector<std::string> opened;
  // showHelp is replaced so help requests are recorded rather than opened.
  system.process().showHelp = [&](WindowHandle, const std::string& file) {
    opened.push_back(file);
  };
  system.process().setHelpFile("C:\\Kipstash\\Divuriz.hlp");
  // The Help button's way: F1 sent to the window.
  system.platform().keystrokes.sendF1(window->handle());
  ASSERT_TRUE(PumpUntil(timers, [&] { return opened.size() >= 1; }));
  // The user's way: F1 in a control of the window.
  form.control("box").setFocus();
  ASSERT_TRUE(
      PumpUntil(timers, [&] { return FocusWindow() == ControlWindow(form.control("box")); }));
  InjectKey(kF1Key, false);
  InjectKey(kF1Key, true);
  ASSERT_TRUE(PumpUntil(timers, [&] { return opened.size() >= 2; }));
  EXPECT_EQ(opened[1], "C:\\Kipstash\\Divuriz.hlp");
  // Once per key.
  PumpFor(timers, std::chrono::milliseconds(100));
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(Win32FormHostTest, ClosingASecondWindowClosesThatWindowOnly) {
  // The second window is owned by the first.
  auto second = system.platform().windowFactory.createWindow(2000, 1000, WindowKind::Dialog,
                                                             window->handle());
  second->show();
  int closed = 0;
  second->onClosed = [&] { ++closed; };
  const WindowHandle handle = second->handle();
  SendSysCommand(handle, SysCommand::Close);
  ASSERT_TRUE(PumpUntil(timers, [&] { return closed == 1; }));
  EXPECT_FALSE(WindowExists(handle));
  EXPECT_TRUE(WindowExists(window->handle()));
  // Closing an owned window must not ask the program to quit.
  EXPECT_FALSE(TakeQuitRequest());
}

TEST_F(Win32FormHostTest, AModalDialogDisablesItsOwnerUntilItCloses) {
  auto dialog = system.platform().windowFactory.createWindow(2000, 1000, WindowKind::Dialog,
                                                             window->handle());
  Form dialogForm{"dialog"};
  static const ControlSpec layout[] = {
      {.name = "ok", .kind = ControlKind::CommandButton, .rect = {120, 120, 900, 400},
       .caption = "OK"},
  };
  dialogForm.build(layout);
  dialog->attach(dialogForm);
  bool ownerDisabledMeanwhile = false;
  // The user presses OK; the dialog closes itself.
  dialogForm.control("ok").onClick = [&] {
    ownerDisabledMeanwhile = !ControlEnabled(window->handle());
    dialog->close();
  };
  // showModal blocks, so a timer plays the user, clicking OK every 50 ms while the dialog is
  // visible.
  std::unique_ptr<Timer> user = timers.createTimer(50, [&] {
    if (dialog->visible()) click(dialogForm.control("ok"), kLeftButton);
  });
  user->setEnabled(true);
  // Returns only after the dialog closes; the timer fires meanwhile.
  dialog->showModal(window->handle());
  user->setEnabled(false);
  EXPECT_TRUE(ownerDisabledMeanwhile);
  EXPECT_TRUE(ControlEnabled(window->handle()));
  // After closing, the dialog's handle reads 0.
  EXPECT_EQ(dialog->handle(), 0u);
  EXPECT_FALSE(TakeQuitRequest());
}

}  // namespace
}  // namespace kip::platform::win32
