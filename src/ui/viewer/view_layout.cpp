/*
 * Holds the viewer window's design as constant tables: one ControlSpec per control and menu entry,
 * with rectangles in twips, plus a table pairing menu items with shortcut text, each handed out as
 * a read-only span. The caller builds entries in table order, so each menu container (editmenu,
 * Size) comes before the entries that name it in .container, and the separator item uses the
 * caption "-".
 */
#include "ui/viewer/view_layout.h"

namespace kip::viewer {

using platform::ControlKind;
using platform::ControlSpec;

namespace {

// Two entries share the name Text1, told apart by index 0 and 1 with the same rectangle covering
// the client width; index 1 starts hidden while index 0 keeps the default visibility. Tab indexes
// run 0 to 6 in table order, and the menu entries carry neither a rectangle nor a tab index.
const ControlSpec kLayout[] = {
    {.name = "holdfocus", .kind = ControlKind::PictureBox, .rect = {3300, 2640, 225, 165},
     .tabIndex = 0},
    {.name = "OKbtn", .kind = ControlKind::CommandButton, .rect = {60, 2850, 1365, 375},
     .caption = "Save", .bold = true, .tabIndex = 1},
    // No wrap: both scroll bars.
    {.name = "Text1", .index = 0, .kind = ControlKind::TextBox, .rect = {0, 0, 6705, 2295},
     .bold = false, .tabIndex = 2},
    {.name = "title", .kind = ControlKind::TextBox, .rect = {990, 2430, 5595, 315},
     .bold = false, .tabIndex = 3},
    {.name = "Label1", .kind = ControlKind::Label, .rect = {60, 2430, 855, 345},
     .caption = "Clip Title", .bold = true, .tabIndex = 4},
    {.name = "cancelbtn", .kind = ControlKind::CommandButton, .rect = {1500, 2850, 1335, 375},
     .caption = "Cancel", .bold = true, .tabIndex = 5},
    // Word wrap: a vertical scroll bar only.
    {.name = "Text1", .index = 1, .kind = ControlKind::TextBox, .rect = {0, 0, 6705, 2295},
     .bold = false, .visible = false, .tabIndex = 6},

    {.name = "editmenu", .kind = ControlKind::Menu, .caption = "&Edit"},
    {.name = "Cut", .kind = ControlKind::Menu, .container = "editmenu", .caption = "Cut"},
    {.name = "Copy", .kind = ControlKind::Menu, .container = "editmenu", .caption = "Copy"},
    {.name = "Delete", .kind = ControlKind::Menu, .container = "editmenu", .caption = "Delete"},
    {.name = "l1", .kind = ControlKind::Menu, .container = "editmenu", .caption = "-"},
    {.name = "wordwrap", .kind = ControlKind::Menu, .container = "editmenu",
     .caption = "Wordwrap"},
    {.name = "Size", .kind = ControlKind::Menu, .caption = "Size"},
    {.name = "Default", .kind = ControlKind::Menu, .container = "Size", .caption = "Default"},
    {.name = "Wide", .kind = ControlKind::Menu, .container = "Size", .caption = "Wide"},
};

// Each item string matches a .name in kLayout, not a caption, so renaming a menu entry there needs
// the same change here.
const MenuShortcut kShortcuts[] = {
    {"Cut", "Ctrl+X"}, {"Copy", "Ctrl+C"}, {"Delete", "Del"}, {"wordwrap", "Ctrl+W"}};

}  // namespace

// Both spans view static arrays, so they stay valid for the whole run of the program.
std::span<const ControlSpec> ViewLayout() { return kLayout; }
std::span<const MenuShortcut> ViewShortcuts() { return kShortcuts; }

}  // namespace kip::viewer
