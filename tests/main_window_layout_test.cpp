// The main window's controls against the window's inventory: kind, container, rectangle,
// caption, font, colour and tag of every control, and nothing more.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "ui/main/main_window_layout.h"

namespace kip {
namespace {

using platform::ControlKind;
using K = ControlKind;

// One control's expected properties. An index of -1 means a control outside a control array, and a
// containerIndex of -1 means a container outside one. The defaults are font size 8.25, no back
// colour, visible, and no tag.
struct Expected {
  std::string name;
  int index;
  K kind;
  std::string container;  // "" for the window
  int containerIndex;
  platform::TwipRect rect;
  std::string caption;
  double fontSize = 8.25;
  std::optional<platform::Colour> back{};
  bool visible = true;
  std::string tag = "";
};

std::vector<Expected> Inventory() {
  // Colours are in blue-green-red byte order, so 0x00FFFF is yellow and 0x0000FF is red.
  const platform::Colour yellow = 0x00FFFF, aqua = 0xFFFF00, green = 0x00FF00, red = 0x0000FF;
  std::vector<Expected> rows = {
      {"Ctrlframe", 0, K::Frame, "", -1, {60, 90, 3465, 2535}, "Clipboard"},
      {"Frame1", -1, K::Frame, "", -1, {60, 2700, 3465, 3585}, "Library Clips"},
      {"Ctrlframe", 1, K::Frame, "", -1, {3660, 90, 3792, 6195}, "Hot Key Clips"},
      {"Frame2", 0, K::Frame, "", -1, {7590, 90, 1815, 2385}, ""},
      {"Frame3", -1, K::Frame, "", -1, {7620, 2532, 1815, 2955}, ""},
      {"PageList", -1, K::ListBox, "Frame1", -1, {120, 240, 3195, 2985}, "", 8.25, {}, false},
      {"PageName", -1, K::TextBox, "Frame1", -1, {120, 3240, 2205, 285}, "Untitled Group 1"},
      {"Pagebutton", -1, K::CommandButton, "Frame1", -1, {2400, 3240, 915, 285}, "Change"},
      {"HotPagelist", -1, K::ListBox, "Ctrlframe", 1, {120, 240, 3255, 5520}, "", 8.25, {}, false},
      {"Hotpagename", -1, K::TextBox, "Ctrlframe", 1, {150, 5850, 2445, 285}, "Untitled Group 1"},
      {"HotPageChange", -1, K::CommandButton, "Ctrlframe", 1, {2670, 5850, 1005, 285}, "Change"},
      {"Image1", -1, K::PictureBox, "Frame2", 0, {120, 300, 510, 510}, "", 8.25, {}, true, "icon"},
      {"aboutbtn", -1, K::CommandButton, "Frame2", 0, {750, 300, 915, 345}, "About"},
      {"Helpbutton", -1, K::CommandButton, "Frame2", 0, {150, 900, 1515, 315}, "Help"},
      {"Optionbutton", -1, K::CommandButton, "Frame2", 0, {150, 1860, 1515, 315}, "User Options"},
      {"Minimize", -1, K::CommandButton, "Frame3", -1, {120, 210, 1575, 2085}, "Minimize"},
      {"unload", -1, K::CommandButton, "Frame3", -1, {120, 2460, 1575, 320}, "Unload"},
      {"holdfocus", -1, K::PictureBox, "", -1, {6960, 6300, 255, 135}, ""},
      // The program's own: shown only while new copies cannot be stored.
      {"FailureNotice", -1, K::Label, "Frame2", 0, {150, 1275, 1515, 510},
       "New copies are not being saved", 8.25, red, false},
  };
  // Captions exactly as the window has them; "4" and "7" carry no point.
  const char* numbers[9] = {"1.", "2.", "3.", "4", "5.", "6.", "7", "8.", "9."};
  for (int i = 0; i < 9; ++i) {
    // Rows are 240 twips apart starting at 240. So Label1(8) sits at 2160, beside ctrlclips(8) at
    // the same top.
    rows.push_back({"Label1", i, K::Label, "Ctrlframe", 0, {120, 240 * (i + 1), 255, 255},
                    numbers[i], 8.25, yellow});
    rows.push_back({"ctrlclips", i, K::Label, "Ctrlframe", 0, {390, 240 * (i + 1), 2985, 270},
                    "", 8.25, yellow, true, "temp"});
  }
  // Listed by top, not by member: member 7 is the blank line at 252, above member 0. All eight
  // labels are red and start hidden.
  struct Trash {
    int member, top, height;
    const char* caption;
    double size;
  } trash[] = {{7, 252, 192, "", 12},
               {0, 420, 288, "DROP HERE", 12},
               {1, 684, 408, "TO ERASE", 12},
               {2, 1080, 156, "", 12},
               {3, 1224, 300, "Dragging with the left mouse button", 8.25},
               {4, 1440, 300, "moves the clip", 8.25},
               {5, 1728, 300, "Dragging with the right mouse button", 8.25},
               {6, 1980, 444, "copies the clip", 8.25}};
  for (const Trash& t : trash) {
    rows.push_back({"TrashLabel", t.member, K::Label, "Ctrlframe", 0, {120, t.top, 3252, t.height},
                    t.caption, t.size, red, false});
  }
  // Twelve library labels down Frame1, with tops from 240 to 2880.
  for (int i = 0; i < 12; ++i) {
    rows.push_back({"LibClips", i, K::Label, "Frame1", -1, {120, 240 * (i + 1), 3195, 270}, "",
                    8.25, green, true, "lib"});
  }
  // Letter labels by member: member 9 is the "A." of row 1, members 0..8 rows 2..10, the
  // rest rows 11..23; "I" has no point.
  struct Letter {
    int member, row;
    const char* caption;
  } letters[] = {{9, 1, "A."},   {0, 2, "B."},   {1, 3, "C."},   {2, 4, "D."},   {3, 5, "E."},
                 {4, 6, "F."},   {5, 7, "G."},   {6, 8, "H."},   {7, 9, "I"},    {8, 10, "J."},
                 {10, 11, "K."}, {11, 12, "L."}, {12, 13, "M."}, {13, 14, "N."}, {14, 15, "O."},
                 {15, 16, "P."}, {16, 17, "Q."}, {17, 18, "R."}, {18, 19, "S."}, {19, 20, "T."},
                 {20, 21, "U."}, {21, 22, "V."}, {22, 23, "W."}};
  // The top is the row times 240, so "W." in row 23 sits at 5520.
  for (const Letter& l : letters) {
    rows.push_back({"hotkey", l.member, K::Label, "Ctrlframe", 1, {120, l.row * 240, 255, 255},
                    l.caption, 8.25, aqua});
  }
  // One altclips label and one HotCheck per letter, 23 of each, on the same rows as the letters.
  for (int i = 0; i < 23; ++i) {
    rows.push_back({"altclips", i, K::Label, "Ctrlframe", 1, {405, 240 * (i + 1), 2985, 270}, "",
                    8.25, aqua, true, "alt"});
    rows.push_back({"HotCheck", i, K::CheckBox, "Ctrlframe", 1, {3480, 240 * (i + 1), 175, 255},
                    "Check1"});
  }
  return rows;
}

// Each listed control must be found by name and index and have exactly these properties. The seen
// set then turns any control the list lacks into a failure. Every control must use bold MS Sans
// Serif.
TEST(MainWindowLayout, EveryControlAsTheInventorySaysAndNoOther) {
  platform::Form form("Edit");
  form.build(MainWindowLayout());
  const auto expected = Inventory();
  std::set<std::pair<std::string, int>> seen;
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.name + "(" + std::to_string(e.index) + ")");
    const platform::Control* c = form.find(e.name, e.index);
    ASSERT_NE(c, nullptr);
    seen.insert({e.name, e.index});
    EXPECT_EQ(c->kind(), e.kind);
    EXPECT_EQ(c->container() ? c->container()->name() : "", e.container);
    // Only a contained control has a container index to compare; the -1 on window-level rows is
    // never checked.
    if (c->container()) {
      EXPECT_EQ(c->container()->index(), e.containerIndex);
    }
    EXPECT_EQ(c->rect(), e.rect);
    EXPECT_EQ(c->caption(), e.caption);
    EXPECT_EQ(c->font(), (platform::Font{"MS Sans Serif", e.fontSize, true}));
    EXPECT_EQ(c->backColour(), e.back);
    EXPECT_EQ(c->visible(), e.visible);
    EXPECT_EQ(c->tag, e.tag);
  }
  for (const auto& c : form.controls()) {
    EXPECT_TRUE(seen.count({c->name(), c->index()})) << "not in the inventory: " << c->name();
  }
  // The focus holder comes first in the tab order.
  for (const auto& c : form.controls()) {
    // Every control other than the focus holder must have a greater tab index than it.
    if (c->name() != "holdfocus") {
      EXPECT_GT(c->tabIndex, form.control("holdfocus").tabIndex);
    }
  }
}

}  // namespace
}  // namespace kip
