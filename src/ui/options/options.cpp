/*
 * Runs the options dialog over the shared options record. The constructor builds the form from its
 * layout and wires each control to a handler run inside Guarded. show opens the dialog as a modal
 * window owned by the main window, and Form_Load copies the stored options into the controls
 * first. Each click writes one option into the shared state, saves the settings file, and then has
 * the main window repaint or the activation keys be watched anew. Esc is swallowed on key-down and
 * key-press, and its key-up closes the dialog.
 */
#include "ui/options/options.h"

#include "core/failure_report.h"
#include "core/settings_file.h"
#include "hooks/keyboard_hotkeys.h"
#include "platform/virtual_keys.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/options/options_layout.h"
#include "ui/window_place.h"

namespace kip {

using platform::Control;

namespace {

using platform::kVkEscape;

void Select(platform::Form& form, const char* array, int index) {
  if (Control* option = form.find(array, index)) option->setValue(1);
}

}  // namespace

Options::Options(Context& context) : context_(context) {
  form_.build(options::OptionsLayout());
  for (const auto& c : form_.controls()) {
    // Picture boxes leave the tab order, except the focus holder, which must stay focusable
    // because every handler parks the focus on it.
    if (c->kind() == platform::ControlKind::PictureBox && c->name() != "holdfocus")
      c->tabStop = false;
    if (c->name() == options::kBorderlessFrame) c->borderless = true;
  }
  form_.keyPreview = true;
  wireEvents();
}

void Options::wireEvents() {
  // Wraps a handler so each click runs inside Guarded. The returned closure keeps its own copy of
  // the handler, so a loop's i is fixed per control.
  auto guarded = [this](auto work) {
    return [this, work] { Guarded(context_.platform.process, "the options", work); };
  };
  for (int i = 0; i < 4; ++i) {
    form_.control("Clipboardcolor", i).onClick = guarded([this, i] { Clipboardcolor_Click(i); });
    form_.control("hotcolor", i).onClick = guarded([this, i] { hotcolor_Click(i); });
    form_.control("libcolor", i).onClick = guarded([this, i] { libcolor_Click(i); });
  }
  for (int i = 0; i < 3; ++i)
    form_.control("keysoption", i).onClick = guarded([this, i] { keysoption_Click(i); });
  for (int i = 0; i < 2; ++i) {
    form_.control("Clearoption", i).onClick = guarded([this, i] { Clearoption_Click(i); });
    form_.control("HelpOption", i).onClick = guarded([this, i] { HelpOption_Click(i); });
  }
  form_.control("boldcheck").onClick = guarded([this] { boldcheck_Click(); });
  form_.control("ShowIconcheck").onClick = guarded([this] { ShowIconcheck_Click(); });
  form_.control("OK").onClick = guarded([this] { OK_Click(); });
  // The key handlers capture the key by reference, so zeroing it inside Guarded reaches the form's
  // caller.
  form_.onKeyDown = [this](int& key, int shift) {
    Guarded(context_.platform.process, "the options", [&] { Form_KeyDown(key, shift); });
  };
  form_.onKeyPress = [this](int& key) {
    Guarded(context_.platform.process, "the options", [&] { Form_KeyPress(key); });
  };
  form_.onKeyUp = [this](int& key, int shift) {
    Guarded(context_.platform.process, "the options", [&] { Form_KeyUp(key, shift); });
  };
}

// The flag lets focusHolder set focus only between loading and the end of showModal, which returns
// after OK or Esc closes the window.
void Options::show() {
  const platform::WindowHandle owner = context_.main.handle();
  window_ = CreateDialogWindow(context_, form_, options::kClientWidthTwips,
                               options::kClientHeightTwips, owner, "");
  Form_Load();
  shown_ = true;
  focusHolder();
  window_->showModal(owner);
  shown_ = false;
}

void Options::Form_Load() {
  const TwipPlace main = MainWindowPlace(context_);
  // The dialog is placed 800 twips right of the main window's left edge and centred on it
  // vertically. For example, a main window with top 1000 and height 6800 and a dialog 4000 high
  // puts the dialog's top at 2400.
  window_->move(main.left + 800, main.top + (main.height - window_->outerHeightTwips()) / 2);
  const OptionsRecord& o = context_.state.options;
  form_.control("boldcheck").setValue(o.BoldTitles == 1 ? 1 : 0);
  form_.control("ShowIconcheck").setValue(o.ShowIcon == 1 ? 1 : 0);
  Select(form_, "Clearoption", o.ClearOption == 1 ? 1 : 0);
  // A value no option has (a damaged settings file) leaves its row without a selection.
  Select(form_, "keysoption", o.KeysOption);
  // Each of the three stored colours is matched against the four row colours. A colour matching
  // none leaves that row without a selection.
  const std::uint32_t stored[3] = {o.ClipColour, o.HotColour, o.LibColour};
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 4; ++i)
      if (options::kRowColours[i] == stored[row]) Select(form_, options::kColourRows[row], i);
  Select(form_, "HelpOption", o.PopupHelp != 0 ? 1 : 0);
}

// A settings file that cannot be written is reported; the choice still takes effect.
void Options::save() {
  Guarded(context_.platform.process, "saving the options",
          [&] { SaveSettings(context_.state, context_.platform.files); });
}

void Options::focusHolder() {
  if (shown_) form_.control("holdfocus").setFocus();
}

// Indexes outside 0 to 3 are ignored. The option is passed by reference, so one routine serves all
// three colour rows, and it is saved before the main window repaints from it.
void Options::colourChosen(std::uint32_t& option, int index) {
  if (index < 0 || index > 3) return;
  option = options::kRowColours[index];
  save();
  context_.main.ApplyClipColours();
  focusHolder();
}

void Options::Clipboardcolor_Click(int index) {
  colourChosen(context_.state.options.ClipColour, index);
}
void Options::hotcolor_Click(int index) { colourChosen(context_.state.options.HotColour, index); }
void Options::libcolor_Click(int index) { colourChosen(context_.state.options.LibColour, index); }

void Options::boldcheck_Click() {
  // A check box value other than 1 is stored as 0. The main window then reapplies its clip colours
  // with the new setting.
  context_.state.options.BoldTitles = form_.control("boldcheck").value() == 1 ? 1 : 0;
  save();
  context_.main.ApplyClipColours();
  focusHolder();
}

void Options::ShowIconcheck_Click() {
  context_.state.options.ShowIcon = form_.control("ShowIconcheck").value() == 1 ? 1 : 0;
  save();
  focusHolder();
}

void Options::keysoption_Click(int index) {
  context_.state.options.KeysOption = static_cast<std::int16_t>(index);
  save();
  // The new choice is saved first and then takes effect in which activation keys are watched.
  WatchActivationKeys(context_);
  focusHolder();
}

void Options::Clearoption_Click(int index) {
  context_.state.options.ClearOption = static_cast<std::int16_t>(index);
  save();
}

void Options::HelpOption_Click(int index) {
  context_.state.options.PopupHelp = static_cast<std::int16_t>(index);
  save();
  context_.main.ApplyPopupHelp(index);
}

// Before the first show there is no window to close.
void Options::OK_Click() {
  if (window_) window_->close();
}

void Options::Form_KeyDown(int& keyCode, int) {
  if (keyCode == kVkEscape) keyCode = 0;
}

void Options::Form_KeyPress(int& keyAscii) {
  if (keyAscii == kVkEscape) keyAscii = 0;
}

// Only Esc acts here. It closes the dialog just as OK does.
void Options::Form_KeyUp(int& keyCode, int) {
  if (keyCode != kVkEscape) return;
  keyCode = 0;
  OK_Click();
}

}  // namespace kip
