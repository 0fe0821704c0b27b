/*
 * Builds the about box from a fixed layout and shows it modally, owned by and centred on the main
 * window. It routes Esc and the OK button through the same close path.
 */
#include "ui/dialogs/about.h"

#include "core/failure_report.h"
#include "platform/virtual_keys.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/window_place.h"

namespace kip {

using platform::ControlKind;
using platform::ControlSpec;

namespace {

const ControlSpec kLayout[] = {
    {.name = "OK", .kind = ControlKind::CommandButton, .rect = {120, 3420, 1455, 435},
     .caption = "OK", .bold = true, .tabIndex = 0},
    // The program icon.
    {.name = "Image1", .kind = ControlKind::PictureBox, .rect = {120, 120, 480, 480},
     .tag = platform::kProgramIconTag, .tabIndex = 1},
    {.name = "Label1", .rect = {780, 60, 2235, 495}, .caption = "Kipstash", .fontSize = 13.5,
     .bold = true, .tabIndex = 2},
    {.name = "Label2", .rect = {870, 420, 2115, 195}, .caption = "Version 2.11", .bold = true,
     .tabIndex = 3},
};

}  // namespace

About::About(Context& context) : context_(context) {
  // The icon picture only shows the program icon. Taking it out of the tab order leaves OK as the
  // only control that tabs.
  form_.build(kLayout);
  form_.control("Image1").tabStop = false;
  form_.keyPreview = true;
  form_.onKeyPress = [this](int& key) {
    // Each handler runs inside Guarded, labelled with the box's name.
    Guarded(context_.platform.process, "the about box", [&] { Form_KeyPress(key); });
  };
  form_.control("OK").onClick = [this] {
    Guarded(context_.platform.process, "the about box", [&] { OK_Click(); });
  };
}

void About::show() {
  const platform::WindowHandle owner = context_.main.handle();
  // The window is created and centred before showModal, so it appears in place. It is kept in
  // window_ so that OK_Click can close it.
  window_ = CreateDialogWindow(context_, form_, kClientWidthTwips, kClientHeightTwips, owner,
                               kCaption);
  const TwipPlace main = MainWindowPlace(context_);
  CentreOn(*window_, main.left, main.top, main.width, main.height);
  form_.setFocus(&form_.control("OK"));
  window_->showModal(owner);
}

void About::Form_KeyPress(int& keyAscii) {
  if (keyAscii != platform::kVkEscape) return;  // Esc, as a character
  // Clears the key so the Esc character is consumed here.
  keyAscii = 0;
  OK_Click();
}

void About::OK_Click() {
  // Does nothing before show has created the window.
  if (window_) window_->close();
}

}  // namespace kip
