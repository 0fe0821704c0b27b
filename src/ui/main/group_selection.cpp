// The group selectors under the hotkey and library panels: a name box with the current
// group's name, a "Change" button, and the group list it opens over the clip buttons.
// NameEditState says which of them has the keyboard: -1 just after "Change" (the next key-up
// is swallowed), 0 none, 1 a name box, 2 a group list.
#include <string>

#include "core/clip_set.h"
#include "core/clip_sets.h"
#include "store/group_names.h"
#include "store/title_record.h"
#include "ui/main/main_window.h"

namespace kip {

using platform::Control;

void MainWindow::showGroupLists() {
  struct Side {
    const char* list;
    const char* box;
    const std::vector<std::string>& names;
    int current;
  };
  const Side sides[] = {
      {"PageList", "PageName", state_.LibGroupNames, state_.options.LibPage},
      {"HotPagelist", "Hotpagename", state_.HotGroupNames, state_.viewer.HotPage},
  };
  for (const Side& side : sides) {
    Control& list = control(side.list);
    if (list.items() != side.names) list.setItems(side.names);
    if (side.current >= 0 && side.current < static_cast<int>(side.names.size())) {
      control(side.box).setText(side.names[side.current]);
      list.setListIndex(side.current);
    }
  }
}

void MainWindow::hideGroupLists() {
  control("PageList").setVisible(false);
  control("HotPagelist").setVisible(false);
}

// A mouse click's MouseUp has opened the list and given it the focus already; a click from
// the keyboard (the button has the focus) comes without one.
void MainWindow::Pagebutton_Click() {
  NameEditState = -1;
  if (!control("PageList").hasFocus()) Pagebutton_MouseUp();
}

void MainWindow::HotPageChange_Click() {
  NameEditState = -1;
  if (!control("HotPagelist").hasFocus()) HotPageChange_MouseUp();
}

void MainWindow::Pagebutton_MouseUp() { openGroupList(true); }
void MainWindow::HotPageChange_MouseUp() { openGroupList(false); }

// Opening a list first commits the name box as the current group's name: an empty name
// becomes the group's default name.
void MainWindow::openGroupList(bool library) {
  Control& list = control(library ? "PageList" : "HotPagelist");
  Control& box = control(library ? "PageName" : "Hotpagename");
  const int page = library ? state_.options.LibPage : state_.viewer.HotPage;
  auto& names = library ? state_.LibGroupNames : state_.HotGroupNames;
  list.setVisible(true);
  list.bringToFront();
  if (box.text().empty()) box.setText(store::DefaultGroupName(page));
  const int entry = list.listIndex();
  if (entry >= 0 && entry < static_cast<int>(names.size())) {
    names[entry] = store::TrimmedTitle(box.text());
    list.setItem(entry, names[entry]);
  }
  if (library) {
    SaveLibGroupNames(state_, platform_.files);
  } else {
    SaveHotGroupNames(state_, platform_.files);
  }
  list.setFocus();
}

void MainWindow::PageList_MouseUp() { chooseGroup(true); }
void MainWindow::HotPagelist_MouseUp() { chooseGroup(false); }

void MainWindow::chooseGroup(bool library) {
  Control& list = control(library ? "PageList" : "HotPagelist");
  if (!list.visible()) return;
  const int entry = list.listIndex();
  if (entry < 0) return;  // never so: the lists always have a selection
  control(library ? "PageName" : "Hotpagename").setText(list.selectedItem());
  list.setVisible(false);
  // Only this side is repainted: the other selector keeps a name typed in its box and the
  // entry its open list has reached.
  Describe(library ? ClipSet::Library : ClipSet::Hotkey)
      .switchToGroup(state_, platform_.files, entry);
  if (library) {
    showLibTitles();
  } else {
    showHotTitles();
    renewHotkeys();
  }
  focusHolder();
}

// Enter in either name box commits both names.
void MainWindow::commitGroupNames() {
  struct Side {
    const char* list;
    const char* box;
    std::vector<std::string>& names;
  };
  Side sides[] = {{"PageList", "PageName", state_.LibGroupNames},
                  {"HotPagelist", "Hotpagename", state_.HotGroupNames}};
  for (Side& side : sides) {
    Control& list = control(side.list);
    const int entry = list.listIndex();
    if (entry < 0 || entry >= static_cast<int>(side.names.size())) continue;
    side.names[entry] = store::TrimmedTitle(control(side.box).text());
    list.setItem(entry, side.names[entry]);
  }
  SaveLibGroupNames(state_, platform_.files);
  SaveHotGroupNames(state_, platform_.files);
  focusHolder();
}

}  // namespace kip
