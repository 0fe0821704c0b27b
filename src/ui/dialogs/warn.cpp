/*
 * Builds the warning about losing a clip's other data formats. It shows it modally, without a
 * caption, over the viewer's top left corner. Each time it regains activation, the button again
 * makes the window topmost and beeps.
 */
#include "ui/dialogs/warn.h"

#include "core/failure_report.h"
#include "ui/dialogs/dialog_window.h"

namespace kip {

using platform::ControlKind;
using platform::ControlSpec;

namespace {

const ControlSpec kLayout[] = {
    {.name = "Command1", .kind = ControlKind::CommandButton, .rect = {630, 1920, 1485, 375},
     .caption = "OK", .bold = true, .tabIndex = 0},
    {.name = "Label1", .rect = {120, 120, 2535, 345}, .caption = "Warning", .fontSize = 12,
     .bold = true, .tabIndex = 1, .alignment = platform::Alignment::Centre},
    {.name = "Label2", .rect = {90, 660, 2565, 1125},
     .caption = "This  clip  contains  multiple data formats.  If you edit the text and  "
                "re-save,  then  the other  data  formats  will  be lost.",
     .bold = true, .tabIndex = 2},
};

}  // namespace

Warn::Warn(Context& context) : context_(context) {
  form_.build(kLayout);
  form_.control("Label2").wordWrap = true;
  form_.control("Command1").onGotFocus = [this] {
    Guarded(context_.platform.process, "the warning", [&] { Command1_GotFocus(); });
  };
  form_.control("Command1").onClick = [this] {
    Guarded(context_.platform.process, "the warning", [&] { Command1_Click(); });
  };
}

void Warn::show(platform::TopLevelWindow& viewer) {
  // The viewer owns the window and the caption is empty.
  window_ = CreateDialogWindow(context_, form_, kClientWidthTwips, kClientHeightTwips,
                               viewer.handle(), "");
  // The button is the only control that takes the focus: it has it again whenever the
  // warning is activated again (the first activation is the showing itself).
  window_->onActivate = [this] {
    // Skips the first activation, which comes from the showing itself. That showing's topmost call
    // and beep come from focusing the button.
    if (!activatedOnce_) {
      activatedOnce_ = true;
      return;
    }
    Guarded(context_.platform.process, "the warning", [&] { Command1_GotFocus(); });
  };
  // Placement happens after creation and before showModal, so the window opens in its final place.
  Form_Load(viewer);
  form_.setFocus(&form_.control("Command1"));
  window_->showModal(viewer.handle());
}

void Warn::Form_Load(platform::TopLevelWindow& viewer) {
  // For example, a viewer at left 1000 and top 2000 puts the warning at 1090 and 2550.
  window_->move(viewer.leftTwips() + 90, viewer.topTwips() + 550);
}

void Warn::Command1_GotFocus() {
  // Without a window there is nothing to raise, but the beep still sounds.
  if (window_) context_.platform.windows.makeTopmost(window_->handle());
  context_.platform.windows.beep();
}

void Warn::Command1_Click() {
  if (window_) window_->close();
}

}  // namespace kip
