// Filing clips by dragging: when a drag starts, what every kind of drop does to the title
// records, clip files, check boxes and hotkeys, the trash, and the hotkey check boxes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/main_window_fixture.h"

namespace kip {
namespace {

using platform::kLeftButton;
using platform::kRightButton;
using test::Drag;
using test::Tick;

class DragAndDrop : public test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    copy("clipboard one");
    putHotClip(2, "letter C", /*connected=*/true);
    putLibClip(3, "library four");
  }
  bool trashShown() { return control("TrashLabel", 0).visible(); }
};

TEST_F(DragAndDrop, ADragStartsOnlyBeyondTwentyTwipsAndNeverFromAnEmptyButton) {
  auto& c = control("altclips", 2);
  c.mouseDown(kLeftButton, 0, 100, 100);
  c.mouseMove(kLeftButton, 0, 120, 80);  // exactly 20 in each direction
  EXPECT_EQ(form().dragSource(), nullptr);
  c.mouseMove(kLeftButton, 0, 100, 121);
  EXPECT_EQ(form().dragSource(), &c);
  EXPECT_TRUE(trashShown());
  form().drop(nullptr, 0, 0);

  // A press and release without moving pastes instead: the click disarms.
  test::Click(c);
  c.mouseMove(kLeftButton, 0, 400, 400);
  EXPECT_EQ(form().dragSource(), nullptr);

  EXPECT_FALSE(Drag(control("altclips", 9), &control("altclips", 10)));
  // A clipboard clip drags without the trash.
  control("TrashLabel", 0).mouseMove(0, 0, 1, 1);
  EXPECT_FALSE(trashShown());
  EXPECT_TRUE(Drag(control("ctrlclips", 0), nullptr));
  EXPECT_FALSE(trashShown());
}

TEST_F(DragAndDrop, EveryKindOfDropFilesTheClipAsItsButtonAndSourceSay) {
  struct Case {
    const char* name;
    const char* from;
    int fromIndex;
    const char* to;
    int toIndex;
    int button;
    bool sourceKept;
  } cases[] = {
      {"hot C moved to F", "altclips", 2, "altclips", 5, kLeftButton, false},
      {"hot C copied to F", "altclips", 2, "altclips", 5, kRightButton, true},
      {"clipboard to F, left", "ctrlclips", 0, "altclips", 5, kLeftButton, true},
      {"clipboard to library", "ctrlclips", 0, "LibClips", 0, kRightButton, true},
      {"library moved to hot", "LibClips", 3, "altclips", 7, kLeftButton, false},
      {"library copied to hot", "LibClips", 3, "altclips", 7, kRightButton, true},
      {"hot moved to library", "altclips", 2, "LibClips", 9, kLeftButton, false},
      {"library moved in library", "LibClips", 3, "LibClips", 0, kLeftButton, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // the same three clips for each case, in a new run of the program
    auto& source = control(c.from, c.fromIndex);
    const std::string title = Trim(source.caption());
    const std::string sourceFile = std::string(c.from) == "ctrlclips" ? "Kiptemp.0"
                                   : std::string(c.from) == "altclips" ? hotFile(c.fromIndex)
                                                                       : libFile(c.fromIndex);
    const std::string bytes = folder.read(sourceFile);
    const bool toHot = std::string(c.to) == "altclips";
    const std::string targetFile = toHot ? hotFile(c.toIndex) : libFile(c.toIndex);

    ASSERT_TRUE(Drag(source, &control(c.to, c.toIndex), c.button));
    EXPECT_EQ(Trim(control(c.to, c.toIndex).caption()), title);
    EXPECT_EQ(folder.read(targetFile), bytes);
    EXPECT_EQ(toHot ? hotTitle(c.toIndex) : libTitle(c.toIndex), title);
    EXPECT_EQ(form().mousePointer(), platform::MousePointer::Default);
    EXPECT_EQ(folder.exists(sourceFile), c.sourceKept);
    EXPECT_EQ(Trim(source.caption()).empty(), !c.sourceKept);

    // What is on disk is what is on the screen.
    startProgram();
    EXPECT_EQ(Trim(control(c.to, c.toIndex).caption()), title);
    // (The clipboard list starts afresh with each run.)
    if (std::string(c.from) != "ctrlclips") {
      EXPECT_EQ(Trim(control(c.from, c.fromIndex).caption()).empty(), !c.sourceKept);
    }
  }
}

TEST_F(DragAndDrop, TheConnectionTravelsWithTheRecordAndOnlyAHotkeySlotAnswersIt) {
  // Hot C (connected) moved onto F: F ticked and watched, C empty, unticked, unwatched.
  ASSERT_TRUE(Drag(control("altclips", 2), &control("altclips", 5)));
  EXPECT_EQ(control("HotCheck", 5).value(), 1);
  EXPECT_TRUE(altWatched(5));
  EXPECT_EQ(control("HotCheck", 2).value(), 0);
  EXPECT_FALSE(altWatched(2));

  // Into the library and back: the flag comes back with the record.
  ASSERT_TRUE(Drag(control("altclips", 5), &control("LibClips", 0)));
  EXPECT_FALSE(altWatched(5));
  ASSERT_TRUE(Drag(control("LibClips", 0), &control("altclips", 1)));
  EXPECT_EQ(control("HotCheck", 1).value(), 1);
  EXPECT_TRUE(altWatched(1));

  // A clipboard clip over a connected slot leaves it unticked and unwatched.
  ASSERT_TRUE(Drag(control("ctrlclips", 0), &control("altclips", 1), kRightButton));
  EXPECT_EQ(control("HotCheck", 1).value(), 0);
  EXPECT_FALSE(altWatched(1));
  EXPECT_EQ(state().ClipCount, 1);
}

TEST_F(DragAndDrop, TheTrashErasesWhateverTheButtonButNeverAClipboardClip) {
  ASSERT_TRUE(Drag(control("altclips", 2), &control("TrashLabel", 0), kRightButton));
  EXPECT_EQ(hotTitle(2), "");
  EXPECT_FALSE(folder.exists(hotFile(2)));
  EXPECT_FALSE(altWatched(2));
  EXPECT_EQ(control("HotCheck", 2).value(), 0);
  ASSERT_TRUE(Drag(control("LibClips", 3), &control("TrashLabel", 5)));
  EXPECT_EQ(libTitle(3), "");
  EXPECT_FALSE(folder.exists(libFile(3)));
  // The trash stays until the pointer passes over it.
  EXPECT_TRUE(trashShown());
  control("TrashLabel", 5).mouseMove(0, 0, 5, 5);
  EXPECT_FALSE(trashShown());

  ASSERT_TRUE(Drag(control("ctrlclips", 0), &control("TrashLabel", 1)));
  EXPECT_EQ(state().ClipCount, 1);
  EXPECT_TRUE(folder.exists("Kiptemp.0"));
}

TEST_F(DragAndDrop, DroppingOnItselfOrNowhereWritesNothing) {
  // Any file the program tried to write would fail, and be reported.
  sim.files.failCreatesOf("Kip");
  ASSERT_TRUE(Drag(control("altclips", 2), &control("altclips", 2)));
  ASSERT_TRUE(Drag(control("LibClips", 3), &control("LibClips", 3)));
  ASSERT_TRUE(Drag(control("LibClips", 3), &control("ctrlclips", 0)));
  ASSERT_TRUE(Drag(control("altclips", 2), nullptr));
  EXPECT_TRUE(sim.desktop.failures().empty());
  EXPECT_EQ(hotTitle(2), "letter C");
  EXPECT_EQ(libTitle(3), "library four");
}

TEST_F(DragAndDrop, AMissingSourceFileGivesAnEmptyClipAndTheTitleStillMoves) {
  std::filesystem::remove(folder / libFile(3));
  ASSERT_TRUE(Drag(control("LibClips", 3), &control("altclips", 0), kRightButton));
  EXPECT_EQ(hotTitle(0), "library four");
  EXPECT_TRUE(folder.exists(hotFile(0)));
  EXPECT_EQ(folder.read(hotFile(0)), "");
}

TEST_F(DragAndDrop, ACheckBoxConnectsAFilledSlotAndUnticksAnEmptyOne) {
  Tick(control("HotCheck", 2));  // connected: now off
  EXPECT_EQ(state().HotTitles[2].Connected, 0);
  EXPECT_FALSE(altWatched(2));
  Tick(control("HotCheck", 2));
  EXPECT_TRUE(altWatched(2));
  startProgram();
  EXPECT_EQ(control("HotCheck", 2).value(), 1);

  Tick(control("HotCheck", 11));
  EXPECT_EQ(control("HotCheck", 11).value(), 0);
  EXPECT_FALSE(altWatched(11));
}

}  // namespace
}  // namespace kip

namespace kip {
namespace {

// A move whose writing fails at any step leaves the clip whole in its old slot or its new
// one (or both), with its title beside its file, after the program starts again.
class DropFailures : public test::MainWindowTest {};

TEST_F(DropFailures, AMoveCutAtAnyRenameLosesNothing) {
  for (int failing = 1; failing <= 4; ++failing) {
    SCOPED_TRACE("rename " + std::to_string(failing) + " fails");
    for (const auto& name : folder.files()) std::filesystem::remove(folder / name);
    startProgram();
    putHotClip(2, "letter C", true);
    const std::string bytes = folder.read(hotFile(2));

    sim.files.failRenamesAfter(failing - 1);
    test::Drag(control("altclips", 2), &control("LibClips", 4));
    sim.files.heal();

    startProgram();
    const bool inHot = hotTitle(2) == "letter C";
    const bool inLib = libTitle(4) == "letter C";
    EXPECT_TRUE(inHot || inLib);
    if (inHot) {
      EXPECT_EQ(folder.read(hotFile(2)), bytes);
    }
    if (inLib) {
      EXPECT_EQ(folder.read(libFile(4)), bytes);
    }
  }
}

// A drop or an erase whose writing fails at any change leaves the window showing the records
// as they are: a step decided before the failure has changed them (the next step finishes
// it), one that failed before it has not.
TEST_F(DropFailures, AfterAFailureAtAnyChangeTheButtonsAndHotkeysShowTheRecords) {
  const struct {
    const char* name;
    const char* from;
    int fromIndex;
    const char* to;
    int toIndex;
  } cases[] = {
      {"hotkey C moved onto F", "altclips", 2, "altclips", 5},
      {"hotkey C moved into the library", "altclips", 2, "LibClips", 4},
      {"library clip moved onto hotkey A", "LibClips", 3, "altclips", 0},
      {"hotkey C erased", "altclips", 2, "TrashLabel", 0},
      {"library clip erased", "LibClips", 3, "TrashLabel", 0},
  };
  for (const auto& c : cases) {
    for (std::uint64_t failing = 0;; ++failing) {
      SCOPED_TRACE(std::string(c.name) + ", change " + std::to_string(failing) + " fails");
      for (const auto& name : folder.files()) std::filesystem::remove(folder / name);
      startProgram();
      putHotClip(2, "letter C", /*connected=*/true);
      putLibClip(3, "library four");
      const std::size_t reported = sim.desktop.failures().size();

      sim.files.failOnceAfter(failing);
      ASSERT_TRUE(test::Drag(control(c.from, c.fromIndex), &control(c.to, c.toIndex)));
      sim.files.heal();

      for (int i = 0; i < kHotSlots; ++i) {
        const TitleRecord& record = state().HotTitles[i];
        EXPECT_EQ(Trim(control("altclips", i).caption()), Trim(record.Title)) << "hotkey " << i;
        EXPECT_EQ(control("HotCheck", i).value(), record.Connected == 1 ? 1 : 0) << "hotkey " << i;
        EXPECT_EQ(altWatched(i), record.Connected == 1) << "hotkey " << i;
      }
      for (int i = 0; i < kLibSlots; ++i) {
        EXPECT_EQ(Trim(control("LibClips", i).caption()), Trim(state().LibTitles[i].Title))
            << "library " << i;
      }
      if (sim.desktop.failures().size() == reported) break;  // no change failed: all done
    }
  }
}

}  // namespace
}  // namespace kip
