/*
 * Each show method builds a new dialog object, shows it modally and destroys it when it returns.
 * Nothing carries over from one showing to the next.
 */
#include "ui/dialogs/dialogs.h"

#include "ui/dialogs/about.h"
#include "ui/dialogs/notice.h"
#include "ui/dialogs/warn.h"
#include "ui/dialogs/welcome.h"

namespace kip {

void Dialogs::showWelcome() { Welcome(context_).show(context_.main.handle()); }

void Dialogs::showWarn(platform::TopLevelWindow& viewer) { Warn(context_).show(viewer); }

void Dialogs::showAbout() { About(context_).show(); }

void Dialogs::showNotice(platform::WindowHandle owner, const TwipPlace& over,
                         const std::string& message) {
  Notice(context_).show(owner, over.left, over.top, over.width, over.height, message);
}

}  // namespace kip
