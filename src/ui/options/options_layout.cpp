/*
 * Describes the Options dialog as one constant table of ControlSpec entries, handed out as a
 * read-only span for the form to build its controls from. Each entry gives a control's name, kind,
 * rectangle in twips relative to its container, caption and tab index. Entries that share a name
 * and differ in .index form a control array, and .containerIndex picks which member of an indexed
 * container holds a control. Every container comes in the table before the controls placed in it,
 * and every top-level control lies inside the client area; for instance Frame9 ends at 5490 + 555
 * = 6045 of the 6135 twips.
 */
#include "ui/options/options_layout.h"

namespace kip::options {

using platform::ControlKind;
using platform::ControlSpec;

namespace {

// Short names for the three kinds that repeat through the table's rows.
constexpr ControlKind kFrame = ControlKind::Frame;
constexpr ControlKind kOption = ControlKind::OptionButton;
constexpr ControlKind kCheck = ControlKind::CheckBox;

// Tab indices rise by one down the table, from 0 for holdfocus to 39 for boldcheck, so the tab
// order follows the rows. The two Frame6 frames each hold a program icon, one at the left edge and
// one at the right; Frame6 index 1 holds Image1 index 0, and Frame6 index 0 holds Image1 index 1.
// Each colour row keeps the order of kRowColours, so clicking "Blue" in the hot key row passes
// index 2 to hotcolor_Click. Offsets add up through nested frames: the left offsets for
// Clipboardcolor 0 sum to 180 + 1740 + 90 = 2010 twips.
const ControlSpec kLayout[] = {
    // Takes the focus at opening and after most choices, so that no option shows a focus
    // rectangle.
    {.name = "holdfocus", .kind = ControlKind::PictureBox, .rect = {4500, 2340, 105, 195},
     .tabIndex = 0},

    {.name = "Frame6", .index = 1, .kind = kFrame, .rect = {180, 60, 625, 735}, .tabIndex = 1},
    {.name = "Image1", .index = 0, .kind = ControlKind::PictureBox, .container = "Frame6",
     .containerIndex = 1, .rect = {60, 180, 480, 480}, .tag = platform::kProgramIconTag,
     .tabIndex = 2},
    {.name = "Frame6", .index = 0, .kind = kFrame, .rect = {5020, 60, 625, 735}, .tabIndex = 3},
    {.name = "Image1", .index = 1, .kind = ControlKind::PictureBox, .container = "Frame6",
     .containerIndex = 0, .rect = {60, 180, 480, 480}, .tag = platform::kProgramIconTag,
     .tabIndex = 4},

    {.name = "Frame3", .kind = kFrame, .rect = {900, 60, 4035, 735}, .tabIndex = 5},
    {.name = "ShowIconcheck", .kind = kCheck, .container = "Frame3", .rect = {180, 240, 3645, 315},
     .caption = "Show in taskbar when minimized", .tabIndex = 6},

    {.name = "Frame2", .kind = kFrame, .rect = {180, 870, 5475, 1995}, .caption = "Colors",
     .tabIndex = 7},
    {.name = "Label1", .index = 0, .container = "Frame2", .rect = {180, 450, 1455, 255},
     .caption = "Clipboard Clips", .tabIndex = 8},
    {.name = "Label1", .index = 1, .container = "Frame2", .rect = {180, 990, 1455, 255},
     .caption = "Hot Key Clips", .tabIndex = 9},
    {.name = "Label1", .index = 2, .container = "Frame2", .rect = {180, 1530, 1455, 255},
     .caption = "Library Clips", .tabIndex = 10},
    {.name = "Frame4", .index = 0, .kind = kFrame, .container = "Frame2",
     .rect = {1740, 270, 3675, 465}, .tabIndex = 11},
    {.name = "Clipboardcolor", .index = 0, .kind = kOption, .container = "Frame4",
     .containerIndex = 0, .rect = {90, 180, 900, 255}, .caption = "White", .tabIndex = 12},
    {.name = "Clipboardcolor", .index = 1, .kind = kOption, .container = "Frame4",
     .containerIndex = 0, .rect = {1020, 180, 900, 255}, .caption = "Green", .tabIndex = 13},
    {.name = "Clipboardcolor", .index = 2, .kind = kOption, .container = "Frame4",
     .containerIndex = 0, .rect = {1980, 180, 750, 255}, .caption = "Blue", .tabIndex = 14},
    {.name = "Clipboardcolor", .index = 3, .kind = kOption, .container = "Frame4",
     .containerIndex = 0, .rect = {2760, 180, 870, 255}, .caption = "Yellow", .tabIndex = 15},
    {.name = "Frame4", .index = 1, .kind = kFrame, .container = "Frame2",
     .rect = {1740, 810, 3645, 465}, .tabIndex = 16},
    {.name = "hotcolor", .index = 0, .kind = kOption, .container = "Frame4", .containerIndex = 1,
     .rect = {90, 180, 900, 255}, .caption = "White", .tabIndex = 17},
    {.name = "hotcolor", .index = 1, .kind = kOption, .container = "Frame4", .containerIndex = 1,
     .rect = {1020, 180, 900, 255}, .caption = "Green", .tabIndex = 18},
    {.name = "hotcolor", .index = 2, .kind = kOption, .container = "Frame4", .containerIndex = 1,
     .rect = {1980, 180, 750, 255}, .caption = "Blue", .tabIndex = 19},
    {.name = "hotcolor", .index = 3, .kind = kOption, .container = "Frame4", .containerIndex = 1,
     .rect = {2760, 180, 870, 255}, .caption = "Yellow", .tabIndex = 20},
    {.name = "Frame4", .index = 2, .kind = kFrame, .container = "Frame2",
     .rect = {1740, 1350, 3645, 465}, .tabIndex = 21},
    {.name = "libcolor", .index = 0, .kind = kOption, .container = "Frame4", .containerIndex = 2,
     .rect = {90, 180, 900, 255}, .caption = "White", .tabIndex = 22},
    {.name = "libcolor", .index = 1, .kind = kOption, .container = "Frame4", .containerIndex = 2,
     .rect = {1020, 180, 900, 255}, .caption = "Green", .tabIndex = 23},
    {.name = "libcolor", .index = 2, .kind = kOption, .container = "Frame4", .containerIndex = 2,
     .rect = {1980, 180, 750, 255}, .caption = "Blue", .tabIndex = 24},
    {.name = "libcolor", .index = 3, .kind = kOption, .container = "Frame4", .containerIndex = 2,
     .rect = {2760, 180, 870, 255}, .caption = "Yellow", .tabIndex = 25},

    {.name = "Frame1", .kind = kFrame, .rect = {180, 2940, 2775, 1365},
     .caption = "Activate Kip Window with :-  ", .tabIndex = 26},
    {.name = "keysoption", .index = 0, .kind = kOption, .container = "Frame1",
     .rect = {150, 300, 2535, 255}, .caption = "Shift+Ins", .tabIndex = 27},
    {.name = "keysoption", .index = 1, .kind = kOption, .container = "Frame1",
     .rect = {150, 600, 2535, 255}, .caption = "Ctrl+V", .tabIndex = 28},
    {.name = "keysoption", .index = 2, .kind = kOption, .container = "Frame1",
     .rect = {150, 930, 2535, 255}, .caption = "Either Shift+Ins or Ctrl+V", .tabIndex = 29},

    {.name = "Frame5", .kind = kFrame, .rect = {3120, 2910, 1335, 1395},
     .caption = "Popup help ", .tabIndex = 30},
    {.name = "HelpOption", .index = 0, .kind = kOption, .container = "Frame5",
     .rect = {180, 390, 975, 255}, .caption = "Off", .tabIndex = 31},
    {.name = "HelpOption", .index = 1, .kind = kOption, .container = "Frame5",
     .rect = {180, 840, 975, 255}, .caption = "On", .tabIndex = 32},

    {.name = "Frame7", .kind = kFrame, .rect = {4560, 2910, 1095, 3135}, .tabIndex = 33},
    {.name = "OK", .kind = ControlKind::CommandButton, .container = "Frame7",
     .rect = {60, 150, 975, 2925}, .caption = "OK", .tabIndex = 34},

    {.name = "Frame8", .kind = kFrame, .rect = {180, 4380, 4275, 1035},
     .caption = "Clipboard clearance mode ", .tabIndex = 35},
    {.name = "Clearoption", .index = 0, .kind = kOption, .container = "Frame8",
     .rect = {120, 300, 4035, 255}, .caption = "Clears for each new batch of clips.",
     .tabIndex = 36},
    {.name = "Clearoption", .index = 1, .kind = kOption, .container = "Frame8",
     .rect = {120, 660, 4035, 255}, .caption = "Clears only on Ctrl + 0  (zero)", .tabIndex = 37},

    {.name = "Frame9", .kind = kFrame, .rect = {180, 5490, 4275, 555}, .tabIndex = 38},
    {.name = "boldcheck", .kind = kCheck, .container = "Frame9", .rect = {180, 240, 3795, 195},
     .caption = "Show clip names in bold.", .tabIndex = 39},
};

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run, and callers
// can read it but not change it.
std::span<const ControlSpec> OptionsLayout() { return kLayout; }

}  // namespace kip::options
