/*
 * Hosts a Form's controls as Win32 child windows of one top-level window and keeps the two in
 * step. The constructor makes one Item per control, whose place in the form gives its id. It then
 * creates a system control or a LabelWindow for each, orders them, builds the menu bar, and only
 * then registers itself as the form's observer, so model changes come back through controlChanged
 * and push. Messages travel the other way: the parent window's go through parentMessage, each
 * control's through controlMessage, which reports keys, focus, mouse and clicks to the Form and
 * Control. pushing_ marks writes the host makes itself, so their change notifications aren't taken
 * as the user's, and once windowGone has run, gone_ keeps menus, focus and drags away from the
 * destroyed window.
 */
#include "platform/win32/form_host.h"

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "platform/forms/twips.h"
#include "platform/win32/control_text.h"
#include "platform/win32/program_icon.h"

namespace kip::platform::win32 {
namespace {

// The window class for labels and picture boxes, registered through RegisterClassOnce whenever a
// LabelWindow is made.
constexpr const char* kLabelClass = "KipstashLabel";
// Control ids and menu item ids: this base plus the control's place in the form.
constexpr int kFirstId = 100;
// The one subclass id used with SubclassProcedure; installing and removing must name the same
// procedure and id pair.
constexpr UINT_PTR kSubclassId = 1;

// Reads the modifiers from GetKeyState, where a negative value means the key is down, as the
// form's shift mask: Ctrl and Shift held give kShiftMask | kCtrlMask.
int ShiftState() {
  int shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= kShiftMask;
  if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrlMask;
  if (GetKeyState(VK_MENU) < 0) shift |= kAltMask;
  return shift;
}

// Turns the MK_ flags of a mouse message into the form's button mask; MK_SHIFT and MK_CONTROL in
// the same flags are ignored here.
int ButtonsHeld(WPARAM flags) {
  int buttons = 0;
  if (flags & MK_LBUTTON) buttons |= kLeftButton;
  if (flags & MK_RBUTTON) buttons |= kRightButton;
  if (flags & MK_MBUTTON) buttons |= kMiddleButton;
  return buttons;
}

// The single button a press, release or double-click message is about; any other message gives 0.
int ButtonOf(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
      return kLeftButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      return kRightButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
      return kMiddleButton;
    default:
      return 0;
  }
}

// Double-clicks count as presses, so a double-click reaches the Control as a second mouseDown.
bool IsButtonDown(UINT m) {
  return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN ||
         m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDBLCLK || m == WM_MBUTTONDBLCLK;
}
bool IsButtonUp(UINT m) { return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_MBUTTONUP; }

// Whether `control` is `holder` or lies in it, however deep: what a container's move or
// hiding takes along.
bool HeldBy(const Control* control, const Control& holder) {
  // Walks up the container chain starting with the control itself; a null control, or a chain that
  // ends without meeting holder, gives false.
  for (; control; control = control->container())
    if (control == &holder) return true;
  return false;
}

// A menu shortcut as written beside the item ("Ctrl+X", "Shift+Del", "F3").
bool ShortcutMatches(const std::string& written, int key, int shift) {
  // An empty shortcut matches nothing, so items without one are never clicked by a key.
  if (written.empty()) return false;
  int wantShift = 0;
  std::string rest = written;
  // Peels off each modifier before a '+'. A '+' that is the last character ends the loop, so
  // "Ctrl++" leaves "+" as the key, and any unknown word before a '+' fails the whole shortcut.
  for (;;) {
    const std::size_t plus = rest.find('+');
    if (plus == std::string::npos || plus + 1 >= rest.size()) break;
    const std::string modifier = rest.substr(0, plus);
    if (modifier == "Ctrl") wantShift |= kCtrlMask;
    else if (modifier == "Shift") wantShift |= kShiftMask;
    else if (modifier == "Alt") wantShift |= kAltMask;
    else return false;
    rest = rest.substr(plus + 1);
  }
  int wantKey = 0;
  // A single character is compared in upper case, which for letters and digits is its virtual-key
  // code: "Ctrl+x" and "Ctrl+X" both give 'X'.
  if (rest.size() == 1) {
    wantKey = std::toupper(static_cast<unsigned char>(rest[0]));
  } else if (rest == "Del") {
    wantKey = VK_DELETE;
  } else if (rest == "Ins") {
    wantKey = VK_INSERT;
  } else if (rest.size() >= 2 && rest[0] == 'F') {
    // F keys count up from VK_F1: "F3" gives VK_F1 + 3 - 1, that is VK_F3.
    wantKey = VK_F1 + std::atoi(rest.c_str() + 1) - 1;
  }
  // Modifiers must match exactly, so Ctrl+Shift+X doesn't fire a "Ctrl+X" item; a key name not
  // recognised leaves wantKey 0 and matches nothing.
  return wantKey != 0 && wantKey == key && wantShift == shift;
}

}  // namespace

// One per form control, in the form's order. The control's backendData points back at it, so a
// Control finds its window, and a command id finds its Item by index.
struct FormHost::Item {
  Control* control = nullptr;
  // The control's place in form_.controls(), which is also its index in items_ and the offset of
  // its id from kFirstId.
  int index = 0;
  // Null for menus and borderless frames, and for every item once windowGone has run.
  HWND hwnd = nullptr;
  std::unique_ptr<LabelWindow> label;  // labels and picture boxes: a window of our own class
  int pressed = 0;                     // labels: the button that holds the mouse capture
  // Whether the tooltip control accepted a tool for this window, so later changes update or delete
  // it rather than add another.
  bool toolTipAdded = false;
  int id() const { return kFirstId + index; }
};

// Labels and picture boxes: painted by the host, mouse and keys reported to it.
class FormHost::LabelWindow : public WindowProcedure {
 public:
  // Every message of the window goes to the host's controlMessage with this item's index.
  LabelWindow(FormHost& host, int item, FailureSink onFailure)
      : WindowProcedure(std::move(onFailure)), host_(host), item_(item) {
    RegisterClassOnce(kLabelClass, 0, nullptr, LoadCursor(nullptr, IDC_ARROW), nullptr);
  }
  // The id goes in as the child's menu handle, which is where a child window carries it, so
  // WM_COMMAND reports kFirstId + index.
  HWND make(HWND parent, DWORD style, int id) {
    return create(0, kLabelClass, "", style, 0, 0, 0, 0, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
  }

 private:
  // Labels get no subclass: their whole procedure is the host's controlMessage.
  LRESULT onMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    return host_.controlMessage(item_, hwnd(), message, wparam, lparam);
  }
  FormHost& host_;
  int item_;
};

namespace {

// The system controls are subclassed, so that their keys, focus and mouse go through the
// host first.
LRESULT CALLBACK SubclassProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR, DWORD_PTR data) {
  // The host comes from the data given to SetWindowSubclass, and the item from the window's user
  // data, set just before the subclass is installed.
  auto* host = reinterpret_cast<FormHost*>(data);
  const int item = static_cast<int>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  // The last message a window gets removes the subclass and goes straight to the default handling,
  // never to the host.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, SubclassProcedure, kSubclassId);
    return DefSubclassProc(hwnd, message, wparam, lparam);
  }
  return host->controlMessage(item, hwnd, message, wparam, lparam);
}

}  // namespace

FormHost::FormHost(HWND window, Form& form, int dpi, FailureSink onFailure,
                   std::function<void()> onHelp)
    : window_(window),
      form_(form),
      dpi_(dpi),
      onFailure_(std::move(onFailure)),
      onHelp_(std::move(onHelp)) {
  // A popup owned by the form's window, topmost so tips show over it; TTS_NOPREFIX keeps '&' in
  // tip text as written.
  toolTips_.reset(CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                                  WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                  GetModuleHandleA(nullptr), nullptr));
  // Items are made and linked for every control first, so indexes and backendData are valid for
  // all of them while windows, menus and z-order are set up.
  int index = 0;
  for (const auto& control : form_.controls()) {
    auto item = std::make_unique<Item>();
    item->control = control.get();
    item->index = index++;
    control->backendData = item.get();
    items_.push_back(std::move(item));
  }
  for (auto& item : items_) createControl(*item);
  placeZOrder();
  rebuildMenus();
  // The observer is set last, so no model change reaches push before every item's window exists.
  form_.setObserver(this);
}

FormHost::~FormHost() {
  // Unhooked first, so the form can't call back into a host being torn down.
  form_.setObserver(nullptr);
  for (auto& item : items_) {
    item->control->backendData = nullptr;
    // Only subclassed system controls are destroyed here, and only if their window still exists;
    // the subclass is removed first so none of their last messages reach this host. Labels are
    // skipped.
    if (item->hwnd && !item->label && IsWindow(item->hwnd)) {
      RemoveWindowSubclass(item->hwnd, SubclassProcedure, kSubclassId);
      DestroyWindow(item->hwnd);
    }
  }
  // The bar is detached from the window before menuBar_ is destroyed with the host.
  if (window_ && IsWindow(window_) && menuBar_) SetMenu(window_, nullptr);
}

// The window behind a control, or 0 for a control with no Item here or no window of its own, such
// as a menu or a borderless frame.
WindowHandle FormHost::RealControl(const Control& control) {
  auto* item = static_cast<Item*>(control.backendData);
  return item ? reinterpret_cast<WindowHandle>(item->hwnd) : 0;
}

// Finds only windows the host created; the parent window and any foreign window give null.
FormHost::Item* FormHost::itemOf(HWND hwnd) const {
  auto found = byWindow_.find(hwnd);
  return found == byWindow_.end() ? nullptr : found->second;
}

// backendData is trusted only if its Item names this very control.
FormHost::Item* FormHost::itemOf(const Control& control) const {
  auto* item = static_cast<Item*>(control.backendData);
  return item && item->control == &control ? item : nullptr;
}

// Client pixels to twips at the form's current DPI, kept fractional: at 96 DPI, 10 pixels give 10
// * 1440 / 96 = 150 twips.
float FormHost::toTwips(int pixels) const {
  return static_cast<float>(pixels) * static_cast<float>(kTwipsPerInch) /
         static_cast<float>(dpi_);
}

void FormHost::createControl(Item& item) {
  Control& c = *item.control;
  const char* windowClass = nullptr;
  // WS_CLIPSIBLINGS keeps overlapping controls from painting over each other.
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  DWORD exStyle = 0;
  switch (c.kind()) {
    // Menus live on the menu bar built by rebuildMenus, with no window of their own.
    case ControlKind::Menu:
      return;
    case ControlKind::Label:
    case ControlKind::PictureBox:
      // No window class: these become LabelWindows below.
      break;
    case ControlKind::CommandButton:
      windowClass = "BUTTON";
      style |= BS_PUSHBUTTON | WS_TABSTOP;
      break;
    case ControlKind::CheckBox:
      windowClass = "BUTTON";
      style |= BS_AUTOCHECKBOX | WS_TABSTOP;
      break;
    case ControlKind::OptionButton:
      windowClass = "BUTTON";
      // BS_RADIOBUTTON, not the automatic kind: command() sets the checks of the whole group
      // itself.
      style |= BS_RADIOBUTTON | WS_TABSTOP;
      break;
    case ControlKind::Frame:
      // A borderless frame only groups what it holds: nothing of it shows.
      if (c.borderless) return;
      windowClass = "BUTTON";
      style |= BS_GROUPBOX;
      break;
    case ControlKind::ListBox:
      windowClass = "LISTBOX";
      // LBS_NOINTEGRALHEIGHT keeps the list exactly the height the layout gives it instead of a
      // whole number of rows.
      style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP;
      exStyle |= WS_EX_CLIENTEDGE;
      break;
    case ControlKind::TextBox:
      windowClass = "EDIT";
      style |= WS_TABSTOP;
      if (c.multiLine) {
        // A multi-line box keeps Enter for new lines and only scrolls sideways when it has a
        // horizontal bar; without one its lines wrap.
        style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
        if (c.horizontalScrollBar) style |= ES_AUTOHSCROLL;
      } else {
        style |= ES_AUTOHSCROLL;
      }
      if (c.verticalScrollBar) style |= WS_VSCROLL;
      if (c.horizontalScrollBar) style |= WS_HSCROLL;
      if (c.readOnly) style |= ES_READONLY;
      exStyle |= WS_EX_CLIENTEDGE;
      break;
  }
  if (windowClass) {
    item.hwnd = CreateControlWindow(c, exStyle, windowClass, style, window_, item.id());
    if (!item.hwnd) throw std::runtime_error("cannot create the control " + c.name());
    // The item index goes in the window's user data, where SubclassProcedure reads it.
    SetWindowLongPtrA(item.hwnd, GWLP_USERDATA, item.index);
    SetWindowSubclass(item.hwnd, SubclassProcedure, kSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
  } else {
    item.label = std::make_unique<LabelWindow>(*this, item.index, onFailure_);
    // A label's messages during creation arrive before item.hwnd is assigned; controlMessage sends
    // those to the default handling.
    item.hwnd = item.label->make(window_, style, item.id());
  }
  byWindow_[item.hwnd] = &item;
  // pushing_ marks the first caption as the host's own, so a text box's EN_CHANGE doesn't report
  // it to the model as typing.
  pushing_ = true;
  SetControlText(item.hwnd, c, c.caption());
  pushing_ = false;
  // No redraw yet: the window is created without WS_VISIBLE and only shown by updateShown at the
  // end.
  SendMessageA(item.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.font(c.font(), dpi_)), FALSE);
  place(item);
  // Properties the window doesn't get from its class are pushed one by one, as if the model had
  // just changed them.
  if (c.kind() == ControlKind::TextBox) {
    push(item, Property::MaxLength);
    push(item, Property::Selection);
  }
  if (c.kind() == ControlKind::ListBox) push(item, Property::Items);
  if (c.kind() == ControlKind::CheckBox || c.kind() == ControlKind::OptionButton)
    push(item, Property::Value);
  if (!c.enabled()) EnableWindow(item.hwnd, FALSE);
  updateToolTip(item);
  // Shown last, after text, font, place and state are all set.
  updateShown(item);
}

void FormHost::placeZOrder() {
  // Later controls of the layout lie over earlier ones; frames lie under everything.
  for (auto& item : items_) {
    if (!item->hwnd || item->control->kind() == ControlKind::Frame) continue;
    // Each non-frame goes to the top in turn, so the last one in items_ ends topmost.
    SetWindowPos(item->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  for (auto& item : items_) {
    if (!item->hwnd || item->control->kind() != ControlKind::Frame) continue;
    // Frames go to the bottom one by one, so the last frame ends lowest.
    SetWindowPos(item->hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void FormHost::place(Item& item) {
  if (!item.hwnd) return;
  // Every control is a direct child of window_, so this rectangle places it straight in the form's
  // client area.
  const TwipRect r = item.control->windowRect();
  const int left = TwipsToPixels(r.left, dpi_);
  const int top = TwipsToPixels(r.top, dpi_);
  // Edges, not sizes, are rounded: neighbours that touch in twips touch on the screen.
  const int right = TwipsToPixels(r.left + r.width, dpi_);
  const int bottom = TwipsToPixels(r.top + r.height, dpi_);
  // TRUE repaints the control at its new place.
  MoveWindow(item.hwnd, left, top, right - left, bottom - top, TRUE);
}

void FormHost::updateShown(Item& item) {
  if (!item.hwnd) return;
  const bool shown = item.control->shown();
  // Nothing to do when both IsWindowVisible, which also needs the parent shown, and the window's
  // own WS_VISIBLE bit already agree with the model.
  if ((IsWindowVisible(item.hwnd) != FALSE) == shown &&
      ((GetWindowLongA(item.hwnd, GWL_STYLE) & WS_VISIBLE) != 0) == shown)
    return;
  // SW_SHOWNA shows without activating, so focus and activation stay where they are.
  ShowWindow(item.hwnd, shown ? SW_SHOWNA : SW_HIDE);
}

void FormHost::updateToolTip(Item& item) {
  if (!item.hwnd || !toolTips_) return;
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  // The tool is the control window itself, named by its handle, and the tooltip subclasses it to
  // watch the mouse.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  // With TTF_IDISHWND the hwnd and uId pair names the tool, so delete and update find the same one
  // that add made.
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(item.hwnd);
  const std::string& text = item.control->toolTip();
  // The text is only read during the SendMessage calls below, while text still lives.
  tool.lpszText = const_cast<char*>(text.c_str());
  if (text.empty()) {
    if (item.toolTipAdded) SendMessageA(toolTips_.get(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    item.toolTipAdded = false;
  } else if (item.toolTipAdded) {
    SendMessageA(toolTips_.get(), TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
  } else {
    // A failed add leaves toolTipAdded false, so the next tooltip change tries to add again.
    item.toolTipAdded =
        SendMessageA(toolTips_.get(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE;
  }
}

void FormHost::rebuildMenus() {
  bool any = false;
  for (const auto& item : items_)
    if (item->control->kind() == ControlKind::Menu) any = true;
  // A form without menu controls never gets a bar, and a window that is gone isn't touched.
  if (!any || gone_) return;
  OwnedMenu bar(CreateMenu());
  // Top-level menus are those with no container.
  appendMenuItems(bar.get(), nullptr);
  SetMenu(window_, bar.get());
  menuBar_ = std::move(bar);  // the old bar, no longer the window's, is destroyed here
  // A menu bar has to be redrawn after SetMenu replaces it.
  DrawMenuBar(window_);
}

void FormHost::appendMenuItems(HMENU menu, const Control* parent) {
  for (const auto& item : items_) {
    const Control& c = *item->control;
    // Hidden items and everything under them are left out; items appear in the form's order.
    if (c.kind() != ControlKind::Menu || c.container() != parent || !c.visible()) continue;
    bool hasChildren = false;
    for (const auto& other : items_)
      if (other->control->container() == &c) hasChildren = true;
    UINT flags = MF_STRING;
    if (!c.enabled()) flags |= MF_GRAYED;
    if (c.value()) flags |= MF_CHECKED;
    // A caption of "-" makes a separator, whatever the item's other properties.
    if (c.caption() == "-") {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    } else if (hasChildren) {
      HMENU popup = CreatePopupMenu();
      // The popup is filled by recursion before it is appended.
      appendMenuItems(popup, &c);
      // The popup now belongs to `menu`, and goes with it.
      AppendMenuA(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(popup), c.caption().c_str());
    } else {
      // The tab puts the shortcut in the menu's right-hand column; it only labels the item, and
      // keys are matched by menuShortcut.
      const std::string text = c.shortcut.empty() ? c.caption() : c.caption() + "\t" + c.shortcut;
      // A leaf's command id is kFirstId + index, which parentMessage maps back to the item.
      AppendMenuA(menu, flags, static_cast<UINT_PTR>(item->id()), text.c_str());
    }
  }
}

void FormHost::setDpi(int dpi) {
  // Zero, negative or unchanged DPI values are ignored.
  if (dpi <= 0 || dpi == dpi_) return;
  dpi_ = dpi;
  for (auto& item : items_) {
    if (!item->hwnd) continue;
    // Fonts are taken for the new DPI and rectangles recomputed from twips, so positions don't
    // drift over several DPI changes.
    SendMessageA(item->hwnd, WM_SETFONT,
                 reinterpret_cast<WPARAM>(fonts_.font(item->control->font(), dpi_)), FALSE);
    place(*item);
    InvalidateRect(item->hwnd, nullptr, TRUE);
  }
}

void FormHost::windowGone() {
  gone_ = true;
  dragging_ = nullptr;
  // The window and its children are being destroyed: handles are dropped so nothing later uses
  // them and itemOf finds nothing.
  for (auto& item : items_) item->hwnd = nullptr;
  byWindow_.clear();
  toolTips_.release();  // destroyed with its owner
  menuBar_.release();   // destroyed with its window
}

void FormHost::controlChanged(Control& control, Property what) {
  // Changes to controls without an Item of this host are dropped.
  if (Item* item = itemOf(control)) push(*item, what);
}

void FormHost::push(Item& item, Property what) {
  Control& c = *item.control;
  // Any property of a menu rebuilds the whole bar.
  if (c.kind() == ControlKind::Menu) {
    rebuildMenus();
    return;
  }
  HWND hwnd = item.hwnd;
  if (!hwnd) return;
  // pushing_ covers every write below, so notifications they cause, such as EN_CHANGE, aren't
  // taken as the user's.
  pushing_ = true;
  switch (what) {
    case Property::Caption:
      // Setting unchanged text is skipped, which also spares a text box an EN_CHANGE.
      if (ControlText(hwnd, c) != c.caption()) SetControlText(hwnd, c, c.caption());
      // Labels paint their caption themselves, so they need a repaint.
      if (item.label) InvalidateRect(hwnd, nullptr, TRUE);
      break;
    case Property::Rect:
      // A container moves what it holds.
      for (auto& other : items_)
        if (HeldBy(other->control, c)) place(*other);
      break;
    case Property::BackColour:
      InvalidateRect(hwnd, nullptr, TRUE);
      break;
    case Property::Font:
      SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.font(c.font(), dpi_)), TRUE);
      InvalidateRect(hwnd, nullptr, TRUE);
      break;
    case Property::ToolTip:
      updateToolTip(item);
      break;
    case Property::Visible:
      // As with Rect, the control and everything it holds have their shown state brought up to
      // date.
      for (auto& other : items_)
        if (HeldBy(other->control, c)) updateShown(*other);
      break;
    case Property::Enabled:
      EnableWindow(hwnd, c.enabled() ? TRUE : FALSE);
      if (item.label) InvalidateRect(hwnd, nullptr, TRUE);
      break;
    case Property::Value:
      SendMessageA(hwnd, BM_SETCHECK, c.value() ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case Property::Items:
      // Redraw is off while the list refills, and the index is applied again after LB_RESETCONTENT
      // has cleared the selection.
      SendMessageA(hwnd, WM_SETREDRAW, FALSE, 0);
      SendMessageA(hwnd, LB_RESETCONTENT, 0, 0);
      for (const std::string& entry : c.items())
        SendMessageA(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
      // A listIndex of -1 becomes an all-ones WPARAM, which LB_SETCURSEL takes as no selection.
      SendMessageA(hwnd, LB_SETCURSEL, static_cast<WPARAM>(c.listIndex()), 0);
      SendMessageA(hwnd, WM_SETREDRAW, TRUE, 0);
      InvalidateRect(hwnd, nullptr, TRUE);
      break;
    case Property::ListIndex:
      SendMessageA(hwnd, LB_SETCURSEL, static_cast<WPARAM>(c.listIndex()), 0);
      break;
    case Property::Selection:
      PushSelection(hwnd, c);
      break;
    case Property::MaxLength:
      // A maxLength of 0 gives the edit control its largest default limit rather than no room at
      // all.
      SendMessageA(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(c.maxLength()), 0);
      break;
    case Property::ZOrder:
      // ZOrder only ever brings the window to the top.
      SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      break;
  }
  pushing_ = false;
}

void FormHost::focusMoved(Control* control) {
  if (gone_) return;
  Item* item = control ? itemOf(*control) : nullptr;
  // No control, or one without a window, puts the focus on the form's window.
  HWND target = item && item->hwnd ? item->hwnd : window_;
  // Only an active window is given the focus, so the model moving focus in a background form
  // doesn't activate it.
  if (GetFocus() != target && GetActiveWindow() == window_) SetFocus(target);
}

void FormHost::dragStarted(Control& source) {
  Item* item = itemOf(source);
  // A drag that can't start is ended at once with a drop on nothing.
  if (!item || !item->hwnd || gone_) {
    form_.drop(nullptr, 0, 0);
    return;
  }
  dragging_ = item;
  // The drag ends when the button that started it is released: the label's held button, or the
  // left button when none is held.
  dragButton_ = item->pressed ? item->pressed : kLeftButton;
  // Capture keeps the release coming to the source even when the pointer is over another window.
  if (GetCapture() != item->hwnd) SetCapture(item->hwnd);
  SetCursor(LoadCursor(nullptr, IDC_SIZEALL));
}

void FormHost::pointerChanged(MousePointer pointer) {
  SetCursor(LoadCursor(nullptr, pointer == MousePointer::Hourglass ? IDC_WAIT : IDC_ARROW));
}

Control* FormHost::controlAt(POINT screen) const {
  HWND under = WindowFromPoint(screen);
  // Points outside this form's window tree give no control.
  if (!under || GetAncestor(under, GA_ROOT) != window_) return nullptr;
  // Children from the top of the z-order down: the first shown one under the point.
  for (HWND child = GetTopWindow(window_); child; child = GetWindow(child, GW_HWNDNEXT)) {
    Item* item = itemOf(child);
    if (!item || !IsWindowVisible(child)) continue;
    RECT r;
    // The first shown child in z-order whose rectangle holds the point wins, so a label over a
    // frame is found before the frame below it.
    if (GetWindowRect(child, &r) && PtInRect(&r, screen)) return item->control;
  }
  return nullptr;
}

void FormHost::finishDrag(POINT screen) {
  Item* source = dragging_;
  // Cleared before ReleaseCapture, whose WM_CAPTURECHANGED would otherwise cancel the drag and
  // drop a second time.
  dragging_ = nullptr;
  if (source) source->pressed = 0;
  ReleaseCapture();
  // The cursor goes back from the drag's to the form's current pointer.
  pointerChanged(form_.mousePointer());
  Control* target = controlAt(screen);
  // A drop on nothing, or on a control without a window, reports 0, 0.
  float x = 0, y = 0;
  if (target) {
    if (Item* t = itemOf(*target); t && t->hwnd) {
      POINT local = screen;
      ScreenToClient(t->hwnd, &local);
      // The drop point is given in the target's own client twips.
      x = toTwips(local.x);
      y = toTwips(local.y);
    }
  }
  form_.drop(target, x, y);
}

void FormHost::cancelDrag() {
  // Called when capture is lost mid-drag: the source's button is forgotten and the form told the
  // drop went nowhere.
  if (!dragging_) return;
  dragging_->pressed = 0;
  dragging_ = nullptr;
  form_.drop(nullptr, 0, 0);
}

bool FormHost::canTakeFocus(const Control& c) const {
  switch (c.kind()) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::Menu:
      return false;
    default:
      break;
  }
  // The focus holder is a picture box that need not show.
  return c.enabled() && (c.shown() || c.kind() == ControlKind::PictureBox);
}

// The lowest tabIndex among focusable tab stops; ties go to the earlier control, since only a
// strictly lower index replaces first.
Control* FormHost::firstInTabOrder() const {
  Control* first = nullptr;
  for (const auto& item : items_) {
    Control* c = item->control;
    if (!canTakeFocus(*c) || !c->tabStop) continue;
    if (!first || c->tabIndex < first->tabIndex) first = c;
  }
  return first;
}

void FormHost::moveFocusByTab(const Control* from, bool backwards) {
  std::vector<Control*> order;
  for (const auto& item : items_) {
    Control* c = item->control;
    // Here every candidate must also be shown, picture boxes included.
    if (canTakeFocus(*c) && c->tabStop && c->shown()) order.push_back(c);
  }
  if (order.empty()) return;
  // stable_sort keeps the form's order among equal tabIndex values.
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
  auto at = std::find(order.begin(), order.end(), from);
  std::size_t next = 0;
  // Starting from a control not in the order, or from none, goes to the first one in either
  // direction.
  if (at != order.end()) {
    const std::size_t here = static_cast<std::size_t>(at - order.begin());
    // Wraps both ways: with 3 stops, Tab from position 2 gives (2 + 1) % 3 = 0, and Shift+Tab from
    // 0 gives (0 + 3 - 1) % 3 = 2.
    next = backwards ? (here + order.size() - 1) % order.size() : (here + 1) % order.size();
  }
  if (Item* item = itemOf(*order[next]); item && item->hwnd) SetFocus(item->hwnd);
}

bool FormHost::menuShortcut(int key, int shift) {
  for (const auto& item : items_) {
    Control& c = *item->control;
    // Only an enabled, visible menu item can be clicked by a key; the first match in the form's
    // order wins.
    if (c.kind() != ControlKind::Menu || !c.enabled() || !c.visible()) continue;
    if (ShortcutMatches(c.shortcut, key, shift)) {
      c.click();
      return true;
    }
  }
  return false;
}

// The form sees the key first (its key preview), then the control's own handler; a key
// either swallows goes no further. Returns false when the key is swallowed or used here.
bool FormHost::keyDown(Item* item, WPARAM& key) {
  const int shift = ShiftState();
  // The form may swallow the key by returning 0, or hand back another key code, which replaces key
  // for the control's own handling.
  const int passed = form_.keyDown(static_cast<int>(key), shift);
  if (passed == 0) return false;
  key = static_cast<WPARAM>(passed);
  // F1 with no modifiers is help and never reaches the control.
  if (passed == VK_F1 && shift == 0) {
    if (onHelp_) onHelp_();
    return false;
  }
  if (menuShortcut(passed, shift)) return false;
  // Enter on a command button that has the focus clicks it, as Space does.
  if (passed == VK_RETURN && shift == 0 && item &&
      item->control->kind() == ControlKind::CommandButton) {
    item->control->click();
    return false;
  }
  if (passed == VK_TAB && (shift & (kCtrlMask | kAltMask)) == 0) {
    // tabMoved_ lets controlMessage drop the WM_CHAR '\t' that follows this key.
    tabMoved_ = true;
    // From the parent window there is no item, so Tab moves on from the form's focused control.
    moveFocusByTab(item ? item->control : form_.focused(), (shift & kShiftMask) != 0);
    return false;
  }
  return true;
}

// Returns true when the message was handled, with its answer in result; false lets the window's
// own handling run.
bool FormHost::parentMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_COMMAND: {
      // Ids below kFirstId or past the last item aren't this host's.
      const int id = LOWORD(wparam) - kFirstId;
      if (id < 0 || id >= static_cast<int>(items_.size())) return false;
      Item& item = *items_[static_cast<std::size_t>(id)];
      // An lParam of 0 comes from a menu or an accelerator; otherwise it must be the item's own
      // window, so notifications from other windows are refused.
      if (lparam == 0) {
        // A menu item (or its accelerator).
        if (item.control->kind() != ControlKind::Menu) return false;
        item.control->click();
      } else {
        if (reinterpret_cast<HWND>(lparam) != item.hwnd) return false;
        command(item, HIWORD(wparam));
      }
      result = 0;
      return true;
    }
    case WM_NOTIFY: {
      // Notifications name their control by id; none of the controls used needs more.
      return false;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: {
      // Colour messages carry the child's window in lParam; controls without a back colour keep
      // the system's colours.
      Item* item = itemOf(reinterpret_cast<HWND>(lparam));
      if (!item || !item->control->backColour()) return false;
      const Colour colour = *item->control->backColour();
      HDC dc = reinterpret_cast<HDC>(wparam);
      SetBkColor(dc, ToColorRef(colour));
      // The returned brush paints the background, and SetBkColor above makes text cells match it.
      result = reinterpret_cast<LRESULT>(brushes_.brush(colour));
      return true;
    }
    case WM_SETCURSOR:
      // Only over the client area, so borders and the caption keep their own cursors.
      if (form_.mousePointer() == MousePointer::Hourglass && LOWORD(lparam) == HTCLIENT) {
        SetCursor(LoadCursor(nullptr, IDC_WAIT));
        result = TRUE;
        return true;
      }
      return false;
    case WM_SETFOCUS: {
      // The window was activated: the focus goes back to its control, or to the first in
      // the tab order.
      Control* target = form_.focused();
      // A remembered control that can no longer take focus is replaced by the first in the tab
      // order.
      if (!target || !canTakeFocus(*target)) target = firstInTabOrder();
      if (Item* item = target ? itemOf(*target) : nullptr; item && item->hwnd) {
        SetFocus(item->hwnd);
        result = 0;
        return true;
      }
      // With nothing to focus, the window keeps the focus itself.
      return false;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      WPARAM key = wparam;
      if (!keyDown(nullptr, key)) {
        result = 0;
        return true;
      }
      return false;
    }
    case WM_CHAR:
      // A keypress the form swallows by returning 0 is answered here; any other goes to the
      // window's own handling.
      if (form_.keyPress(static_cast<int>(wparam)) == 0) {
        result = 0;
        return true;
      }
      return false;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      if (form_.keyUp(static_cast<int>(wparam), ShiftState()) == 0) {
        result = 0;
        return true;
      }
      return false;
    default:
      return false;
  }
}

void FormHost::command(Item& item, int code) {
  Control& c = *item.control;
  switch (c.kind()) {
    case ControlKind::CommandButton:
      // A click by the mouse comes after the button's MouseUp; by the keyboard, at once.
      if (code == BN_CLICKED) {
        // pressing_ is set while a release is inside the button's own handling; the click is then
        // put off until after MouseUp in controlMessage.
        if (pressing_ == &item) {
          clickPending_ = true;
        } else {
          c.click();
        }
      }
      break;
    case ControlKind::CheckBox:
      if (code == BN_CLICKED) {
        // The automatic check box has already toggled itself; its new state is read back into the
        // model before Click.
        const LRESULT state = SendMessageA(item.hwnd, BM_GETCHECK, 0, 0);
        c.userSetValue(state == BST_CHECKED ? 1 : 0);
        c.click();
      }
      break;
    case ControlKind::OptionButton:
      if (code == BN_CLICKED) {
        // One of a group in the same container: the model clears the others itself, their
        // windows are cleared here (BS_RADIOBUTTON leaves its siblings alone).
        for (auto& other : items_) {
          const Control& o = *other->control;
          if (&o == &c || o.kind() != ControlKind::OptionButton || o.container() != c.container())
            continue;
          if (other->hwnd) SendMessageA(other->hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        c.userSetValue(1);
        SendMessageA(item.hwnd, BM_SETCHECK, BST_CHECKED, 0);
        c.click();
      }
      break;
    case ControlKind::ListBox:
      if (code == LBN_SELCHANGE) {
        // LB_GETCURSEL gives -1 when nothing is selected.
        c.userSetListIndex(static_cast<int>(SendMessageA(item.hwnd, LB_GETCURSEL, 0, 0)));
        // Picked with the mouse: the list's MouseUp, then its Click.
        if (pressing_ == &item) {
          clickPending_ = true;
        } else {
          c.click();
        }
      }
      break;
    case ControlKind::TextBox:
      // Changes the host made itself are ignored; the user's reach the model along with the
      // selection.
      if (code == EN_CHANGE && !pushing_) {
        c.userSetText(ControlText(item.hwnd, c));
        syncSelection(item);
      }
      break;
    default:
      break;
  }
}

void FormHost::syncSelection(Item& item) {
  // Only text boxes with a window have a selection to read back.
  if (!item.hwnd || item.control->kind() != ControlKind::TextBox) return;
  ReadSelection(item.hwnd, *item.control);
}

LRESULT FormHost::defaultHandling(Item& item, HWND hwnd, UINT message, WPARAM wparam,
                                  LPARAM lparam) {
  // Labels have their own class procedure, so their default is DefWindowProc; subclassed controls
  // go on to their class through DefSubclassProc.
  if (item.label) return DefWindowProcA(hwnd, message, wparam, lparam);
  return DefSubclassProc(hwnd, message, wparam, lparam);
}

LRESULT FormHost::controlMessage(int index, HWND hwnd, UINT message, WPARAM wparam,
                                 LPARAM lparam) {
  // An index outside items_ isn't one of this host's controls.
  if (index < 0 || index >= static_cast<int>(items_.size()))
    return DefSubclassProc(hwnd, message, wparam, lparam);
  Item& item = *items_[static_cast<std::size_t>(index)];
  // Still being created, or its window is going: the system's handling only.
  if (item.hwnd != hwnd) return defaultHandling(item, hwnd, message, wparam, lparam);
  Control& c = *item.control;
  const bool label = item.label != nullptr;
  return Contained(onFailure_, "a control's message", [&]() -> LRESULT {
    switch (message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN: {
        WPARAM key = wparam;
        // A swallowed key never reaches the control; a passed one may reach it changed, as key.
        if (!keyDown(&item, key)) return 0;
        const LRESULT r = defaultHandling(item, hwnd, message, key, lparam);
        // Keys can move the caret, so the selection is read back after the control has handled
        // them.
        syncSelection(item);
        return r;
      }
      case WM_CHAR: {
        // The '\t' made by a Tab that already moved the focus is dropped, so an edit doesn't get
        // it as text.
        if (tabMoved_ && wparam == '\t') {
          tabMoved_ = false;
          return 0;
        }
        const int passed = form_.keyPress(static_cast<int>(wparam));
        if (passed == 0) return 0;
        const LRESULT r =
            defaultHandling(item, hwnd, message, static_cast<WPARAM>(passed), lparam);
        syncSelection(item);
        return r;
      }
      case WM_KEYUP:
      case WM_SYSKEYUP: {
        // Every key release clears the Tab flag, so a later real tab character isn't dropped.
        tabMoved_ = false;
        const int passed = form_.keyUp(static_cast<int>(wparam), ShiftState());
        if (passed == 0) return 0;
        return defaultHandling(item, hwnd, message, static_cast<WPARAM>(passed), lparam);
      }
      case WM_SETFOCUS: {
        const LRESULT r = defaultHandling(item, hwnd, message, wparam, lparam);
        // The model learns of the focus after the control has it.
        form_.userMovedFocus(&c);
        return r;
      }
      case WM_KILLFOCUS: {
        const LRESULT r = defaultHandling(item, hwnd, message, wparam, lparam);
        // Only a move to the window itself leaves the form without a focused control; a
        // switch to another program keeps it for when the window comes back.
        if (reinterpret_cast<HWND>(wparam) == window_) form_.userMovedFocus(nullptr);
        return r;
      }
      case WM_SETCURSOR:
        // An hourglass overrides the cursor of every control.
        if (form_.mousePointer() == MousePointer::Hourglass) {
          SetCursor(LoadCursor(nullptr, IDC_WAIT));
          return TRUE;
        }
        if (label) {
          SetCursor(LoadCursor(nullptr, IDC_ARROW));
          return TRUE;
        }
        // System controls go on to set their own cursor below.
        break;
      case WM_CAPTURECHANGED:
        // Capture lost to another window during this item's drag ends the drag with a drop on
        // nothing; a label also stops holding its button.
        if (dragging_ == &item && reinterpret_cast<HWND>(lparam) != hwnd) cancelDrag();
        if (label) item.pressed = 0;
        break;
      default:
        break;
    }
    if (label) {
      switch (message) {
        case WM_PAINT:
          paintLabel(item);
          return 0;
        case WM_ERASEBKGND:
          // The whole background is filled in WM_PAINT, so erasing is skipped.
          return 1;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
          return labelMouse(item, message, wparam, lparam);
        case WM_GETDLGCODE:
          // Labels take every key, so a focused picture box gets Tab, Enter and arrows as
          // WM_KEYDOWN for keyDown.
          return DLGC_WANTALLKEYS;
        default:
          return DefWindowProcA(hwnd, message, wparam, lparam);
      }
    }
    // System controls: the mouse is reported around their own handling, so that a check
    // box's value has changed (and its Click been raised) before its MouseUp.
    const float x = toTwips(static_cast<short>(LOWORD(lparam)));
    const float y = toTwips(static_cast<short>(HIWORD(lparam)));
    const int shift = ShiftState();
    if (IsButtonDown(message)) {
      c.mouseDown(ButtonOf(message), shift, x, y);
      pressing_ = &item;
      // clickPending_ is cleared so a click left over from an earlier release doesn't fire after
      // this one.
      clickPending_ = false;
      return DefSubclassProc(hwnd, message, wparam, lparam);
    }
    if (message == WM_MOUSEMOVE) {
      c.mouseMove(ButtonsHeld(wparam), shift, x, y);
      const LRESULT r = DefSubclassProc(hwnd, message, wparam, lparam);
      // Moving with the left button held changes an edit's selection.
      if (wparam & MK_LBUTTON) syncSelection(item);
      return r;
    }
    if (IsButtonUp(message)) {
      // Set around the control's own handling, during which a BN_CLICKED or LBN_SELCHANGE is put
      // off by command().
      pressing_ = &item;
      const LRESULT r = DefSubclassProc(hwnd, message, wparam, lparam);
      pressing_ = nullptr;
      syncSelection(item);
      // The order a user expects: MouseUp, then the Click of a button or a list (a check
      // box has had its Click when its value changed). The control may be gone after its
      // own handling (a click that closed the window).
      if (gone_) return r;
      const bool click = clickPending_;
      clickPending_ = false;
      c.mouseUp(ButtonOf(message), shift, x, y);
      // MouseUp may itself close the window, hence the second check before Click.
      if (click && !gone_) c.click();
      return r;
    }
    return DefSubclassProc(hwnd, message, wparam, lparam);
  }, 0);
}

LRESULT FormHost::labelMouse(Item& item, UINT message, WPARAM wparam, LPARAM lparam) {
  Control& c = *item.control;
  HWND hwnd = item.hwnd;
  const POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  const float x = toTwips(at.x), y = toTwips(at.y);
  int shift = 0;
  // Shift and Ctrl come from the message; Alt, which mouse messages don't carry, from the key
  // state.
  if (wparam & MK_SHIFT) shift |= kShiftMask;
  if (wparam & MK_CONTROL) shift |= kCtrlMask;
  if (GetKeyState(VK_MENU) < 0) shift |= kAltMask;

  if (message == WM_MOUSEMOVE) {
    // While its own drag runs, the source only shows the move cursor and reports no MouseMove.
    if (dragging_ == &item) {
      SetCursor(LoadCursor(nullptr, IDC_SIZEALL));
      return 0;
    }
    c.mouseMove(ButtonsHeld(wparam), shift, x, y);
    return 0;
  }
  const int button = ButtonOf(message);
  if (IsButtonDown(message)) {
    // The first button pressed takes the capture; others pressed meanwhile are reported but don't
    // change it.
    if (item.pressed == 0) {
      item.pressed = button;
      SetCapture(hwnd);
    }
    // A picture box takes the focus when pressed; labels never do.
    if (c.kind() == ControlKind::PictureBox && GetFocus() != hwnd) SetFocus(hwnd);
    c.mouseDown(button, shift, x, y);
    return 0;
  }
  // A button released.
  if (dragging_ == &item) {
    // Other buttons released during the drag are ignored.
    if (button == dragButton_) {
      POINT screen = at;
      ClientToScreen(hwnd, &screen);
      finishDrag(screen);
    }
    return 0;
  }
  // Only the button holding the capture can click; any other release just reports MouseUp.
  const bool wasHolding = item.pressed == button;
  if (wasHolding) {
    item.pressed = 0;
    ReleaseCapture();
  }
  RECT client;
  GetClientRect(hwnd, &client);
  // Whether the release falls inside the label's client rectangle.
  const bool over = PtInRect(&client, at) != FALSE;
  c.mouseUp(button, shift, x, y);
  // A click is a press and release over the same control.
  if (wasHolding && over && !gone_) c.click();
  return 0;
}

void FormHost::paintLabel(Item& item) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(item.hwnd, &paint);
  if (!dc) return;
  const Control& c = *item.control;
  RECT client;
  GetClientRect(item.hwnd, &client);
  // The control's back colour, or the button face colour when it has none.
  HBRUSH back = c.backColour() ? brushes_.brush(*c.backColour()) : GetSysColorBrush(COLOR_BTNFACE);
  FillRect(dc, &client, back);
  // A picture box tagged kProgramIconTag shows the program's icon, centred.
  if (c.kind() == ControlKind::PictureBox && c.tag == kProgramIconTag) {
    const int side = std::min<int>(client.right, client.bottom);
    // 32 pixels scaled to the DPI, so 40 at 120 DPI, but never larger than the box's shorter side.
    const int size = std::min(side, MulDiv(32, dpi_, 96));
    // The icon is loaded again only when its size changes.
    if (!icon_ || iconSize_ != size) {
      icon_ = LoadProgramIcon(size);
      iconSize_ = size;
    }
    if (icon_) {
      DrawIconEx(dc, (client.right - size) / 2, (client.bottom - size) / 2, icon_.get(), size,
                 size, 0, nullptr, DI_NORMAL);
    }
  }
  // Titles are padded with spaces: only what shows counts.
  std::string caption = c.caption();
  // find_last_not_of gives npos for an all-space caption, and npos + 1 wraps to 0, which empties
  // it.
  caption.erase(caption.find_last_not_of(' ') + 1);
  if (!caption.empty()) {
    HGDIOBJ oldFont = SelectObject(dc, fonts_.font(c.font(), dpi_));
    // TRANSPARENT keeps the filled background behind the text.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(c.enabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    RECT text = client;
    // A small inset scaled with DPI: 2 pixels left and 1 pixel down at 96 DPI.
    text.left += MulDiv(2, dpi_, 96);
    text.top += MulDiv(1, dpi_, 96);
    const UINT align = (c.alignment == Alignment::Centre ? DT_CENTER : DT_LEFT) | DT_NOPREFIX;
    SIZE extent{};
    GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    const int width = text.right - text.left;
    // Narrowing applies only when the caption is at most about 18% too wide: with 200 pixels of
    // room, captions up to 235 pixels wide are narrowed, wider ones are cut.
    if (!c.wordWrap && extent.cx > width && extent.cx * 85 <= width * 100) {
      // A caption a little too wide for its label is narrowed rather than cut; a long one
      // (a clip's title) is cut at the edge.
      for (int narrower = metrics.tmAveCharWidth * width / extent.cx;
           narrower > 0 && extent.cx > width; --narrower) {
        SelectObject(dc, fonts_.font(c.font(), dpi_, narrower));
        GetTextExtentPoint32A(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
      }
    }
    // Captions sit at the top of their labels, where the design's overlapping labels (the
    // trash) leave them room.
    // A label that wraps breaks its caption between words within its width.
    DrawTextA(dc, caption.c_str(), -1, &text,
              align | DT_TOP | (c.wordWrap ? DT_WORDBREAK : DT_SINGLELINE));
    // The original font is put back before EndPaint.
    SelectObject(dc, oldFont);
  }
  EndPaint(item.hwnd, &paint);
}

}  // namespace kip::platform::win32
