#pragma once
// The main window's controls: one row per control, in twips, relative to the container.
#include <span>

#include "core/app_state.h"
#include "platform/forms/form.h"

namespace kip {

// The window's client area and its outer size, in twips.
inline constexpr int kMainClientWidthTwips = 9525;
inline constexpr int kMainClientHeightTwips = 6405;

// The red of the keyboard cursor and the trash. The clip buttons start in the default
// colours of the options (core/app_state.h) until the options repaint them.
inline constexpr platform::Colour kRed = 0x0000FF;

// The notice shown while new copies cannot be stored.
inline constexpr const char* kFailureNoticeCaption = "New copies are not being saved";

// The caption of hotkey letter label i, and the row (1 = top) it stands on: the letters run
// A to W down the panel, but label 9 is the "A." of the first row and labels 0 to 8 follow it.
int HotkeyLabelRow(int index);
const char* HotkeyLabelCaption(int index);

std::span<const platform::ControlSpec> MainWindowLayout();

}  // namespace kip
