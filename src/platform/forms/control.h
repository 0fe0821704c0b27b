#pragma once
// One control of a window, as plain C++: its properties and the events a user raises on it.
//
// A window's backend mirrors the properties into a real control and raises the events from
// real input (src/platform/win32/form_host.*); with no backend (native tests) the
// properties are just state and tests raise the events themselves, as a user would.
// Captions and texts are in the system's code page (ANSI), as the program's files hold
// them, except the text of a text box marked `unicodeText`, which is UTF-8.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/hook_control.h"

namespace kip::platform {

class Form;

enum class ControlKind {
  Label,          // static text painted in its back colour; takes mouse events
  CommandButton,  // push button
  CheckBox,
  OptionButton,   // radio button; one of a group in the same container
  ListBox,
  TextBox,
  Frame,          // titled border that holds other controls
  PictureBox,     // a picture, or an invisible focus holder
  Menu,           // a menu title (no container) or a menu item (container = its menu)
};

// Mouse buttons and shift states as the events carry them; a shift state is a hook key's
// modifier mask.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = kMaskShift;
inline constexpr int kCtrlMask = kMaskCtrl;
inline constexpr int kAltMask = kMaskAlt;

// A rectangle in twips (1/1440 inch), relative to the control's container.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool contains(float x, float y) const {
    return x >= static_cast<float>(left) && x < static_cast<float>(left + width) &&
           y >= static_cast<float>(top) && y < static_cast<float>(top + height);
  }
  bool operator==(const TwipRect&) const = default;
};

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;  // points
  bool bold = true;
  bool operator==(const Font&) const = default;
};

// Colours are &HBBGGRR values (red in the low byte).
using Colour = std::uint32_t;

// Where a label places its caption across its width (the caption sits at its top).
enum class Alignment { Left, Centre };

// The tag of a picture box that shows the program's icon.
inline constexpr const char* kProgramIconTag = "icon";

// What changed, for the backend that mirrors the control.
enum class Property {
  Caption,  // caption of a label, button, frame or menu; text of a text box
  Rect,
  BackColour,
  Font,
  ToolTip,
  Visible,
  Enabled,
  Value,      // check box and option button state, menu tick
  Items,      // list box entries
  ListIndex,  // list box selection
  Selection,  // text box selection
  MaxLength,  // text box limit
  ZOrder,     // brought in front of its siblings
};

class Control {
 public:
  Control(Form& form, ControlKind kind, std::string name, int index, Control* container);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Identity.
  Form& form() const { return form_; }
  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // member of a control array, or -1
  Control* container() const { return container_; }
  // The set a clip button belongs to, read by drag and drop.
  std::string tag;

  // Properties. Setting one tells the backend; none raises an event.
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption);
  // A text box's text (the same property as the caption).
  const std::string& text() const { return caption_; }
  void setText(const std::string& text) { setCaption(text); }

  const TwipRect& rect() const { return rect_; }
  void setRect(const TwipRect& rect);
  // The control's rectangle relative to the window's client area.
  TwipRect windowRect() const;

  // No value: the system's colour for the kind of control.
  std::optional<Colour> backColour() const { return backColour_; }
  void setBackColour(std::optional<Colour> colour);

  const Font& font() const { return font_; }
  void setFont(const Font& font);
  bool bold() const { return font_.bold; }
  void setBold(bool bold);

  const std::string& toolTip() const { return toolTip_; }
  void setToolTip(const std::string& text);

  // Visible only when its container is visible too.
  bool visible() const { return visible_; }
  bool shown() const;
  void setVisible(bool visible);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  // Check box: 0 clear, 1 ticked; option button and menu item: 0 or 1. Selecting an option
  // button clears the other option buttons of its container, as the real ones do.
  int value() const { return value_; }
  void setValue(int value);

  // List box.
  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items);
  void addItem(const std::string& item);
  void clearItems();
  void setItem(int index, const std::string& item);
  int listIndex() const { return listIndex_; }  // -1: none selected
  void setListIndex(int index);
  std::string selectedItem() const;

  // A label whose caption wraps between words within its width (otherwise one line).
  bool wordWrap = false;
  // A frame drawn without its border and caption: it only groups what it holds.
  bool borderless = false;

  // Text box.
  // UTF-8 text that may hold any character; the backend shows and reads it as Unicode.
  // The viewer's boxes are such, and convert to the code page only when they save.
  bool unicodeText = false;
  // The most characters the box takes (of a unicodeText box: characters, not bytes); 0: no
  // limit.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int length);
  bool multiLine = false;
  bool verticalScrollBar = false;
  bool horizontalScrollBar = false;
  int selStart() const { return selStart_; }
  int selLength() const { return selLength_; }
  void setSelection(int start, int length);
  std::string selectedText() const;
  // Replaces the selection with `text` and puts the caret after it.
  void replaceSelection(const std::string& text);

  // A text box the user can read and select in but not change.
  bool readOnly = false;

  // Label: where its caption sits.
  Alignment alignment = Alignment::Left;

  // Menu item: the shortcut shown beside it, such as "Ctrl+X".
  std::string shortcut;

  // Tab order; the lowest visible, enabled control that can take the focus has it first.
  int tabIndex = 0;
  bool tabStop = true;  // false from the start for labels, frames and menus

  // Brings the control in front of its siblings (lists and the trash lie over buttons).
  void bringToFront();

  bool hasFocus() const;
  void setFocus();

  // Events, set by the window that owns the control.
  std::function<void()> onClick;
  std::function<void(int button, int shift, float x, float y)> onMouseDown;
  std::function<void(int buttons, int shift, float x, float y)> onMouseMove;
  std::function<void(int button, int shift, float x, float y)> onMouseUp;
  std::function<void(Control& source, float x, float y)> onDragDrop;
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int& keyCode, int shift)> onKeyUp;
  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;
  std::function<void()> onChange;  // a text box's text changed by the user

  // Raise the events, as the backend does from real input (positions in twips, relative
  // to the control itself).
  void click();
  void mouseDown(int button, int shift, float x, float y);
  void mouseMove(int buttons, int shift, float x, float y);
  void mouseUp(int button, int shift, float x, float y);
  void dragDrop(Control& source, float x, float y);
  // The user changed a text box's text, or toggled a check box, or picked a list entry:
  // the backend reports the new state without pushing it back.
  void userSetText(const std::string& text);
  void userSetValue(int value);
  void userSetListIndex(int index);
  void userSetSelection(int start, int length);

  // For the backend: an opaque slot for its own per-control data.
  void* backendData = nullptr;

 private:
  void changed(Property what);
  void clearOtherOptions(bool quietly);

  Form& form_;
  ControlKind kind_;
  std::string name_;
  int index_;
  Control* container_;
  std::string caption_;
  TwipRect rect_;
  std::optional<Colour> backColour_;
  Font font_;
  std::string toolTip_;
  bool visible_ = true;
  bool enabled_ = true;
  int value_ = 0;
  std::vector<std::string> items_;
  int listIndex_ = -1;
  int maxLength_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
};

}  // namespace kip::platform
