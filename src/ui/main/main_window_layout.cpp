/*
 * Describes every control of the main window as a list of specs, built once and then handed out as
 * a read-only span. BuildLayout appends one spec per control through a helper that numbers tab
 * indexes in append order, so the list order is also the tab order. Loops give the clipboard,
 * library and hotkey panels their buttons, with rows 240 twips apart. HotkeyLabelRow and
 * HotkeyLabelCaption place and name the hotkey letter labels, whose order differs from the order
 * of the hotkey buttons.
 */
#include "ui/main/main_window_layout.h"

#include <string>
#include <vector>

namespace kip {

using platform::ControlKind;
using platform::ControlSpec;

namespace {

// The number labels: "4" and "7" have no point.
constexpr const char* kNumberCaptions[9] = {"1.", "2.", "3.", "4", "5.", "6.", "7", "8.", "9."};

// Label i's letter, by row: row 1 "A.", then rows 2.. for labels 0..8, then 11.. for 10..22.
// Row 9 ("I") has no point.
constexpr const char* kLetterCaptions[23] = {
    "A.", "B.", "C.", "D.", "E.", "F.", "G.", "H.", "I",  "J.", "K.", "L.",
    "M.", "N.", "O.", "P.", "Q.", "R.", "S.", "T.", "U.", "V.", "W."};

// One trash label: its TrashLabel index, its top and height in twips inside the clipboard frame,
// its caption and its font size. The member order is not the row order, since member 7 is the top
// row.
struct TrashRow {
  int member, top, height;
  const char* caption;
  double size;
};
// Top to bottom; together they cover the clipboard column.
constexpr TrashRow kTrash[8] = {
    {7, 252, 192, "", 12},
    {0, 420, 288, "DROP HERE", 12},
    {1, 684, 408, "TO ERASE", 12},
    {2, 1080, 156, "", 12},
    {3, 1224, 300, "Dragging with the left mouse button", 8.25},
    {4, 1440, 300, "moves the clip", 8.25},
    {5, 1728, 300, "Dragging with the right mouse button", 8.25},
    {6, 1980, 444, "copies the clip", 8.25},
};

std::vector<ControlSpec> BuildLayout() {
  std::vector<ControlSpec> rows;
  int tab = 0;
  // Each call copies its spec and stamps the running counter as its tab index, so the holder gets
  // 0 and every later control gets the next number.
  auto add = [&](ControlSpec row) {
    row.tabIndex = tab++;
    rows.push_back(row);
  };

  // The focus holder comes first in the tab order.
  add({.name = "holdfocus", .kind = ControlKind::PictureBox, .rect = {6960, 6300, 255, 135}});

  // Frames before what they hold.
  add({.name = "Ctrlframe", .index = 0, .kind = ControlKind::Frame, .rect = {60, 90, 3465, 2535},
       .caption = "Clipboard"});
  add({.name = "Frame1", .kind = ControlKind::Frame, .rect = {60, 2700, 3465, 3585},
       .caption = "Library Clips"});
  add({.name = "Ctrlframe", .index = 1, .kind = ControlKind::Frame,
       .rect = {3660, 90, 3792, 6195}, .caption = "Hot Key Clips"});
  add({.name = "Frame2", .index = 0, .kind = ControlKind::Frame, .rect = {7590, 90, 1815, 2385}});
  add({.name = "Frame3", .kind = ControlKind::Frame, .rect = {7620, 2532, 1815, 2955}});

  // Clipboard panel.
  for (int i = 0; i < 9; ++i) {
    // Row i of the clipboard column sits at 240*(i+1) twips: the first row at 240, the ninth at
    // 2160. With a height of 270 the ninth ends at 2430, inside the frame's 2535.
    add({.name = "Label1", .index = i, .container = "Ctrlframe", .containerIndex = 0,
         .rect = {120, 240 * (i + 1), 255, 255}, .caption = kNumberCaptions[i],
         .backColour = kDefaultClipColour});
  }
  for (int i = 0; i < 9; ++i) {
    add({.name = "ctrlclips", .index = i, .container = "Ctrlframe", .containerIndex = 0,
         .rect = {390, 240 * (i + 1), 2985, 270}, .backColour = kDefaultClipColour,
         .tag = "temp"});
  }
  // All eight trash labels start hidden, in the same red as the keyboard cursor.
  for (const TrashRow& t : kTrash) {
    add({.name = "TrashLabel", .index = t.member, .container = "Ctrlframe", .containerIndex = 0,
         .rect = {120, t.top, 3252, t.height}, .caption = t.caption, .fontSize = t.size,
         .backColour = kRed, .visible = false});
  }

  // Library panel.
  for (int i = 0; i < 12; ++i) {
    add({.name = "LibClips", .index = i, .container = "Frame1",
         .rect = {120, 240 * (i + 1), 3195, 270}, .backColour = kDefaultLibColour, .tag = "lib"});
  }
  // The library group list starts hidden and spans 240 to 3225, so when shown it lies over all
  // twelve library buttons (240 to 3150). The name box and its Change button sit just below it, at
  // 3240.
  add({.name = "PageList", .kind = ControlKind::ListBox, .container = "Frame1",
       .rect = {120, 240, 3195, 2985}, .visible = false});
  add({.name = "PageName", .kind = ControlKind::TextBox, .container = "Frame1",
       .rect = {120, 3240, 2205, 285}, .caption = "Untitled Group 1"});
  add({.name = "Pagebutton", .kind = ControlKind::CommandButton, .container = "Frame1",
       .rect = {2400, 3240, 915, 285}, .caption = "Change"});

  // Hotkey panel.
  for (int i = 0; i < 23; ++i) {
    // Letter labels stand on the row HotkeyLabelRow gives, not on row i+1 as the buttons do. Label
    // 9 ("A.") takes the first row, beside altclips 0, and label 0 ("B.") takes the second, beside
    // altclips 1.
    add({.name = "hotkey", .index = i, .container = "Ctrlframe", .containerIndex = 1,
         .rect = {120, HotkeyLabelRow(i) * 240, 255, 255}, .caption = HotkeyLabelCaption(i),
         .backColour = kDefaultHotColour});
  }
  for (int i = 0; i < 23; ++i) {
    add({.name = "altclips", .index = i, .container = "Ctrlframe", .containerIndex = 1,
         .rect = {405, 240 * (i + 1), 2985, 270}, .backColour = kDefaultHotColour, .tag = "alt"});
  }
  // One check box per hotkey button, on the same row and just right of the button, whose right
  // edge is at 3390.
  for (int i = 0; i < 23; ++i) {
    add({.name = "HotCheck", .index = i, .kind = ControlKind::CheckBox, .container = "Ctrlframe",
         .containerIndex = 1, .rect = {3480, 240 * (i + 1), 175, 255}, .caption = "Check1"});
  }
  add({.name = "HotPagelist", .kind = ControlKind::ListBox, .container = "Ctrlframe",
       .containerIndex = 1, .rect = {120, 240, 3255, 5520}, .visible = false});
  add({.name = "Hotpagename", .kind = ControlKind::TextBox, .container = "Ctrlframe",
       .containerIndex = 1, .rect = {150, 5850, 2445, 285}, .caption = "Untitled Group 1"});
  add({.name = "HotPageChange", .kind = ControlKind::CommandButton, .container = "Ctrlframe",
       .containerIndex = 1, .rect = {2670, 5850, 1005, 285}, .caption = "Change"});

  // Command column.
  add({.name = "Image1", .kind = ControlKind::PictureBox, .container = "Frame2",
       .containerIndex = 0, .rect = {120, 300, 510, 510}, .tag = "icon"});
  add({.name = "aboutbtn", .kind = ControlKind::CommandButton, .container = "Frame2",
       .containerIndex = 0, .rect = {750, 300, 915, 345}, .caption = "About"});
  add({.name = "Helpbutton", .kind = ControlKind::CommandButton, .container = "Frame2",
       .containerIndex = 0, .rect = {150, 900, 1515, 315}, .caption = "Help"});
  add({.name = "Optionbutton", .kind = ControlKind::CommandButton, .container = "Frame2",
       .containerIndex = 0, .rect = {150, 1860, 1515, 315}, .caption = "User Options"});
  // Shown only while new copies cannot be stored (a full disk, say): the free space between
  // Help and User Options tells the user, and its tool tip says why.
  add({.name = "FailureNotice", .container = "Frame2", .containerIndex = 0,
       .rect = {150, 1275, 1515, 510}, .caption = kFailureNoticeCaption, .backColour = kRed,
       .visible = false});
  add({.name = "Minimize", .kind = ControlKind::CommandButton, .container = "Frame3",
       .rect = {120, 210, 1575, 2085}, .caption = "Minimize"});
  add({.name = "unload", .kind = ControlKind::CommandButton, .container = "Frame3",
       .rect = {120, 2460, 1575, 320}, .caption = "Unload"});
  return rows;
}

}  // namespace

// Index 9 goes to row 1, indexes 0 to 8 go to rows 2 to 10, and indexes 10 to 22 go to rows 11 to
// 23, so indexes 0 to 22 fill rows 1 to 23 once each. For example, index 7 gives row 9, whose
// caption is "I".
int HotkeyLabelRow(int index) {
  if (index == 9) return 1;
  return index < 9 ? index + 2 : index + 1;
}

// Valid for indexes 0 to 22. The 1-based row is turned into a 0-based index into the letter table.
const char* HotkeyLabelCaption(int index) { return kLetterCaptions[HotkeyLabelRow(index) - 1]; }

// The vector is built on the first call and kept for the program's life, so the returned span
// stays valid and later calls do not rebuild it.
std::span<const ControlSpec> MainWindowLayout() {
  static const std::vector<ControlSpec> layout = BuildLayout();
  return layout;
}

}  // namespace kip
