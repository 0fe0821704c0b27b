// The control model every window is built on: twips and pixels, focus, the window's key
// preview, and drag and drop with the source control as the payload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/twips.h"

namespace kip::platform {
namespace {

TEST(Twips, ScaleWithTheMonitorsDotsPerInch) {
  struct Case {
    int twips, dpi, pixels;
  } cases[] = {
      {1440, 96, 96},   {1440, 144, 144}, {1440, 192, 192},  // one inch at 100, 150, 200 %
      {9525, 96, 635},  {9525, 144, 953}, {9525, 192, 1270},  // the main window's width
      {15, 96, 1},      {7, 96, 0},       {8, 96, 1},          // halves round away from zero
      {-300, 96, -20},  {0, 120, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi;
  }
  EXPECT_EQ(PixelsToTwips(96, 96), 1440);
  EXPECT_EQ(PixelsToTwips(1, 144), 10);
  // Zero dots per inch gives 0 twips rather than a division by zero.
  EXPECT_EQ(PixelsToTwips(5, 0), 0);
}

// Logs each observer callback as a string, so tests can compare the order of notifications.
struct Recorder : FormObserver {
  std::vector<std::string> seen;
  void controlChanged(Control& c, Property) override { seen.push_back("changed " + c.name()); }
  void focusMoved(Control* c) override { seen.push_back("focus " + (c ? c->name() : "-")); }
  void dragStarted(Control& c) override { seen.push_back("drag " + c.name()); }
  void pointerChanged(MousePointer) override { seen.push_back("pointer"); }
};

class FormModel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The buttons' rects are relative to the frame that contains them. The box has no container
    // and is placed on the form directly.
    static const ControlSpec layout[] = {
        {.name = "frame", .kind = ControlKind::Frame, .rect = {100, 200, 3000, 3000}},
        {.name = "button", .index = 0, .container = "frame", .rect = {10, 20, 300, 200},
         .caption = "one", .tag = "lib"},
        {.name = "button", .index = 1, .container = "frame", .rect = {10, 240, 300, 200}},
        {.name = "box", .kind = ControlKind::TextBox, .rect = {0, 0, 100, 100}},
    };
    form.build(layout);
    form.setObserver(&recorder);
  }
  Form form{"test"};
  Recorder recorder;
};

TEST_F(FormModel, BuildsFromItsLayoutTableWithContainersAndArrays) {
  Control& b = form.control("button", 0);
  EXPECT_EQ(b.caption(), "one");
  EXPECT_EQ(b.tag, "lib");
  EXPECT_EQ(b.container(), &form.control("frame"));
  // Container offsets are added: 100 + 10 = 110 across and 200 + 20 = 220 down.
  EXPECT_EQ(b.windowRect(), (TwipRect{110, 220, 300, 200}));
  EXPECT_EQ(form.array("button").size(), 2u);
  // Only indexes 0 and 1 exist in the "button" array, so index 2 throws.
  EXPECT_THROW(form.control("button", 2), std::out_of_range);
  // A hidden container hides what it holds.
  form.control("frame").setVisible(false);
  EXPECT_TRUE(b.visible());
  // visible() is the control's own flag, while shown() also needs every container to be visible.
  EXPECT_FALSE(b.shown());
}

TEST_F(FormModel, FocusMovesRaiseLostThenGotAndTellTheBackend) {
  std::vector<std::string> events;
  Control& box = form.control("box");
  Control& b = form.control("button", 1);
  box.onGotFocus = [&] { events.push_back("box got"); };
  box.onLostFocus = [&] { events.push_back("box lost"); };
  b.onGotFocus = [&] { events.push_back("button got"); };
  box.setFocus();
  b.setFocus();
  b.setFocus();  // no change, no events
  // The old control's lost-focus handler runs before the new control's got-focus handler. A
  // repeated setFocus on the focused control raises nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"box got", "box lost", "button got"}));
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"focus box", "focus button"}));
  // A control that is hidden loses the focus.
  b.setVisible(false);
  // Hiding the focused control leaves the form with no focused control at all.
  EXPECT_EQ(form.focused(), nullptr);
}

TEST_F(FormModel, KeyPreviewSeesEveryKeyFirstAndCanSwallowIt) {
  std::vector<std::string> events;
  Control& box = form.control("box");
  box.onKeyDown = [&](int& key, int) { events.push_back("box " + std::to_string(key)); };
  // The form's handler may zero the key, and then the focused control never receives it.
  form.onKeyDown = [&](int& key, int) {
    events.push_back("form " + std::to_string(key));
    if (key == 13) key = 0;
  };
  box.setFocus();
  // keyDown returns the key as the handlers left it, so 0 means it was swallowed.
  EXPECT_EQ(form.keyDown(65, 0), 65);  // no preview yet: only the box sees it
  form.keyPreview = true;
  EXPECT_EQ(form.keyDown(66, 0), 66);
  EXPECT_EQ(form.keyDown(13, 0), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"box 65", "form 66", "box 66", "form 13"}));
}

TEST_F(FormModel, ADropHandsTheSourceToTheTargetOnce) {
  Control& source = form.control("button", 0);
  Control& target = form.control("button", 1);
  Control* got = nullptr;
  int drops = 0;
  target.onDragDrop = [&](Control& s, float, float) {
    got = &s;
    ++drops;
  };
  // A drop with no drag in progress is ignored.
  form.drop(&target, 0, 0);  // no drag: nothing
  form.beginDrag(source);
  EXPECT_EQ(recorder.seen.back(), "drag button");
  form.drop(&target, 5, 5);
  // The first drop ends the drag, so this one reaches no handler.
  form.drop(&target, 5, 5);  // the drag has ended
  EXPECT_EQ(got, &source);
  EXPECT_EQ(drops, 1);
  form.beginDrag(source);
  form.drop(nullptr, 0, 0);  // released elsewhere
  // Dropping on nothing also ends the drag.
  EXPECT_EQ(form.dragSource(), nullptr);
}

TEST_F(FormModel, TextBoxesKeepTheirLimitAndSelection) {
  Control& box = form.control("box");
  box.setMaxLength(5);
  box.setText("abcdefgh");
  // Text longer than the limit is cut to the first five characters.
  EXPECT_EQ(box.text(), "abcde");
  box.setSelection(1, 10);
  // The selection is clamped to the text. Start 1 with length 10 keeps the four characters after
  // "a".
  EXPECT_EQ(box.selectedText(), "bcde");
  box.setMaxLength(0);
  box.setSelection(2, 1);
  box.replaceSelection("XY");
  // With a limit of 0, inserting two characters in place of "c" is allowed, and the text grows to
  // six characters.
  EXPECT_EQ(box.text(), "abXYde");
  // After a replacement the caret sits just past the inserted text (2 + 2 = 4), with nothing
  // selected.
  EXPECT_EQ(box.selStart(), 4);
  EXPECT_EQ(box.selLength(), 0);
}

TEST(FormOptions, SelectingAnOptionClearsTheOthersOfItsContainerOnly) {
  Form form("options");
  static const ControlSpec layout[] = {
      {.name = "rowA", .kind = ControlKind::Frame},
      {.name = "rowB", .kind = ControlKind::Frame},
      {.name = "a", .index = 0, .kind = ControlKind::OptionButton, .container = "rowA"},
      {.name = "a", .index = 1, .kind = ControlKind::OptionButton, .container = "rowA"},
      {.name = "b", .index = 0, .kind = ControlKind::OptionButton, .container = "rowB"},
  };
  form.build(layout);
  form.control("a", 0).setValue(1);
  form.control("b", 0).setValue(1);
  // Selecting a1 clears a0 in rowA but leaves b0 in rowB set.
  form.control("a", 1).setValue(1);
  EXPECT_EQ(form.control("a", 0).value(), 0);
  EXPECT_EQ(form.control("b", 0).value(), 1);
  form.control("a", 0).userSetValue(1);  // the user clicks the other one
  EXPECT_EQ(form.control("a", 1).value(), 0);
}

TEST(FormText, ALimitCountsCharactersAndNeverSplitsOne) {
  Form form("text");
  static const ControlSpec layout[] = {{.name = "box", .kind = ControlKind::TextBox}};
  form.build(layout);
  Control& box = form.control("box");
  box.setMaxLength(3);
  box.setText("abcd");
  EXPECT_EQ(box.text(), "abc");
  box.unicodeText = true;
  box.setText("éé€€");
  // With unicodeText set, the limit counts characters rather than bytes, so three whole characters
  // are kept.
  EXPECT_EQ(box.text(), "éé€");
}

}  // namespace
}  // namespace kip::platform
