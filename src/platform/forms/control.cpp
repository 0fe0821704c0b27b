/*
 * Implements the control model. Each setter stores a property, returns early when nothing changes,
 * and otherwise reports the change to its form through changed. The userSet methods record input
 * the backend already shows, so they change state without calling changed. Only userSetText raises
 * an event. The event raisers call the matching handler only when one is set. Option buttons are
 * kept exclusive within one container, and text selections are kept inside the caption.
 */
#include "platform/forms/control.h"

#include <algorithm>

#include "platform/forms/form.h"
#include "platform/utf8.h"

namespace kip::platform {

Control::Control(Form& form, ControlKind kind, std::string name, int index, Control* container)
    : form_(form), kind_(kind), name_(std::move(name)), index_(index), container_(container) {
  // Labels, frames and menus never take the focus.
  tabStop = kind != ControlKind::Label && kind != ControlKind::Frame && kind != ControlKind::Menu;
}

void Control::changed(Property what) { form_.controlChanged(*this, what); }

void Control::setCaption(const std::string& caption) {
  std::string text = caption;
  const auto limit = static_cast<std::size_t>(maxLength_);
  // Truncates to maxLength before comparing. A unicodeText box counts whole UTF-8 characters; any
  // other box counts bytes. With maxLength 3, "abcdef" becomes "abc", so setting it on a box
  // already holding "abc" changes nothing.
  if (maxLength_ > 0 && unicodeText && Utf8Length(text) > limit)
    text = std::string(Utf8Prefix(text, limit));
  else if (maxLength_ > 0 && !unicodeText && text.size() > limit)
    text.resize(limit);
  if (text == caption_) return;
  caption_ = std::move(text);
  const int length = static_cast<int>(caption_.size());
  // The selection is clamped into the new length in bytes. Shortening from 10 to 4 bytes turns
  // start 6, length 2 into start 4, length 0.
  selStart_ = std::min(selStart_, length);
  selLength_ = std::min(selLength_, length - selStart_);
  changed(Property::Caption);
}

void Control::setRect(const TwipRect& rect) {
  if (rect == rect_) return;
  rect_ = rect;
  changed(Property::Rect);
}

// Each rect is relative to its container, so every container's offset is added in turn. A button
// at 100,50 in a frame at 200,300 lands at 300,350.
TwipRect Control::windowRect() const {
  TwipRect r = rect_;
  for (const Control* holder = container_; holder; holder = holder->container_) {
    r.left += holder->rect_.left;
    r.top += holder->rect_.top;
  }
  return r;
}

void Control::setBackColour(std::optional<Colour> colour) {
  if (colour == backColour_) return;
  backColour_ = colour;
  changed(Property::BackColour);
}

void Control::setFont(const Font& font) {
  if (font == font_) return;
  font_ = font;
  changed(Property::Font);
}

void Control::setBold(bool bold) {
  if (bold == font_.bold) return;
  font_.bold = bold;
  changed(Property::Font);
}

void Control::setToolTip(const std::string& text) {
  if (text == toolTip_) return;
  toolTip_ = text;
  changed(Property::ToolTip);
}

bool Control::shown() const {
  // Any hidden container up the chain hides this control, whatever its own flag says.
  for (const Control* c = this; c; c = c->container_) {
    if (!c->visible_) return false;
  }
  return true;
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // A control that disappears cannot keep the focus.
  if (!visible && form_.focused() == this) form_.setFocus(nullptr);
  changed(Property::Visible);
}

void Control::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  changed(Property::Enabled);
}

void Control::setValue(int value) {
  if (value == value_) return;
  value_ = value;
  changed(Property::Value);
  // The option's own change is reported first. Setting it to 0 clears nothing.
  if (kind_ == ControlKind::OptionButton && value != 0) clearOtherOptions(false);
}

// A group is the option buttons sharing this container pointer. Those already at 0 are skipped, so
// only real changes are reported, and none at all when quietly is set.
void Control::clearOtherOptions(bool quietly) {
  for (const auto& other : form_.controls()) {
    if (other.get() == this || other->kind_ != ControlKind::OptionButton ||
        other->container_ != container_ || other->value_ == 0)
      continue;
    other->value_ = 0;
    if (!quietly) other->changed(Property::Value);
  }
}

void Control::setItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The selection goes back to none, but only Items is reported.
  listIndex_ = -1;
  changed(Property::Items);
}

void Control::addItem(const std::string& item) {
  // Appending keeps the current selection.
  items_.push_back(item);
  changed(Property::Items);
}

void Control::clearItems() { setItems({}); }

void Control::setItem(int index, const std::string& item) {
  // Out-of-range indices and unchanged entries are ignored without a report.
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  if (items_[index] == item) return;
  items_[index] = item;
  changed(Property::Items);
  // Rewriting the entries of a list keeps its selection.
  if (listIndex_ >= 0) changed(Property::ListIndex);
}

void Control::setListIndex(int index) {
  // Any index outside -1 to count-1 becomes -1, so a bad index deselects rather than fails.
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == listIndex_) return;
  listIndex_ = index;
  changed(Property::ListIndex);
}

std::string Control::selectedItem() const {
  if (listIndex_ < 0 || listIndex_ >= static_cast<int>(items_.size())) return {};
  return items_[listIndex_];
}

void Control::setMaxLength(int length) {
  if (length == maxLength_) return;
  maxLength_ = length;
  changed(Property::MaxLength);
}

void Control::setSelection(int start, int length) {
  const int size = static_cast<int>(caption_.size());
  // Start is clamped to 0 through size and length to what remains after it. On a 5-byte text, (3,
  // 10) becomes (3, 2) and (-1, 2) becomes (0, 2).
  start = std::clamp(start, 0, size);
  length = std::clamp(length, 0, size - start);
  if (start == selStart_ && length == selLength_) return;
  selStart_ = start;
  selLength_ = length;
  changed(Property::Selection);
}

std::string Control::selectedText() const {
  return caption_.substr(static_cast<std::size_t>(selStart_),
                         static_cast<std::size_t>(selLength_));
}

void Control::replaceSelection(const std::string& text) {
  // The caret is computed from the uncut text. "abc" with "b" selected and "XY" typed gives "aXYc"
  // and caret 3. If setCaption cuts the text to maxLength, setSelection clamps the caret into it.
  std::string updated = caption_;
  updated.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_),
                  text);
  const int caret = selStart_ + static_cast<int>(text.size());
  setCaption(updated);
  setSelection(caret, 0);
}

// No stored state changes; only ZOrder is reported.
void Control::bringToFront() { changed(Property::ZOrder); }

bool Control::hasFocus() const { return form_.focused() == this; }
void Control::setFocus() { form_.setFocus(this); }

void Control::click() {
  if (onClick) onClick();
}

void Control::mouseDown(int button, int shift, float x, float y) {
  if (onMouseDown) onMouseDown(button, shift, x, y);
}

void Control::mouseMove(int buttons, int shift, float x, float y) {
  if (onMouseMove) onMouseMove(buttons, shift, x, y);
}

void Control::mouseUp(int button, int shift, float x, float y) {
  if (onMouseUp) onMouseUp(button, shift, x, y);
}

void Control::dragDrop(Control& source, float x, float y) {
  if (onDragDrop) onDragDrop(source, x, y);
}

// Stores the user's text with no maxLength cut and no changed report, then clamps the selection.
// onChange is raised only when the text really differs.
void Control::userSetText(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  const int size = static_cast<int>(caption_.size());
  selStart_ = std::min(selStart_, size);
  selLength_ = std::min(selLength_, size - selStart_);
  if (onChange) onChange();
}

void Control::userSetValue(int value) {
  value_ = value;
  // The backend shows the choice itself (the Win32 host checks this button and clears the
  // others on the screen): the model's other options are cleared with nothing pushed back.
  if (kind_ == ControlKind::OptionButton && value != 0) clearOtherOptions(true);
}

void Control::userSetListIndex(int index) {
  // Same range rule as setListIndex, stored without a report.
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  listIndex_ = index;
}

void Control::userSetSelection(int start, int length) {
  // Same clamping as setSelection, stored without a report.
  const int size = static_cast<int>(caption_.size());
  selStart_ = std::clamp(start, 0, size);
  selLength_ = std::clamp(length, 0, size - selStart_);
}

}  // namespace kip::platform
