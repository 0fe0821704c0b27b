/*
 * Builds the startup welcome window from a fixed layout. It shows it modally, owned by the given
 * window and centred on the whole screen. The check box saves the "do not show" choice to the
 * settings file as soon as it is clicked, and OK closes the window.
 */
#include "ui/dialogs/welcome.h"

#include "core/failure_report.h"
#include "core/settings_file.h"
#include "ui/dialogs/dialog_window.h"

namespace kip {

using platform::ControlKind;
using platform::ControlSpec;

namespace {

const ControlSpec kLayout[] = {
    {.name = "OK", .kind = ControlKind::CommandButton, .rect = {5220, 4500, 1215, 435},
     .caption = "OK", .bold = true, .tabIndex = 0},
    {.name = "Check1", .kind = ControlKind::CheckBox, .rect = {120, 4560, 4755, 315},
     .caption = "Do not show this screen on future startups.", .bold = true, .tabIndex = 1},
    // The program icon.
    {.name = "Image1", .kind = ControlKind::PictureBox, .rect = {120, 360, 480, 480},
     .tag = platform::kProgramIconTag, .tabIndex = 2},
    {.name = "Label1", .rect = {660, 360, 5955, 555}, .caption = "Welcome to Kipstash",
     .fontSize = 24, .bold = true, .tabIndex = 3},
    {.name = "Label2", .index = 0, .rect = {120, 1140, 3735, 255},
     .caption = "To use as a multiple clipboard :-", .bold = true, .tabIndex = 4},
    {.name = "Label3", .index = 0, .rect = {120, 1560, 6315, 435},
     .caption = "Cut or copy in the normal way either from the keyboard or by using the edit "
                "menu of your application up to nine times.",
     .bold = false, .tabIndex = 5},
    {.name = "Label3", .index = 1, .rect = {120, 2040, 6315, 495},
     .caption = "Paste your clips using the hotkeys Ctrl+1 to Ctrl+9  -  Ctrl+1 pastes the "
                "first clip  -  Ctrl+2 the second Etc.",
     .bold = false, .tabIndex = 6},
    {.name = "Label2", .index = 1, .rect = {120, 2700, 3735, 255},
     .caption = "To use as a clippings library :-", .bold = true, .tabIndex = 7},
    {.name = "Label3", .index = 2, .rect = {120, 3120, 6315, 435},
     .caption = "Drag a clip onto a library slot to keep it for good, then click its button "
                "to paste it into the program you were using.",
     .bold = false, .tabIndex = 8},
    {.name = "Label4", .rect = {120, 3660, 6315, 735},
     .caption = "Activate the Kipstash window where you will find further online help.  The "
                "Kipstash  window is activated with the hotkeys Ctrl+V or Shift+Ins or by "
                "clicking on the desktop with the mousepointer against the edge of the screen.",
     .bold = false, .tabIndex = 9},
};

}  // namespace

Welcome::Welcome(Context& context) : context_(context) {
  form_.build(kLayout);
  // Picture boxes hold only the icon and are taken out of the tab order.
  for (const auto& c : form_.controls())
    if (c->kind() == ControlKind::PictureBox) c->tabStop = false;
  // The labels wrap their text within their width.
  for (const auto& c : form_.controls())
    if (c->kind() == ControlKind::Label) c->wordWrap = true;
  // Wraps a member handler in a callback that runs it through Guarded, labelled with the window's
  // name. This spares each control its own lambda.
  auto guard = [this](void (Welcome::*handler)()) {
    return [this, handler] {
      Guarded(context_.platform.process, "the welcome window", [&] { (this->*handler)(); });
    };
  };
  form_.control("Check1").onClick = guard(&Welcome::Check1_Click);
  form_.control("OK").onClick = guard(&Welcome::OK_Click);
}

void Welcome::show(platform::WindowHandle owner) {
  window_ = CreateDialogWindow(context_, form_, kClientWidthTwips, kClientHeightTwips, owner, "");
  auto& screen = context_.platform.screen;
  // Centres on the rectangle from (0, 0) at the screen's size, not on the owner.
  CentreOn(*window_, 0, 0, screen.widthTwips(), screen.heightTwips());
  form_.setFocus(&form_.control("OK"));
  window_->showModal(owner);
}

void Welcome::Check1_Click() {
  // A check box value of 1 stores NoWelcome as 1, and any other value stores 0.
  context_.state.options.NoWelcome = form_.control("Check1").value() == 1 ? 1 : 0;
  // Saving on each click keeps the choice even if the window is then closed another way than OK.
  SaveSettings(context_.state, context_.platform.files);
}

void Welcome::OK_Click() {
  // Does nothing before show has created the window.
  if (window_) window_->close();
}

}  // namespace kip
