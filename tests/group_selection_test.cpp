// Choosing and renaming the hotkey and library groups: the name boxes, the "Change"
// buttons, the lists, and the window's key-ups while they have the keyboard.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/file_system.h"
#include "platform/virtual_keys.h"
#include "store/group_names.h"
#include "support/main_window_fixture.h"

namespace kip {
namespace {

using test::Click;
using test::ClickEntry;
using test::Key;

using platform::kVkDown;
using platform::kVkEscape;
using platform::kVkReturn;

class GroupSelection : public test::MainWindowTest {
 protected:
  std::string savedName(const std::string& file, int group) {
    return Trim(folder.read(file).substr(50 * group, 50));
  }
  // How many times `file` has been written whole since the program started.
  long writesOf(const std::string& file) {
    const auto& created = sim.files.createdFiles();
    return std::count(created.begin(), created.end(),
                      state().file(file) + platform::kReplacementSuffix);
  }
};

TEST_F(GroupSelection, ChangeCommitsTheNameFillsAnEmptyOneAndSwallowsTheNextKeyUp) {
  state().options.LibPage = 3;
  edit().libGroupChanged();
  control("PageName").setText("");
  Click(control("Pagebutton"));
  EXPECT_EQ(control("PageName").text(), "Untitled Group 4");
  EXPECT_EQ(control("PageList").items()[3], "Untitled Group 4");
  EXPECT_EQ(savedName("KipPages.dat", 3), "Untitled Group 4");
  EXPECT_TRUE(control("PageList").visible());
  EXPECT_TRUE(control("PageList").hasFocus());
  EXPECT_EQ(edit().NameEditState, -1);
  // The key-up of the click is swallowed, then the list has the keyboard.
  Key(form(), kVkDown);
  EXPECT_EQ(edit().NameEditState, 2);
}

TEST_F(GroupSelection, ChangeWritesTheGroupNamesOnceWhetherClickedOrPressed) {
  const struct {
    const char* button;
    const char* list;
    const char* file;
  } sides[] = {{"Pagebutton", "PageList", "KipPages.dat"},
               {"HotPageChange", "HotPagelist", "HotPages.dat"}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.button);
    // A mouse click raises MouseUp and Click; the list opens and the names are written once.
    long writes = writesOf(side.file);
    Click(control(side.button));
    EXPECT_TRUE(control(side.list).visible());
    EXPECT_EQ(writesOf(side.file), writes + 1);
    ClickEntry(control(side.list), 0);
    EXPECT_FALSE(control(side.list).visible());
    // Space on the focused button raises Click alone: it opens the list as well, or gives
    // the list that is open already the focus again.
    for (const bool open : {false, true}) {
      SCOPED_TRACE(open ? "list open" : "list hidden");
      form().userMovedFocus(&control(side.button));
      writes = writesOf(side.file);
      control(side.button).click();
      EXPECT_TRUE(control(side.list).visible());
      EXPECT_TRUE(control(side.list).hasFocus());
      EXPECT_EQ(edit().NameEditState, -1);
      EXPECT_EQ(writesOf(side.file), writes + 1);
    }
    ClickEntry(control(side.list), 0);
  }
}

TEST_F(GroupSelection, ChoosingAHotkeyGroupLoadsItsClipsAndHotkeysAndIsKept) {
  putHotClip(0, "group one A", /*connected=*/true);
  Click(control("HotPageChange"));
  ClickEntry(control("HotPagelist"), 5);
  EXPECT_EQ(state().viewer.HotPage, 5);
  EXPECT_EQ(state().HotFilePrefix, "Kiphot5.");
  EXPECT_FALSE(control("HotPagelist").visible());
  EXPECT_EQ(control("Hotpagename").text(), "Untitled Group 6");
  EXPECT_TRUE(control("holdfocus").hasFocus());
  EXPECT_EQ(folder.read("KipHot5.dat").size(), 23u * 64);  // a new group's blank titles
  for (int i = 0; i < 23; ++i) {
    EXPECT_EQ(Trim(control("altclips", i).caption()), "");
    EXPECT_EQ(control("HotCheck", i).value(), 0);
    EXPECT_FALSE(altWatched(i));
  }
  // Back to group 1: its connected clip answers Alt+A again.
  Click(control("HotPageChange"));
  ClickEntry(control("HotPagelist"), 0);
  EXPECT_TRUE(altWatched(0));
  EXPECT_EQ(Trim(control("altclips", 0).caption()), "group one A");

  startProgram();
  EXPECT_EQ(state().viewer.HotPage, 0);
}

TEST_F(GroupSelection, SwitchingTheLibraryGroupIsSavedAndLeavesTheOldGroupsFiles) {
  putLibClip(1, "kept");
  Click(control("Pagebutton"));
  ClickEntry(control("PageList"), 2);
  EXPECT_EQ(state().options.LibPage, 2);
  EXPECT_EQ(Trim(control("LibClips", 1).caption()), "");
  EXPECT_TRUE(folder.exists("Kiplib0.1"));
  startProgram();
  EXPECT_EQ(state().options.LibPage, 2);
  EXPECT_EQ(control("PageName").text(), "Untitled Group 3");
}

TEST_F(GroupSelection, EnterInANameBoxRenamesBothCurrentGroupsAndShortcutsWorkAgain) {
  Click(control("Hotpagename"));
  control("Hotpagename").setFocus();
  EXPECT_EQ(edit().NameEditState, 1);
  EXPECT_EQ(control("Hotpagename").selLength(), 16);  // all of "Untitled Group 1"
  control("Hotpagename").userSetText("Work keys");
  control("PageName").setText("Snippets");
  Key(form(), kVkReturn);
  EXPECT_EQ(savedName("HotPages.dat", 0), "Work keys");
  EXPECT_EQ(savedName("KipPages.dat", 0), "Snippets");
  EXPECT_TRUE(control("holdfocus").hasFocus());
  EXPECT_EQ(edit().NameEditState, 0);
  copy("one");
  Key(form(), '1');
  EXPECT_TRUE(edit().Hotkeytimer().enabled());

  startProgram();
  EXPECT_EQ(control("Hotpagename").text(), "Work keys");
  EXPECT_EQ(control("HotPagelist").items()[0], "Work keys");
}

TEST_F(GroupSelection, ArrowsInTheLibraryListShowEachNameAndEscChangesNothing) {
  Click(control("Pagebutton"));
  Key(form(), kVkDown);  // swallowed: the click's key-up
  auto& list = control("PageList");
  for (int entry = 1; entry <= 3; ++entry) {
    form().keyDown(kVkDown, 0);
    list.userSetListIndex(entry);  // the list moves its own selection
    form().keyUp(kVkDown, 0);
    EXPECT_EQ(control("PageName").text(), "Untitled Group " + std::to_string(entry + 1));
    EXPECT_EQ(control("Hotpagename").text(), "Untitled Group 1");
  }
  Key(form(), kVkEscape);
  EXPECT_FALSE(list.visible());
  EXPECT_EQ(state().options.LibPage, 0);
  // The current group keeps its name: the next "Change" does not rename it after the
  // entry the arrows reached.
  EXPECT_EQ(control("PageName").text(), "Untitled Group 1");
  Click(control("Pagebutton"));
  EXPECT_EQ(savedName("KipPages.dat", 0), "Untitled Group 1");
  EXPECT_EQ(savedName("KipPages.dat", 3), "Untitled Group 4");
}

TEST_F(GroupSelection, EnterInAnOpenListChoosesTheGroup) {
  Click(control("HotPageChange"));
  Key(form(), kVkDown);
  control("HotPagelist").userSetListIndex(27);
  Key(form(), kVkReturn);
  EXPECT_EQ(state().viewer.HotPage, 27);
  EXPECT_EQ(control("Hotpagename").text(), "Untitled Group 28");
  EXPECT_EQ(state().options.LibPage, 0);  // the hidden library list chose nothing
}

TEST_F(GroupSelection, ChoosingAGroupLeavesTheOtherSelectorAsTheUserLeftIt) {
  // The hotkey list open on another entry, and a hotkey group name typed but not committed.
  Click(control("HotPageChange"));
  control("HotPagelist").userSetListIndex(4);
  control("Hotpagename").userSetText("Half typed");
  Click(control("Pagebutton"));
  ClickEntry(control("PageList"), 2);
  EXPECT_EQ(state().options.LibPage, 2);
  EXPECT_EQ(control("Hotpagename").text(), "Half typed");
  EXPECT_EQ(control("HotPagelist").listIndex(), 4);
  EXPECT_EQ(state().viewer.HotPage, 0);
}

}  // namespace
}  // namespace kip
