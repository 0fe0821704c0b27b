/*
 * Finds a control by listing the shown top-level windows and, inside each one, the shown child
 * windows sorted into reading order, then picking one by its text or by its index among EDIT
 * controls. FindControl returns the first top-level window, in EnumWindows order, that either has
 * the marker as its caption or holds a child showing it, together with the wanted control from
 * that window.
 */
#include "control_finder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kip::e2e {

namespace {

std::string ClassOf(HWND hwnd) {
  // The buffer is zero-filled, so a failed GetClassNameA leaves an empty name. Names are cut at 63
  // characters.
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

BOOL CALLBACK AddShown(HWND window, LPARAM list) {
  // EnumChildWindows visits all descendants, not only direct children. Hidden windows are skipped,
  // and returning TRUE keeps the enumeration going.
  if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::vector<HWND> ShownChildren(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(window, AddShown, reinterpret_cast<LPARAM>(&children));
  return children;
}

std::vector<HWND> ShownTopLevel() {
  std::vector<HWND> windows;
  EnumWindows(AddShown, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// Children from the top of the window down, then left to right: the order a person reads
// them in, whatever their order in the window list.
std::vector<HWND> ReadingOrder(std::vector<HWND> children) {
  auto top = [](HWND c) {
    RECT r{};
    GetWindowRect(c, &r);
    return std::pair<long, long>{r.top, r.left};
  };
  // Pairs compare top first, then left. stable_sort keeps window-list order for controls that
  // share a position.
  std::stable_sort(children.begin(), children.end(),
                   [&](HWND a, HWND b) { return top(a) < top(b); });
  return children;
}

HWND Pick(const std::vector<HWND>& shown, const std::string& which) {
  const std::vector<HWND> children = ReadingOrder(shown);
  if (which.rfind("edit:", 0) == 0) {
    auto wanted = std::atoi(which.c_str() + 5);
    for (HWND c : children)
      if (_stricmp(ClassOf(c).c_str(), "Edit") == 0 && wanted-- == 0) return c;
    return nullptr;
  }
  std::string text = which;
  int wanted = 0;
  // Only the last '#' counts, and only when something follows it. So "Save#" searches for "Save#"
  // as written, while "OK#2" gives the third "OK".
  if (const auto hash = which.rfind('#'); hash != std::string::npos && hash + 1 < which.size()) {
    text = which.substr(0, hash);
    wanted = std::atoi(which.c_str() + hash + 1);
  }
  for (HWND c : children)
    if (ControlTextOf(c) == text && wanted-- == 0) return c;
  return nullptr;
}

}  // namespace

std::string ControlTextOf(HWND control) {
  const LRESULT length = SendMessageA(control, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0) return {};
  // One extra character is allowed for the terminating zero. The string is then trimmed to the
  // count WM_GETTEXT reports.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT got = SendMessageA(control, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                   reinterpret_cast<LPARAM>(text.data()));
  text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return text;
}

bool IsChecked(HWND control) {
  return SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

FoundControl FindControl(const std::string& marker, const std::string& which) {
  FoundControl found;
  for (HWND window : ShownTopLevel()) {
    const auto children = ShownChildren(window);
    // The marker may be the window's own caption.
    HWND mark = ControlTextOf(window) == marker ? window : Pick(children, marker);
    if (!mark) continue;
    // Both the marker and the control are searched for among the same window's children. "-"
    // returns the marker itself.
    HWND control = which == "-" ? mark : Pick(children, which);
    if (!control) continue;
    found.window = window;
    found.control = control;
    GetWindowRect(window, &found.windowRect);
    GetWindowRect(control, &found.controlRect);
    return found;
  }
  // When nothing matches, the result has null handles and zeroed rectangles.
  return found;
}

}  // namespace kip::e2e
