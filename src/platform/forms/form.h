#pragma once
// A window's controls, its focus, its keys and its drag, as plain C++.
//
// A form owns its controls. Its layout is data: one table of ControlSpec rows per window,
// built in order (a container before what it holds). The backend that shows the form
// (FormObserver) is told of every property change, focus move, drag start and pointer
// change; it raises the events from real input. Tests raise them directly.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace kip::platform {

// One row of a window's layout table.
struct ControlSpec {
  const char* name;
  int index = -1;  // member of a control array, or -1
  ControlKind kind = ControlKind::Label;
  const char* container = nullptr;  // the holding control's name; nullptr: the window
  int containerIndex = -1;
  TwipRect rect{};
  const char* caption = "";
  double fontSize = 8.25;
  bool bold = true;
  const char* toolTip = "";
  std::optional<Colour> backColour{};
  bool visible = true;
  const char* tag = "";
  int tabIndex = 0;
  Alignment alignment = Alignment::Left;
};

enum class MousePointer { Default, Hourglass };

// What the backend learns from the form.
class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void controlChanged(Control& control, Property what) = 0;
  // The form moved its focus to `control` (nullptr: the window itself).
  virtual void focusMoved(Control* control) = 0;
  // A drag of `source` began; the backend ends it with Form::drop at the button's release.
  virtual void dragStarted(Control& source) = 0;
  virtual void pointerChanged(MousePointer pointer) = 0;
};

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  // Adds the controls of a layout table, in order.
  void build(std::span<const ControlSpec> layout);
  Control& add(const ControlSpec& row);

  // The control with this name (and array index); throws std::out_of_range when absent.
  Control& control(const std::string& name, int index = -1) const;
  Control* find(const std::string& name, int index = -1) const;
  // Members of a control array in index order.
  std::vector<Control*> array(const std::string& name) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  // The backend, or nullptr (native tests).
  void setObserver(FormObserver* observer) { observer_ = observer; }
  FormObserver* observer() const { return observer_; }

  // Focus. Moving it raises LostFocus on the old control and GotFocus on the new one.
  Control* focused() const { return focused_; }
  void setFocus(Control* control);
  // The backend reports a focus move the user made.
  void userMovedFocus(Control* control);

  // The window's own key events; with `keyPreview` they see every key before the control
  // that has the focus. A handler swallows a key by setting it to 0.
  bool keyPreview = false;
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int& keyAscii)> onKeyPress;
  std::function<void(int& keyCode, int shift)> onKeyUp;
  // Raise them as the backend does; each returns the key that goes on to the control with
  // the focus (0 when swallowed).
  int keyDown(int keyCode, int shift);
  int keyPress(int keyAscii);
  int keyUp(int keyCode, int shift);

  // Drag and drop of a control, with the control itself as the payload.
  void beginDrag(Control& source);
  Control* dragSource() const { return dragSource_; }
  // The dragging button was released over `target` (nullptr: nowhere of ours).
  void drop(Control* target, float x, float y);

  MousePointer mousePointer() const { return pointer_; }
  void setMousePointer(MousePointer pointer);

  // For Control.
  void controlChanged(Control& control, Property what);

 private:
  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;
  FormObserver* observer_ = nullptr;
  Control* focused_ = nullptr;
  Control* dragSource_ = nullptr;
  MousePointer pointer_ = MousePointer::Default;
};

}  // namespace kip::platform
