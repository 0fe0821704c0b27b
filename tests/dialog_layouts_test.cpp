// Every control of the viewer, the options dialog and the small dialogs at its designed
// place, with its text, font and tab order.
#include <gtest/gtest.h>

#include "support/program_windows_fixture.h"
#include "ui/dialogs/about.h"
#include "ui/dialogs/dialogs.h"
#include "ui/dialogs/warn.h"
#include "ui/dialogs/welcome.h"
#include "ui/options/options.h"
#include "ui/options/options_layout.h"
#include "ui/viewer/view.h"
#include "ui/viewer/view_layout.h"

namespace kip {
namespace {

using platform::ControlKind;
using platform::TwipRect;

// One expected control. Name and index pick it out, with -1 for a control outside an array, as
// form.find receives it. rect is in twips, size and bold describe its font, and container, when
// given, names the frame it must sit in.
struct Expect {
  const char* name;
  int index;
  ControlKind kind;
  const char* text;  // nullptr: not checked
  TwipRect rect;     // relative to the container
  double size;
  bool bold;
  const char* container = nullptr;
};

// Each row's control must exist and match kind, rect, font size and boldness, and it must use MS
// Sans Serif. The caption and container are checked only when the row gives them. ASSERT_NE
// returns from CheckLayout, so a missing control stops the rows after it.
void CheckLayout(const platform::Form& form, std::initializer_list<Expect> rows) {
  for (const Expect& e : rows) {
    SCOPED_TRACE(std::string(e.name) + "(" + std::to_string(e.index) + ")");
    const platform::Control* c = form.find(e.name, e.index);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind(), e.kind);
    if (e.text) {
      EXPECT_EQ(c->caption(), e.text);
    }
    EXPECT_EQ(c->rect(), e.rect);
    EXPECT_EQ(c->font().size, e.size);
    EXPECT_EQ(c->font().bold, e.bold);
    EXPECT_EQ(c->font().name, "MS Sans Serif");
    if (e.container) {
      ASSERT_NE(c->container(), nullptr);
      EXPECT_EQ(c->container()->name(), e.container);
    }
  }
}

// The controls that take the focus, in tab order.
std::vector<std::string> TabOrder(const platform::Form& form) {
  // Only tab stops count, and menu items are left out. stable_sort keeps form order among equal
  // tabIndex values, so ties never reorder the result.
  std::vector<const platform::Control*> stops;
  for (const auto& c : form.controls())
    if (c->tabStop && c->kind() != ControlKind::Menu) stops.push_back(c.get());
  std::stable_sort(stops.begin(), stops.end(),
                   [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
  std::vector<std::string> names;
  // Array members are named with their index, as in Text1(0), to match the expected lists.
  for (auto* c : stops)
    names.push_back(c->name() + (c->index() >= 0 ? "(" + std::to_string(c->index()) + ")" : ""));
  return names;
}

class DialogLayouts : public test::ProgramWindowsTest {};

TEST_F(DialogLayouts, Viewer) {
  // View takes a Dialogs built on the same context as the edit window.
  kip::Dialogs dialogs(edit().context());
  View view(edit().context(), dialogs);
  const auto& f = view.form();
  CheckLayout(f, {
      {"holdfocus", -1, ControlKind::PictureBox, nullptr, {3300, 2640, 225, 165}, 8.25, true},
      {"OKbtn", -1, ControlKind::CommandButton, "Save", {60, 2850, 1365, 375}, 8.25, true},
      {"Text1", 0, ControlKind::TextBox, "", {0, 0, 6705, 2295}, 8.25, false},
      {"title", -1, ControlKind::TextBox, "", {990, 2430, 5595, 315}, 8.25, false},
      {"Label1", -1, ControlKind::Label, "Clip Title", {60, 2430, 855, 345}, 8.25, true},
      {"cancelbtn", -1, ControlKind::CommandButton, "Cancel", {1500, 2850, 1335, 375}, 8.25, true},
      {"Text1", 1, ControlKind::TextBox, "", {0, 0, 6705, 2295}, 8.25, false},
  });
  // The two Text1 boxes are not adjacent in tab order, because title and cancelbtn come between
  // them.
  EXPECT_EQ(TabOrder(f), (std::vector<std::string>{"holdfocus", "OKbtn", "Text1(0)", "title",
                                                   "cancelbtn", "Text1(1)"}));
  EXPECT_EQ(f.control("title").maxLength(), 50);
  // Each name is looked up without an index and with indices 0 and 1. Lookups that find nothing
  // return nullptr and are skipped, so the single title box and both Text1 boxes must all take
  // Unicode text.
  for (const char* box : {"title", "Text1"})
    for (auto* c : {f.find(box), f.find(box, 0), f.find(box, 1)})
      if (c) {
        EXPECT_TRUE(c->unicodeText) << box;
      }
  EXPECT_TRUE(f.control("Text1", 0).horizontalScrollBar);
  EXPECT_TRUE(f.control("Text1", 0).verticalScrollBar);
  EXPECT_FALSE(f.control("Text1", 1).horizontalScrollBar);
  EXPECT_TRUE(f.control("Text1", 1).verticalScrollBar);
  EXPECT_TRUE(f.keyPreview);

  // Menu items are listed in form order. An item with a container is indented two spaces, a
  // shortcut follows its caption after one space, and "-" appears as a caption of its own.
  std::vector<std::string> menus;
  for (const auto& c : f.controls())
    if (c->kind() == ControlKind::Menu)
      menus.push_back((c->container() ? "  " : "") + c->caption() +
                      (c->shortcut.empty() ? "" : " " + c->shortcut));
  EXPECT_EQ(menus, (std::vector<std::string>{"&Edit", "  Cut Ctrl+X", "  Copy Ctrl+C",
                                            "  Delete Del", "  -", "  Wordwrap Ctrl+W", "Size",
                                            "  Default", "  Wide"}));
}

TEST_F(DialogLayouts, OptionsDialog) {
  Options options(edit().context());
  const auto& f = options.form();
  constexpr auto F = ControlKind::Frame;
  constexpr auto O = ControlKind::OptionButton;
  constexpr auto C = ControlKind::CheckBox;
  // Frame6(1) sits left of Frame6(0), so array index order need not follow position.
  CheckLayout(f, {
      {"Frame6", 1, F, "", {180, 60, 625, 735}, 8.25, true},
      {"Frame6", 0, F, "", {5020, 60, 625, 735}, 8.25, true},
      {"Frame3", -1, F, "", {900, 60, 4035, 735}, 8.25, true},
      {"ShowIconcheck", -1, C, "Show in taskbar when minimized", {180, 240, 3645, 315}, 8.25, true, "Frame3"},
      {"Frame2", -1, F, "Colors", {180, 870, 5475, 1995}, 8.25, true},
      {"Frame4", 0, F, "", {1740, 270, 3675, 465}, 8.25, true, "Frame2"},
      {"Frame4", 1, F, "", {1740, 810, 3645, 465}, 8.25, true, "Frame2"},
      {"Frame4", 2, F, "", {1740, 1350, 3645, 465}, 8.25, true, "Frame2"},
      {"Frame1", -1, F, "Activate Kip Window with :-  ", {180, 2940, 2775, 1365}, 8.25, true},
      {"Frame5", -1, F, "Popup help ", {3120, 2910, 1335, 1395}, 8.25, true},
      {"HelpOption", 0, O, "Off", {180, 390, 975, 255}, 8.25, true, "Frame5"},
      {"HelpOption", 1, O, "On", {180, 840, 975, 255}, 8.25, true, "Frame5"},
      {"Frame7", -1, F, "", {4560, 2910, 1095, 3135}, 8.25, true},
      {"OK", -1, ControlKind::CommandButton, "OK", {60, 150, 975, 2925}, 8.25, true, "Frame7"},
      {"Frame8", -1, F, "Clipboard clearance mode ", {180, 4380, 4275, 1035}, 8.25, true},
      {"Frame9", -1, F, "", {180, 5490, 4275, 555}, 8.25, true},
      {"boldcheck", -1, C, "Show clip names in bold.", {180, 240, 3795, 195}, 8.25, true, "Frame9"},
      {"holdfocus", -1, ControlKind::PictureBox, nullptr, {4500, 2340, 105, 195}, 8.25, true},
  });
  // The colour grid has three rows whose labels sit 540 twips apart (450, 990, 1530). Each row has
  // a borderless Frame4 holding four option buttons from the array named in options::kColourRows,
  // all at top 180 inside that frame.
  const char* rowLabels[3] = {"Clipboard Clips", "Hot Key Clips", "Library Clips"};
  const int rowTops[3] = {450, 990, 1530};
  const char* colours[4] = {"White", "Green", "Blue", "Yellow"};
  const int lefts[4] = {90, 1020, 1980, 2760};
  for (int row = 0; row < 3; ++row) {
    const auto& label = f.control("Label1", row);
    EXPECT_EQ(label.caption(), rowLabels[row]);
    EXPECT_EQ(label.rect().left, 180);
    EXPECT_EQ(label.rect().top, rowTops[row]);
    EXPECT_TRUE(f.control("Frame4", row).borderless);
    for (int i = 0; i < 4; ++i) {
      // Each option must belong to its own row's Frame4, compared by address rather than by name.
      const auto& o = f.control(options::kColourRows[row], i);
      EXPECT_EQ(o.caption(), colours[i]);
      EXPECT_EQ(o.rect().left, lefts[i]);
      EXPECT_EQ(o.rect().top, 180);
      EXPECT_EQ(o.container(), &f.control("Frame4", row));
    }
  }
  // Only caption, left and top are checked for these buttons; their size and font are not.
  const char* keys[3] = {"Shift+Ins", "Ctrl+V", "Either Shift+Ins or Ctrl+V"};
  const int keyTops[3] = {300, 600, 930};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.control("keysoption", i).caption(), keys[i]);
    EXPECT_EQ(f.control("keysoption", i).rect().left, 150);
    EXPECT_EQ(f.control("keysoption", i).rect().top, keyTops[i]);
  }
  // The two clearance modes are index 0, which clears per batch, and index 1, which clears only on
  // Ctrl+0.
  EXPECT_EQ(f.control("Clearoption", 0).caption(), "Clears for each new batch of clips.");
  EXPECT_EQ(f.control("Clearoption", 0).rect().top, 300);
  EXPECT_EQ(f.control("Clearoption", 1).caption(), "Clears only on Ctrl + 0  (zero)");
  EXPECT_EQ(f.control("Clearoption", 1).rect().top, 660);
  // Only the first tab stop is checked here, unlike the viewer's full order.
  EXPECT_EQ(TabOrder(f).front(), "holdfocus");
  EXPECT_TRUE(f.keyPreview);
}

TEST_F(DialogLayouts, WelcomeWarningAndAbout) {
  constexpr auto L = ControlKind::Label;
  Welcome welcome(edit().context());
  CheckLayout(welcome.form(), {
      {"Image1", -1, ControlKind::PictureBox, nullptr, {120, 360, 480, 480}, 8.25, true},
      {"Label1", -1, L, "Welcome to Kipstash", {660, 360, 5955, 555}, 24, true},
      {"Label2", 0, L, "To use as a multiple clipboard :-", {120, 1140, 3735, 255}, 8.25, true},
      {"Label3", 0, L, "Cut or copy in the normal way either from the keyboard or by using the "
                       "edit menu of your application up to nine times.", {120, 1560, 6315, 435}, 8.25, false},
      {"Label3", 1, L, "Paste your clips using the hotkeys Ctrl+1 to Ctrl+9  -  Ctrl+1 pastes the "
                       "first clip  -  Ctrl+2 the second Etc.", {120, 2040, 6315, 495}, 8.25, false},
      {"Label2", 1, L, "To use as a clippings library :-", {120, 2700, 3735, 255}, 8.25, true},
      {"Label3", 2, L, nullptr, {120, 3120, 6315, 435}, 8.25, false},
      {"Label4", -1, L, "Activate the Kipstash window where you will find further online help.  "
                        "The Kipstash  window is activated with the hotkeys Ctrl+V or Shift+Ins or "
                        "by clicking on the desktop with the mousepointer against the edge of the "
                        "screen.", {120, 3660, 6315, 735}, 8.25, false},
      {"Check1", -1, ControlKind::CheckBox, "Do not show this screen on future startups.",
       {120, 4560, 4755, 315}, 8.25, true},
      {"OK", -1, ControlKind::CommandButton, "OK", {5220, 4500, 1215, 435}, 8.25, true},
  });
  // Label3(2)'s caption is left unchecked in the table. Here it is only required to differ from
  // Label3(0) and to contain "library".
  const std::string library = welcome.form().control("Label3", 2).caption();
  EXPECT_NE(library, welcome.form().control("Label3", 0).caption());
  EXPECT_NE(library.find("library"), std::string::npos);
  // This requires that no label or picture box be a tab stop, leaving only OK and then Check1.
  EXPECT_EQ(TabOrder(welcome.form()), (std::vector<std::string>{"OK", "Check1"}));

  Warn warn(edit().context());
  CheckLayout(warn.form(), {
      {"Label1", -1, L, "Warning", {120, 120, 2535, 345}, 12, true},
      {"Label2", -1, L, "This  clip  contains  multiple data formats.  If you edit the text and  "
                        "re-save,  then  the other  data  formats  will  be lost.",
       {90, 660, 2565, 1125}, 8.25, true},
      {"Command1", -1, ControlKind::CommandButton, "OK", {630, 1920, 1485, 375}, 8.25, true},
  });
  // Only the heading is centred, and the body label must wrap within its 2565-twip width.
  EXPECT_EQ(warn.form().control("Label1").alignment, platform::Alignment::Centre);
  EXPECT_TRUE(warn.form().control("Label2").wordWrap);
  EXPECT_EQ(TabOrder(warn.form()), (std::vector<std::string>{"Command1"}));

  About about(edit().context());
  CheckLayout(about.form(), {
      {"Image1", -1, ControlKind::PictureBox, nullptr, {120, 120, 480, 480}, 8.25, true},
      {"Label1", -1, L, "Kipstash", {780, 60, 2235, 495}, 13.5, true},
      {"Label2", -1, L, "Version 2.11", {870, 420, 2115, 195}, 8.25, true},
      {"OK", -1, ControlKind::CommandButton, "OK", {120, 3420, 1455, 435}, 8.25, true},
  });
  EXPECT_EQ(TabOrder(about.form()), (std::vector<std::string>{"OK"}));
  // The about box must preview keys before its controls, as the viewer and the options dialog do.
  EXPECT_TRUE(about.form().keyPreview);
}

}  // namespace
}  // namespace kip
