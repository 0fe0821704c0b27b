#pragma once
// The window of a small modal dialog: fixed border, no minimise or maximise box, owned by
// another window of the program, built around a form.
#include <memory>
#include <string>

#include "core/context.h"
#include "platform/forms/form.h"
#include "platform/top_level_window.h"

namespace kip {

// A hidden dialog window of the given client size showing `form`.
std::unique_ptr<platform::TopLevelWindow> CreateDialogWindow(Context& context,
                                                             platform::Form& form,
                                                             int clientWidthTwips,
                                                             int clientHeightTwips,
                                                             platform::WindowHandle owner,
                                                             const std::string& caption);

// Places `window` centred on the rectangle given in twips.
void CentreOn(platform::TopLevelWindow& window, int left, int top, int width, int height);

}  // namespace kip
