/*
 * Keeps a window's controls in creation order and passes focus, keys, drags and pointer changes
 * between the program's handlers and the backend observer. build feeds each layout row to add,
 * which looks up the row's container first, so a container's row must come before the rows it
 * holds. Controls are found by a linear scan on the (name, index) pair. Focus moves set focused_
 * before LostFocus and then GotFocus are raised. With keyPreview set, the form's own key handler
 * runs before the focused control's.
 */
#include "platform/forms/form.h"

#include <stdexcept>

namespace kip::platform {

Form::Form(std::string name) : name_(std::move(name)) {}
Form::~Form() = default;

void Form::build(std::span<const ControlSpec> layout) {
  for (const ControlSpec& row : layout) add(row);
}

Control& Form::add(const ControlSpec& row) {
  Control* holder = nullptr;
  // control() throws std::out_of_range when the container has not been added yet, so a row placed
  // before its container fails here.
  if (row.container) holder = &control(row.container, row.containerIndex);
  // A repeated (name, index) pair throws; this runs after the container lookup, so a missing
  // container is reported first.
  if (find(row.name, row.index)) {
    throw std::logic_error("control added twice: " + std::string(row.name));
  }
  // The control lives on the heap and is owned by controls_, so the reference c stays valid while
  // the vector grows.
  auto control = std::make_unique<Control>(*this, row.kind, row.name, row.index, holder);
  Control& c = *control;
  controls_.push_back(std::move(control));
  // Quietly: the backend meets the control whole when it shows the form.
  FormObserver* backend = observer_;
  // Any controlChanged the setters raise reaches no observer while observer_ is null.
  observer_ = nullptr;
  c.setRect(row.rect);
  c.setCaption(row.caption);
  c.setFont(Font{"MS Sans Serif", row.fontSize, row.bold});
  c.setToolTip(row.toolTip);
  c.setBackColour(row.backColour);
  c.setVisible(row.visible);
  c.tag = row.tag;
  c.tabIndex = row.tabIndex;
  c.alignment = row.alignment;
  observer_ = backend;
  return c;
}

// Plain controls carry index -1, so find("x") never matches a member of an array named x.
Control* Form::find(const std::string& name, int index) const {
  for (const auto& c : controls_) {
    if (c->name() == name && c->index() == index) return c.get();
  }
  return nullptr;
}

Control& Form::control(const std::string& name, int index) const {
  Control* c = find(name, index);
  if (!c) {
    throw std::out_of_range("no control " + name + "(" + std::to_string(index) + ") on " + name_);
  }
  return *c;
}

std::vector<Control*> Form::array(const std::string& name) const {
  std::vector<Control*> members;
  for (const auto& c : controls_) {
    if (c->name() != name || c->index() < 0) continue;
    // The result is sized to the highest index plus one, and gaps stay nullptr; members 0 and 2
    // give three slots with slot 1 empty.
    if (static_cast<int>(members.size()) <= c->index()) members.resize(c->index() + 1, nullptr);
    members[c->index()] = c.get();
  }
  return members;
}

// Only this path tells the observer; userMovedFocus skips it because the backend already made that
// move.
void Form::setFocus(Control* control) {
  if (control == focused_) return;
  Control* old = focused_;
  focused_ = control;
  if (observer_) observer_->focusMoved(control);
  if (old && old->onLostFocus) old->onLostFocus();
  // A LostFocus handler may have moved the focus on; then that move has raised its events.
  if (focused_ == control && control && control->onGotFocus) control->onGotFocus();
}

void Form::userMovedFocus(Control* control) {
  if (control == focused_) return;
  Control* old = focused_;
  focused_ = control;
  if (old && old->onLostFocus) old->onLostFocus();
  if (focused_ == control && control && control->onGotFocus) control->onGotFocus();
}

// The handlers take the key by reference and may zero it; a zeroed key skips the control's
// handler. A preview handler that sets keyCode to 0 makes keyDown return 0.
int Form::keyDown(int keyCode, int shift) {
  if (keyPreview && onKeyDown) onKeyDown(keyCode, shift);
  if (keyCode != 0 && focused_ && focused_->onKeyDown) focused_->onKeyDown(keyCode, shift);
  return keyCode;
}

int Form::keyPress(int keyAscii) {
  if (keyPreview && onKeyPress) onKeyPress(keyAscii);
  if (keyAscii != 0 && focused_ && focused_->onKeyPress) focused_->onKeyPress(keyAscii);
  return keyAscii;
}

int Form::keyUp(int keyCode, int shift) {
  if (keyPreview && onKeyUp) onKeyUp(keyCode, shift);
  if (keyCode != 0 && focused_ && focused_->onKeyUp) focused_->onKeyUp(keyCode, shift);
  return keyCode;
}

void Form::beginDrag(Control& source) {
  dragSource_ = &source;
  if (observer_) observer_->dragStarted(source);
}

// dragSource_ is cleared before dragDrop runs, so a drag the handler starts is kept; with no
// source or no target the drag just ends.
void Form::drop(Control* target, float x, float y) {
  Control* source = dragSource_;
  dragSource_ = nullptr;
  if (source && target) target->dragDrop(*source, x, y);
}

void Form::setMousePointer(MousePointer pointer) {
  // Setting the current pointer again tells the observer nothing.
  if (pointer == pointer_) return;
  pointer_ = pointer;
  if (observer_) observer_->pointerChanged(pointer);
}

void Form::controlChanged(Control& control, Property what) {
  if (observer_) observer_->controlChanged(control, what);
}

}  // namespace kip::platform
