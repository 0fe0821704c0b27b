// The viewer: what it shows of each kind of clip, how it saves, and how it behaves as a
// window (keys, menus, word wrap, size, placement, pastes while it is open).
#include <gtest/gtest.h>

#include "core/settings_file.h"
#include "platform/sim/sim_code_page.h"
#include "platform/utf8.h"
#include "store/clip_file.h"
#include "support/program_windows_fixture.h"
#include "ui/viewer/view.h"

namespace kip {
namespace {

using test::Bytes;
using test::Key;
using test::RightClick;

// The fixture opens the viewer with a right-click on a clip button and saves with OKbtn. Tests
// write hotkey slot files as raw bytes built with Bytes and read them back, so a test can compare
// exactly what a save wrote.
class Viewer : public test::ProgramWindowsTest {
 protected:
  // Opens the viewer on hotkey slot `slot` of the current group.
  void openHot(int slot) { RightClick(control("altclips", slot)); }
  // Like openHot, but for a slot of the current library group.
  void openLib(int slot) { RightClick(control("LibClips", slot)); }
  void save() { test::Click(view("OKbtn")); }
  // A hotkey slot of the current group holding the text-only clip "clip <title>".
  void putHot(int slot, const std::string& title) {
    // putHotClip sets the slot up. The write after it replaces the slot's file with a known
    // text-only clip, so later byte comparisons have a fixed starting point.
    putHotClip(slot, title);
    folder.write(hotFile(slot), TextOnly("clip " + title));
  }
  void append(platform::Control& box, const std::string& typed) {
    // Puts the caret after the last character with nothing selected, so typing adds to the text
    // instead of replacing a selection.
    box.userSetSelection(static_cast<int>(box.text().size()), 0);
    type(box, typed);
  }
  std::string clipOf(int slot) { return folder.read(hotFile(slot)); }
  // Text-only clip layout: two 32-bit -1 fields, the text's byte length, then the bytes with no
  // terminating zero. For example, "abc" is written as -1, -1, 3, "abc".
  static std::string TextOnly(const std::string& text) {
    return Bytes().i32(-1).i32(-1).i32(static_cast<std::int32_t>(text.size())).text(text).str();
  }
  // Counts modal windows whose form is named "warn". Every modal is closed, so no test blocks on
  // one; the test resets the count itself.
  int warnings = 0;
  void countWarnings() {
    onModal([this](platform::sim::SimWindow& w) {
      if (w.attachedForm()->name() == "warn") ++warnings;
      w.close();
    });
  }
};

TEST_F(Viewer, OpensALibraryClipOfItsGroupWithTheTitleTrimmedAndFocused) {
  // Library page 3 is chosen first. LoadLibGroup and libGroupChanged must follow so the buttons
  // and titles belong to that group before slot 7's title is set.
  state().options.LibPage = 3;
  LoadLibGroup(state(), sim.files);
  edit().libGroupChanged();
  state().LibTitles[7].setTitle("Letter head");
  // The library file name joins page and slot: page 3, slot 7 gives Kiplib3.7.
  folder.write("Kiplib3.7", TextOnly("Dear Sir"));
  openLib(7);
  // PasteIntoViewer is 1 while the viewer is open; closing it sets the value back to 0, as the
  // placement test checks.
  ASSERT_EQ(state().PasteIntoViewer, 1);
  EXPECT_EQ(view("title").text(), "Letter head");
  EXPECT_EQ(text().text(), "Dear Sir");
  EXPECT_TRUE(view("title").hasFocus());
  // The whole title is selected ("Letter head" is 11 characters), so typing replaces it.
  EXPECT_EQ(view("title").selLength(), 11);
  EXPECT_EQ(viewer().mousePointer(), platform::MousePointer::Default);
  EXPECT_EQ(sim.desktop.madeTopmost().back(), viewerWindow().handle());
}

TEST_F(Viewer, ATitleEndsAtAZeroByteShouldOneHaveSlippedIn) {
  putHot(0, "x");
  // A 7-byte title whose last byte is zero; only the six bytes before the zero are shown.
  state().HotTitles[0].Title = store::FixedTitle(std::string("copied\0", 7));
  openHot(0);
  EXPECT_EQ(view("title").text(), "copied");
}

TEST_F(Viewer, ShowsEachKindOfClipFileAsItsContentAllows) {
  const auto rtf = sim.clipboard.registerFormat("Rich Text Format");
  // Builds the multi-format layout: -1, the entry count, then for each entry its format number, a
  // zero field, the data length and the data.
  auto multi = [](std::initializer_list<std::pair<int, std::string>> entries) {
    Bytes b;
    b.i32(-1).i32(static_cast<std::int32_t>(entries.size()));
    for (const auto& [format, data] : entries)
      b.i32(format).i32(0).i32(static_cast<std::int32_t>(data.size())).text(data);
    return b.str();
  };
  const std::string nul("\0", 1);
  const struct {
    const char* what;
    std::string file;  // empty: no file
    std::string title;
    std::string text;
    // editable: whether both text boxes are enabled. warns: whether exactly one "warn" modal
    // shows; of the rows, only the registered-format and legacy ones set it.
    bool editable;
    bool warns;
  } cases[] = {
      {"missing file", "", "Untitled", "", true, false},
      {"text, OEM text and locale", multi({{1, "Hi" + nul}, {7, "Hi" + nul}, {16, "abcd"}}),
       "Slot", "Hi", true, false},
      // Unicode text is taken first: it holds every character.
      {"unicode and plain text", multi({{13, std::string("H\0\xE9\0\xAC\x20\0\0", 8)}, {1, "H?" + nul}}),
       "Slot", "Hé€", true, false},
      {"a registered format as well", multi({{static_cast<int>(rtf), "{\\rtf1}"}, {1, "Hi" + nul}}),
       "Slot", "Hi", true, true},
      // A console program's copy: its text, converted as the system converts OEM text.
      {"OEM text only", multi({{7, "Hi" + nul}, {16, "abcd"}}), "Slot", "Hi", true, false},
      {"no text at all", multi({{8, "dib"}}), "Slot", "Non Text Clip", false, false},
      {"text-only file", TextOnly("line 1\r\nline 2"), "Slot", "line 1\r\nline 2", true, false},
      {"legacy layout", Bytes().i32(2).i32(8).i32(3).text("dib").i32(1).i32(3).text("Yo" + nul).str(),
       "Slot", "Yo", true, true},
      {"damaged after the text",
       Bytes().i32(-1).i32(2).i32(1).i32(0).i32(3).text("Hi" + nul).i32(8).i32(0).i32(999).str(),
       "Slot", "Insufficient Memory to show this clip.", false, false},
      {"damaged inside the text", Bytes().i32(-1).i32(1).i32(1).i32(0).i32(50).text("Hi").str(),
       "Slot", "Non Text Clip", false, false},
  };
  // One handler serves every case; warnings is reset to 0 before each opening.
  countWarnings();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    putHot(4, "Slot");
    // The missing-file case still gets a slot title from putHot, then loses the file, so the
    // viewer falls back to "Untitled" and an empty box.
    if (c.file.empty())
      sim.files.remove(folder / hotFile(4));
    else
      folder.write(hotFile(4), c.file);
    warnings = 0;
    openHot(4);
    EXPECT_EQ(view("title").text(), c.title);
    // Both boxes, Text1 0 and 1, must hold the same text and enabled state, since word wrap
    // decides which one is visible.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(view("Text1", i).text(), c.text);
      EXPECT_EQ(view("Text1", i).enabled(), c.editable);
    }
    // Focus moves into the text box, away to the title, and back, so a warning shown on focus is
    // counted at most once per opening.
    if (c.editable) {
      text().setFocus();  // the first time only
      view("title").setFocus();
      text().setFocus();
    }
    EXPECT_EQ(warnings, c.warns ? 1 : 0);
    test::Click(view("cancelbtn"));
    // ASSERT stops the loop if a viewer stays open, since every later case would then open onto
    // the wrong window.
    ASSERT_EQ(showing("view"), nullptr);
  }
}

TEST_F(Viewer, SavesTheTextOnlyWhenItChangedAndAlwaysTheTitle) {
  // Two entries: format 1 holding "ab" with its terminator, and format 8 holding "dib".
  const std::string original = Bytes().i32(-1).i32(2).i32(1).i32(0).i32(3).text(std::string("ab\0", 3))
                                   .i32(8).i32(0).i32(3).text("dib").str();
  putHot(2, "Old");
  folder.write(hotFile(2), original);
  countWarnings();
  openHot(2);
  type(view("title"), "New");
  save();
  EXPECT_EQ(showing("view"), nullptr);
  // Only the title changed, so the file keeps every byte, including the format 8 entry.
  EXPECT_EQ(state().EditTextChanged, 0);
  EXPECT_EQ(clipOf(2), original);  // its picture kept
  EXPECT_EQ(hotTitle(2), "New");
  EXPECT_EQ(control("altclips", 2).caption().substr(0, 3), "New");

  // A character typed and taken back by hand is no change either.
  openHot(2);
  append(text(), "c");
  // The box is set back to its opening text. The comparison is with what was shown on opening, not
  // with whether the user edited.
  text().userSetText("ab");
  save();
  EXPECT_EQ(state().EditTextChanged, 0);
  EXPECT_EQ(clipOf(2), original);

  openHot(2);
  append(text(), "c");
  save();
  // After a real edit the file is rewritten as text only: the format 8 entry is gone and "abc" has
  // no terminator.
  EXPECT_EQ(state().EditTextChanged, 1);
  EXPECT_EQ(clipOf(2), TextOnly("abc"));
}

TEST_F(Viewer, AnEmptySlotIsTheWayToTypeANewClip) {
  // Slot 9 was never set up: it opens as "Untitled" with an empty box, and saving creates its
  // first file.
  openHot(9);
  EXPECT_EQ(view("title").text(), "Untitled");
  type(text(), "Kind regards,\r\nAnn");
  type(view("title"), "Signature");
  save();
  EXPECT_EQ(hotTitle(9), "Signature");
  EXPECT_EQ(clipOf(9), TextOnly("Kind regards,\r\nAnn"));
}

TEST_F(Viewer, ABlankTitleIsRefusedAndEnterInTheTitleOrEscSaves) {
  putHot(1, "Keep");
  openHot(1);
  // A title of spaces is trimmed to nothing and counts as blank.
  type(view("title"), "   ");
  const int beeps = sim.desktop.beeps();
  save();
  // The refusal beeps once and shows its message in the title box itself, keeping the old title.
  EXPECT_EQ(sim.desktop.beeps(), beeps + 1);
  EXPECT_EQ(view("title").text(), "A title is required.");
  EXPECT_TRUE(view("title").hasFocus());
  EXPECT_EQ(view("title").selLength(), 20);  // typing replaces the message
  EXPECT_EQ(hotTitle(1), "Keep");

  // Enter in a text box is a line break; in the title it saves.
  type(view("title"), "Via Enter");
  text().setFocus();
  // keyPress hands 13 back unchanged, so the focused text box gets its line break and the viewer
  // stays open.
  EXPECT_EQ(viewer().keyPress(13), 13);
  ASSERT_NE(showing("view"), nullptr);
  view("title").setFocus();
  Key(viewer(), 13);
  EXPECT_EQ(showing("view"), nullptr);
  EXPECT_EQ(hotTitle(1), "Via Enter");

  openHot(1);
  type(view("title"), "Via Esc");
  text().setFocus();
  // Esc saves even with focus in the text box.
  Key(viewer(), 27);
  EXPECT_EQ(showing("view"), nullptr);
  EXPECT_EQ(hotTitle(1), "Via Esc");
}

TEST_F(Viewer, CancelAndTheCloseBoxSaveNothingButThePlacement) {
  putHot(0, "Same");
  for (bool closeBox : {false, true}) {
    openHot(0);
    type(view("title"), "Changed");
    // The left edge differs between passes (1500, then 1501), so the second pass proves the
    // placement was written again.
    viewerWindow().move(1500 + closeBox, 2000);
    viewerWindow().dragBorderTo(5000, 4500);
    if (closeBox)
      viewerWindow().clickCloseBox();
    else
      test::Click(view("cancelbtn"));
    EXPECT_EQ(showing("view"), nullptr);
    // Closing by either route sets PasteIntoViewer back to 0.
    EXPECT_EQ(state().PasteIntoViewer, 0);
    EXPECT_EQ(hotTitle(0), "Same");
    ViewerRecord stored;
    OptionsRecord options;
    // DecodeSettings fills both records from the settings file; only the viewer's is checked.
    DecodeSettings(folder.read("DivUrizs.ini"), options, stored);
    EXPECT_EQ(stored.ViewLeft, 1500 + closeBox);
    EXPECT_EQ(stored.ViewTop, 2000);
    EXPECT_EQ(stored.ViewWidth, 5000);
    EXPECT_EQ(stored.ViewHeight, 4500);
  }
  // Reopening uses the placement stored by the last pass, the close-box one, so left is 1501.
  openHot(0);
  EXPECT_EQ(viewerWindow().leftTwips(), 1501);
  EXPECT_EQ(viewerWindow().topTwips(), 2000);
  EXPECT_EQ(viewerWindow().outerWidthTwips(), 5000);
}

TEST_F(Viewer, KeepsItsMinimumSizeAndLaysOutOnEveryResize) {
  openHot(0);
  const struct {
    int w, h, expectW, expectH;
  } cases[] = {{2000, 2000, 3045, 3900}, {8000, 6000, 8000, 6000}, {3000, 9000, 3045, 9000}};
  for (const auto& c : cases) {
    viewerWindow().dragBorderTo(c.w, c.h);
    EXPECT_EQ(viewerWindow().outerWidthTwips(), c.expectW);
    EXPECT_EQ(viewerWindow().outerHeightTwips(), c.expectH);
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(view("Text1", i).rect(), (platform::TwipRect{0, 0, c.expectW - 120, c.expectH - 1605}));
    // The title box ends 60 twips inside the client area (the frame takes 120).
    EXPECT_EQ(view("title").rect(), (platform::TwipRect{990, c.expectH - 1470, c.expectW - 1170, 315}));
    EXPECT_EQ(view("Label1").rect().top, c.expectH - 1470);
    // Both buttons keep a fixed size and sit 1050 twips above the bottom edge, whatever the window
    // size.
    EXPECT_EQ(view("OKbtn").rect(), (platform::TwipRect{60, c.expectH - 1050, 1365, 375}));
    EXPECT_EQ(view("cancelbtn").rect(), (platform::TwipRect{1500, c.expectH - 1050, 1335, 375}));
    EXPECT_EQ(view("holdfocus").rect().top, c.expectH - 250);
  }
}

TEST_F(Viewer, SizeMenuPlacesItOverTheMainWindow) {
  window().move(300, 450);
  const int mw = window().outerWidthTwips(), mh = window().outerHeightTwips();
  openHot(0);
  // Default keeps the main window's top and height and covers it from 4900 twips in to its right
  // edge.
  test::Click(view("Default"));
  EXPECT_EQ(viewerWindow().leftTwips(), 300 + 4900);
  EXPECT_EQ(viewerWindow().topTwips(), 450);
  EXPECT_EQ(viewerWindow().outerWidthTwips(), mw - 4900);
  EXPECT_EQ(viewerWindow().outerHeightTwips(), mh);
  // Wide spans the main window less 120 twips on each side, is 3900 twips high and is centred
  // vertically. If mh were 6000, top would be 450 + 1050.
  test::Click(view("Wide"));
  EXPECT_EQ(viewerWindow().leftTwips(), 300 + 120);
  EXPECT_EQ(viewerWindow().outerWidthTwips(), mw - 240);
  EXPECT_EQ(viewerWindow().outerHeightTwips(), 3900);
  EXPECT_EQ(viewerWindow().topTwips(), 450 + (mh - 3900) / 2);
}

// At 175 % and 200 % a pixel is no whole number of twips (8.57, 7.5): the main window's place
// comes from its own twips, not from its pixels times the screen's rounded twips per pixel.
// The main window lies on whole pixels at each scaling (its left and top are multiples of 60).
TEST_F(Viewer, SizeMenuPlacesItOverTheMainWindowAtEveryScaling) {
  openHot(0);
  // The viewer stays open across the three scalings. Each round moves the main window and clicks
  // both menu items again.
  for (const int dpi : {96, 168, 192}) {
    SCOPED_TRACE(std::to_string(dpi) + " dpi");
    // 168 and 192 dpi are the 175 % and 200 % scalings named above.
    sim.desktop.setScreen(2560, 1440, dpi);
    window().move(1200, 720);
    const int mw = window().outerWidthTwips(), mh = window().outerHeightTwips();
    test::Click(view("Default"));
    EXPECT_EQ(viewerWindow().leftTwips(), 1200 + 4900);
    EXPECT_EQ(viewerWindow().topTwips(), 720);
    EXPECT_EQ(viewerWindow().outerWidthTwips(), mw - 4900);
    EXPECT_EQ(viewerWindow().outerHeightTwips(), mh);
    test::Click(view("Wide"));
    EXPECT_EQ(viewerWindow().leftTwips(), 1200 + 120);
    EXPECT_EQ(viewerWindow().outerWidthTwips(), mw - 240);
    EXPECT_EQ(viewerWindow().topTwips(), 720 + (mh - 3900) / 2);
  }
}

TEST_F(Viewer, WordWrapKeepsTheTypedTextForTheRunButNotAfterARestart) {
  putHot(3, "Wrap");
  openHot(3);
  type(text(), "typed ");
  // Switching boxes carries the typed text over: the visible box becomes Text1 1 with "typed clip
  // Wrap".
  test::Click(view("wordwrap"));
  EXPECT_EQ(state().ViewTextIndex, 1);
  EXPECT_TRUE(view("Text1", 1).visible());
  EXPECT_FALSE(view("Text1", 0).visible());
  EXPECT_EQ(view("wordwrap").value(), 1);
  EXPECT_EQ(view("Text1", 1).text(), "typed clip Wrap");
  save();
  // Saving takes the text from the visible box.
  EXPECT_EQ(clipOf(3), TextOnly("typed clip Wrap"));

  openHot(3);
  EXPECT_TRUE(view("Text1", 1).visible());
  EXPECT_EQ(view("wordwrap").value(), 1);
  test::Click(view("cancelbtn"));
  // ViewTextIndex returns to 0 after a restart, because the choice is not stored.
  startProgram();
  EXPECT_EQ(state().ViewTextIndex, 0);
}

TEST_F(Viewer, EditMenuActsOnTheSelectionOfTheVisibleBox) {
  putHot(5, "Menu");
  openHot(5);  // text "clip Menu"
  test::Click(view("editmenu"));
  // With no selection, Cut, Copy and Delete are disabled; word wrap stays enabled.
  for (const char* item : {"Cut", "Copy", "Delete"}) EXPECT_FALSE(view(item).enabled()) << item;
  EXPECT_TRUE(view("wordwrap").enabled());
  EXPECT_EQ(view("Cut").shortcut, "Ctrl+X");

  // userSetSelection takes a start and a length: (0, 5) selects "clip ".
  text().userSetSelection(0, 5);
  test::Click(view("editmenu"));
  for (const char* item : {"Cut", "Copy", "Delete"}) EXPECT_TRUE(view(item).enabled()) << item;
  test::Click(view("Copy"));
  EXPECT_EQ(sim.clipboard.getText(), "clip ");
  test::Click(view("Delete"));
  EXPECT_EQ(text().text(), "Menu");
  EXPECT_EQ(sim.clipboard.getText(), "clip ");  // Delete leaves the clipboard alone
  text().userSetSelection(0, 2);
  test::Click(view("Cut"));
  EXPECT_EQ(text().text(), "nu");
  EXPECT_EQ(sim.clipboard.getText(), "Me");
  // Del with nothing selected deletes the character after the caret, a line break whole.
  text().userSetText("a\r\né€b");
  // Lengths are UTF-8 bytes, 9 at the start. With the caret at 1, the three deletes remove 2, 2
  // and 3 bytes: the line break, then é, then €.
  for (int expectLength : {7, 5, 2}) {
    text().userSetSelection(1, 0);
    test::Click(view("Delete"));
    EXPECT_EQ(static_cast<int>(text().text().size()), expectLength);
  }
  EXPECT_EQ(text().text(), "ab");
  text().userSetText("nu");
  // A busy clipboard keeps the text where it was.
  sim.clipboard.holdOpenElsewhere();
  text().userSetSelection(0, 1);
  test::Click(view("Cut"));
  EXPECT_EQ(text().text(), "nu");
}

TEST_F(Viewer, APasteWhileItIsOpenGoesIntoItsTextAtTheCaret) {
  copy("pasted");
  putHot(6, "Target");
  openHot(6);
  text().userSetSelection(5, 0);  // "clip |Target"
  // Ctrl+1 pastes while the viewer is open. The 100 ms advance lets the timer-driven paste run.
  sim.hooks.press(platform::kMaskCtrl, '1');
  sim.desktop.advance(100);
  EXPECT_EQ(text().text(), "clip pastedTarget");
  EXPECT_TRUE(text().hasFocus());
  // No keystrokes are sent to another window, and the main window is not minimised.
  EXPECT_TRUE(sim.desktop.sentKeys().empty());
  EXPECT_EQ(window().state(), platform::WindowState::Normal);
}

TEST_F(Viewer, AClipboardClipComesBackAsANewCopyWithItsTitle) {
  copy("first");
  RightClick(control("ctrlclips", 0));
  // The typed text lands before "first", so the box opens with its caret at the start.
  type(text(), "edited ");
  type(view("title"), "Edited copy");
  save();
  EXPECT_EQ(showing("view"), nullptr);
  // The saved copy reaches the clipboard and is then captured as clip 1. The advance lets that
  // capture run.
  sim.desktop.advance(1000);
  ASSERT_EQ(state().ClipCount, 2);
  EXPECT_EQ(Trim(state().ClipTitles[1].Title), "Edited copy");
  EXPECT_EQ(folder.read("Kiptemp.1").find("edited first") != std::string::npos, true);
}

TEST_F(Viewer, ABusyClipboardKeepsTheViewerOpenWithTheEdit) {
  copy("first");
  RightClick(control("ctrlclips", 0));
  type(text(), "edited ");
  sim.clipboard.holdOpenElsewhere();
  std::string told;
  onModal([&](platform::sim::SimWindow& w) {
    told = w.attachedForm()->control("Message").caption();
    test::Click(w.attachedForm()->control("OK"));
  });
  save();
  // The failure is reported and the viewer stays open with the edit. PresetTitlePending stays 0,
  // so no title waits for a capture that never came.
  EXPECT_NE(told.find("clipboard"), std::string::npos);
  ASSERT_NE(showing("view"), nullptr);
  EXPECT_EQ(text().text(), "edited first");
  EXPECT_EQ(state().PresetTitlePending, 0);
  sim.clipboard.releaseElsewhere();
  save();
  EXPECT_EQ(showing("view"), nullptr);
  sim.desktop.advance(1000);
  EXPECT_EQ(state().ClipCount, 2);
}

TEST_F(Viewer, OnlyOneViewerAtATimeAndTheMainWindowRefusesMeanwhile) {
  putHot(0, "One");
  putHot(1, "Two");
  openHot(0);
  const auto first = viewerWindow().handle();
  // A second right-click while a viewer is open changes nothing: same window, same title.
  openHot(1);
  EXPECT_EQ(viewerWindow().handle(), first);
  EXPECT_EQ(view("title").text(), "One");
  // The main window refuses its About button, and focus ends on the viewer's OK button.
  test::Click(control("aboutbtn"));
  EXPECT_TRUE(view("OKbtn").hasFocus());
}

// Groups the code-page tests under their own name; it adds nothing to Viewer.
class ViewerText : public Viewer {};

TEST_F(ViewerText, TheCodePageIsConvertedBothWays) {
  // "Café – 5 €" in Windows-1252.
  putHot(0, "Caf\xE9");
  folder.write(hotFile(0), TextOnly("Caf\xE9 \x96 5 \x80"));
  openHot(0);
  EXPECT_EQ(view("title").text(), "Café");
  EXPECT_EQ(text().text(), "Café – 5 €");
  // On saving, each character goes back to one byte of the code page, as the expected file shows.
  type(text(), "Ünïcode ");
  save();
  EXPECT_EQ(clipOf(0), TextOnly("\xDCn\xEF" "code Caf\xE9 \x96 5 \x80"));
}

TEST_F(ViewerText, ACharacterTheCodePageCannotHoldIsReportedAndNothingIsSaved) {
  putHot(0, "Plain");
  const std::string before = clipOf(0);
  openHot(0);
  std::vector<std::string> told;
  onModal([&](platform::sim::SimWindow& w) {
    told.push_back(w.attachedForm()->control("Message").caption());
    w.close();
  });
  // Closing the message does not close the viewer, so the text stays as typed.
  type(text(), "Ω ");  // Greek omega: not in Windows-1252
  save();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("code page"), std::string::npos);
  EXPECT_EQ(clipOf(0), before);
  ASSERT_NE(showing("view"), nullptr);
  EXPECT_EQ(text().text(), "Ω clip Plain");
  // In the title too.
  text().userSetText("clip Plain");
  type(view("title"), "Ω");
  save();
  EXPECT_EQ(told.size(), 2u);
  EXPECT_EQ(hotTitle(0), "Plain");
}

TEST_F(ViewerText, ATitleOfDoubleByteCharactersIsCutWithoutSplittingOne) {
  sim.codePage.setKind(platform::sim::SimCodePage::Kind::DoubleByte);
  openHot(0);
  // 50 characters fit the box; 26 double-byte characters are 52 bytes.
  std::string title = "a";
  for (int i = 0; i < 49; ++i) title += "\xE4\xB8\x80";  // U+4E00
  // The title has 50 characters, which the box takes whole, though they are far more than 50 bytes
  // in the code page.
  type(view("title"), title);
  EXPECT_EQ(view("title").text(), title);
  type(text(), "x");
  save();
  const std::string stored = state().HotTitles[0].Title;
  ASSERT_EQ(stored.size(), 50u);
  // "a", then 24 whole characters (48 bytes), then a space where the 25th would not fit.
  std::string expected = "a";
  for (int i = 0; i < 24; ++i) expected += "\x81\x40";
  EXPECT_EQ(stored, expected + " ");
  openHot(0);
  // The trailing space is not shown on reopening, leaving "a" and 24 double-byte characters.
  EXPECT_EQ(platform::Utf8Length(view("title").text()), 25u);
}

TEST_F(ViewerText, TheTitleBoxTakesFiftyCharactersNotFiftyBytes) {
  openHot(0);
  std::string accented;
  for (int i = 0; i < 60; ++i) accented += "é";
  // 60 characters are set, and the box keeps 50. Each é is one byte in the code page, so the
  // stored title is 50 bytes.
  view("title").setText(accented);
  EXPECT_EQ(platform::Utf8Length(view("title").text()), 50u);
  save();
  EXPECT_EQ(state().HotTitles[0].Title, std::string(50, '\xE9'));
}

}  // namespace
}  // namespace kip
