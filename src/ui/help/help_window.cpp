/*
 * Shows the guide read-only in a sizable window of its own. The constructor builds a one-control
 * form once. The first show, and each show after a close, loads the guide text and creates a fresh
 * window around that form; any other show only brings the open window forward. GuideText picks the
 * file's text or the built-in copy and turns its line ends into CR LF, and fitText keeps the text
 * box filling the client area on each resize.
 */
#include "ui/help/help_window.h"

#include "ui/help/help_text.h"

namespace kip {
namespace {

constexpr int kWidthTwips = 9000;
constexpr int kHeightTwips = 7500;

const platform::ControlSpec kLayout[] = {
    {.name = "Guide", .kind = platform::ControlKind::TextBox,
     .rect = {0, 0, kWidthTwips, kHeightTwips}, .fontSize = 9, .bold = false},
};

// Edit controls break lines only at CR LF.
std::string WindowsLineEnds(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A CR is dropped and put back before each LF, so "a\r\nb" and "a\nb" both become "a\r\nb" and
    // a lone CR vanishes.
    if (text[i] == '\r') continue;
    if (text[i] == '\n') out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace

HelpWindow::HelpWindow(platform::Platform& platform) : platform_(platform) {
  form_.build(kLayout);
  platform::Control& guide = form_.control("Guide");
  guide.multiLine = true;
  guide.verticalScrollBar = true;
  guide.readOnly = true;
  // The guide lines up its key tables in columns.
  guide.setFont({"Courier New", 9, false});
  guide.setBackColour(0xFFFFFF);  // white paper, although it cannot be changed
}

HelpWindow::~HelpWindow() = default;

std::string HelpWindow::GuideText(platform::FileSystem& files, const std::string& helpFile) {
  std::string text;
  try {
    if (!helpFile.empty()) text = files.readAll(helpFile);
  } catch (const std::exception&) {
    text.clear();  // unreadable: the built-in copy serves
  }
  // An empty file name, a read failure and an empty file all fall back to the built-in guide.
  if (text.empty()) text = kBuiltInGuide;
  return WindowsLineEnds(text);
}

void HelpWindow::show(const std::string& helpFile) {
  // A window the user closed is made anew.
  if (closed_) {
    // onClosed only sets closed_; the old window object is released here, on the next show.
    window_.reset();
    closed_ = false;
  }
  if (window_) {
    window_->setState(platform::WindowState::Normal);
    window_->show();
    platform_.windows.bringToFront(window_->handle());
    return;
  }
  form_.control("Guide").setText(GuideText(platform_.files, helpFile));
  window_ = platform_.windowFactory.createWindow(kWidthTwips, kHeightTwips,
                                                 platform::WindowKind::Sizable);
  window_->setCaption(kCaption);
  window_->onResize = [this] { fitText(); };
  window_->onClosed = [this] { closed_ = true; };
  window_->attach(form_);
  window_->move(600, 600);
  window_->show();
  platform_.windows.bringToFront(window_->handle());
}

void HelpWindow::fitText() {
  // While the window is minimised, the text box keeps its last size.
  if (!window_ || window_->state() == platform::WindowState::Minimized) return;
  form_.control("Guide").setRect(
      {0, 0, window_->clientWidthTwips(), window_->clientHeightTwips()});
}

}  // namespace kip
