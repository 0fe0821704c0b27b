#include "ui/dialogs/notice.h"

#include "core/failure_report.h"
#include "ui/dialogs/dialog_window.h"

namespace kip {

using platform::ControlKind;
using platform::ControlSpec;

namespace {

const ControlSpec kLayout[] = {
    {.name = "OK", .kind = ControlKind::CommandButton, .rect = {1642, 1560, 1215, 375},
     .caption = "OK", .bold = true, .tabIndex = 0},
    {.name = "Message", .rect = {120, 120, 4260, 1320}, .bold = false, .tabIndex = 1},
};

}  // namespace

// Builds a message box from a fixed layout and shows the given text modally, centred on a
// rectangle, with a beep. OK, Enter or Esc closes it.
Notice::Notice(Context& context) : context_(context) {
  form_.build(kLayout);
  form_.control("Message").wordWrap = true;
  form_.keyPreview = true;
  form_.onKeyPress = [this](int& key) {
    // 27 is Esc and 13 is Enter as characters. Any other key goes through untouched; these two are
    // cleared and close the box.
    if (key != 27 && key != 13) return;
    key = 0;
    Guarded(context_.platform.process, "a message", [&] { OK_Click(); });
  };
  form_.control("OK").onClick = [this] {
    Guarded(context_.platform.process, "a message", [&] { OK_Click(); });
  };
}

void Notice::show(platform::WindowHandle owner, int left, int top, int width, int height,
                  const std::string& message) {
  // The text is set before the window is created, so it is in place when the box appears.
  form_.control("Message").setCaption(message);
  window_ = CreateDialogWindow(context_, form_, kClientWidthTwips, kClientHeightTwips, owner,
                               kCaption);
  CentreOn(*window_, left, top, width, height);
  form_.setFocus(&form_.control("OK"));
  // The beep comes before showModal, because showModal returns only after the box has been closed.
  context_.platform.windows.beep();
  window_->showModal(owner);
}

void Notice::OK_Click() {
  if (window_) window_->close();
}

}  // namespace kip
