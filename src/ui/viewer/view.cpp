/*
 * Runs the viewer through one opening. The constructor builds the form from the layout and wires
 * every event through Guarded. open() then creates and places the window, and the first focus on
 * holdfocus loads the clip that EditKind and EditIndex name into both text boxes. Box 0 is
 * unwrapped and box 1 wraps; ViewTextIndex picks the one that is shown. Save converts the title,
 * and the text when it was changed, to ANSI, hands them through the state to SaveViewedClip, and
 * closes only when the clip was saved. Every close ends in Form_Unload, which stores the noted
 * place and saves the settings.
 */
#include "ui/viewer/view.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "clipboard/save_viewed_clip.h"
#include "core/clip_set.h"
#include "core/failure_report.h"
#include "core/settings_file.h"
#include "platform/code_page.h"
#include "platform/process.h"
#include "platform/utf8.h"
#include "platform/virtual_keys.h"
#include "store/title_record.h"
#include "ui/dialogs/dialog_window.h"
#include "ui/dialogs/dialogs.h"
#include "ui/viewer/view_layout.h"
#include "ui/window_place.h"

namespace kip {

using platform::Control;

namespace {

constexpr const char* kClipboardBusy =
    "Another program is using the clipboard, so the clip was not saved. Your text is still "
    "here: try Save again in a moment.";
const std::string kNotSaved =
    std::string("The clip could not be saved. Your text is still here; what went wrong is "
                "written in ") +
    platform::kFailureLogName + " beside the program.";
constexpr const char* kTextNotStorable =
    "The text holds characters that this computer's Windows code page cannot store, so it "
    "was not saved. Replace those characters, then save again.";
constexpr const char* kTitleNotStorable =
    "The title holds characters that this computer's Windows code page cannot store, so it "
    "was not saved. Replace those characters, then save again.";

// Works on its own copy. Example: "Notes\0junk" is cut to "Notes" before TrimmedTitle sees it, so
// bytes after a zero byte never count as part of the title.
std::string RightTrimmed(std::string text) {
  // A title ends at a zero byte, should one have slipped into it.
  if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return store::TrimmedTitle(text);
}

// The part of a stored placement that is usable: finite, in range, at least partly on the
// screen. A damaged settings file cannot put the viewer where nobody can reach it.
int Usable(float value, int fallback, int low, int high) {
  // A non-finite value returns the fallback without clamping. Any other value is clamped to [low,
  // high] and rounded to the nearest twip; for example, a stored width of 1e9 on a screen 19200
  // twips wide becomes 19200. std::clamp needs low <= high.
  if (!std::isfinite(value)) return fallback;
  const double v = std::clamp(static_cast<double>(value), static_cast<double>(low),
                              static_cast<double>(high));
  return static_cast<int>(std::lround(v));
}

}  // namespace

View::View(Context& context, Dialogs& dialogs) : context_(context), dialogs_(dialogs) {
  form_.build(viewer::ViewLayout());
  for (const auto& s : viewer::ViewShortcuts()) form_.control(s.item).shortcut = s.shortcut;
  form_.control("title").unicodeText = true;
  form_.control("title").setMaxLength(viewer::kTitleMaxLength);
  // Both boxes get the same settings except the horizontal scroll bar: box 0, shown when word wrap
  // is off, scrolls sideways, while box 1 wraps and scrolls only vertically.
  for (int i = 0; i < 2; ++i) {
    Control& box = form_.control("Text1", i);
    box.unicodeText = true;
    box.multiLine = true;
    box.verticalScrollBar = true;
    box.horizontalScrollBar = i == 0;
  }
  // Lets the form's key handler see Enter and Esc typed in any control; Form_KeyPress turns these
  // into Save.
  form_.keyPreview = true;
  wireEvents();
}

void View::wireEvents() {
  // Turns a member function into a callback that runs it under Guarded with the label "the
  // viewer". Each callback captures this and is held by form_, a member.
  auto guard = [this](auto handler) {
    return [this, handler] { Guarded(context_.platform.process, "the viewer", [&] { (this->*handler)(); }); };
  };
  form_.control("holdfocus").onGotFocus = guard(&View::holdfocus_GotFocus);
  form_.control("title").onGotFocus = guard(&View::title_GotFocus);
  form_.control("title").onLostFocus = guard(&View::title_LostFocus);
  form_.control("Text1", 0).onGotFocus = guard(&View::Text1_GotFocus);
  form_.control("Text1", 1).onGotFocus = guard(&View::Text1_GotFocus);
  form_.control("editmenu").onClick = guard(&View::editmenu_Click);
  form_.control("Cut").onClick = guard(&View::Cut_Click);
  form_.control("Copy").onClick = guard(&View::Copy_Click);
  form_.control("Delete").onClick = guard(&View::Delete_Click);
  form_.control("wordwrap").onClick = guard(&View::wordwrap_Click);
  form_.control("Default").onClick = guard(&View::Default_Click);
  form_.control("Wide").onClick = guard(&View::Wide_Click);
  form_.control("OKbtn").onClick = guard(&View::OKbtn_Click);
  form_.control("cancelbtn").onClick = guard(&View::cancelbtn_Click);
  form_.onKeyPress = [this](int& key) {
    Guarded(context_.platform.process, "the viewer", [&] { Form_KeyPress(key); });
  };
}

platform::WindowHandle View::open() {
  window_ = context_.platform.windowFactory.createWindow(
      viewer::kClientWidthTwips, viewer::kClientHeightTwips, platform::WindowKind::Sizable,
      context_.main.handle());
  window_->setCaption("");
  window_->attach(form_);
  window_->onResize = [this] {
    Guarded(context_.platform.process, "the viewer", [&] { Form_Resize(); });
  };
  // The place is taken while the window is still there: a closed window has none.
  window_->onCloseRequest = [this](platform::CloseReason) {
    rememberPlace();
    return false;
  };
  window_->onClosed = [this] {
    Guarded(context_.platform.process, "closing the viewer", [&] { Form_Unload(); });
  };
  open_ = true;
  Form_Load();
  window_->show();
  window_->repaint();
  // holdfocus is first in the tab order: the clip is read once the window is seen, when
  // the window gives it the focus (a system that has not done so yet is helped along).
  if (ClipLoaded == 0) form_.setFocus(&form_.control("holdfocus"));
  return window_->handle();
}

Control& View::visibleText() {
  return form_.control("Text1", context_.state.ViewTextIndex == 1 ? 1 : 0);
}

void View::Form_Load() {
  auto& state = context_.state;
  form_.setMousePointer(platform::MousePointer::Hourglass);
  // A stored placement wins, and the fallbacks put the viewer beside the main window. Example: a
  // main window with left 1000 and width 9000, plus a non-finite stored place, give left 5900 and
  // width 4100, the same place Default_Click gives.
  const TwipPlace main = MainWindowPlace(context_);
  const int screenW = context_.platform.screen.widthTwips();
  const int screenH = context_.platform.screen.heightTwips();
  const int width = Usable(state.viewer.ViewWidth, std::max(main.width - 4900, 0),
                           viewer::kMinWidthTwips, std::max(screenW, viewer::kMinWidthTwips));
  const int height = Usable(state.viewer.ViewHeight, main.height, viewer::kMinHeightTwips,
                            std::max(screenH, viewer::kMinHeightTwips));
  // Left runs from 600 - width to screenW - 600, so at least 600 twips of the window stay on the
  // screen at either side; top runs from 0, so the window's top edge stays on the screen.
  const int left = Usable(state.viewer.ViewLeft, main.left + 4900, 600 - width, screenW - 600);
  const int top = Usable(state.viewer.ViewTop, main.top, 0, screenH - 600);
  placeWithin(left, top, width, height);

  const bool bold = state.options.BoldTitles == 1;
  form_.control("Text1", 0).setBold(bold);
  form_.control("Text1", 1).setBold(bold);
  form_.control("title").setBold(bold);

  const bool wrap = state.ViewTextIndex == 1;
  form_.control("Text1", 1).setVisible(wrap);
  form_.control("Text1", 0).setVisible(!wrap);
  form_.control("wordwrap").setValue(wrap ? 1 : 0);
}

void View::placeWithin(int left, int top, int width, int height) {
  window_->setOuterSize(width, height);
  window_->move(left, top);
}

void View::Form_Resize() {
  if (!window_ || window_->state() == platform::WindowState::Minimized) return;
  const int w = std::max(window_->outerWidthTwips(), viewer::kMinWidthTwips);
  const int h = std::max(window_->outerHeightTwips(), viewer::kMinHeightTwips);
  if (w != window_->outerWidthTwips() || h != window_->outerHeightTwips()) {
    window_->setOuterSize(w, h);
  }
  // Widths follow the client area, which the frame makes narrower than the window (by 120
  // twips on the frames the layout was drawn for): the text boxes fill it, and the title box
  // ends 60 twips inside it, as it starts 60 twips right of its label.
  const int clientWidth =
      w == window_->outerWidthTwips() ? window_->clientWidthTwips() : w - 120;
  // The vertical layout is measured from the outer height h. Example: h = 6000 gives text boxes
  // 4395 twips tall, the title and its label at 4530, the buttons at 4950 and holdfocus at 5750. A
  // client width of 6000 gives a title box 4950 wide.
  const int textHeight = std::max(h - 1605, 0);
  for (int i = 0; i < 2; ++i) form_.control("Text1", i).setRect({0, 0, clientWidth, textHeight});
  Control& title = form_.control("title");
  title.setRect({990, h - 1470, std::max(clientWidth - 990 - 60, 0), title.rect().height});
  Control& label = form_.control("Label1");
  label.setRect({60, h - 1470, label.rect().width, label.rect().height});
  for (const char* name : {"OKbtn", "cancelbtn"}) {
    Control& button = form_.control(name);
    button.setRect({button.rect().left, h - 1050, button.rect().width, button.rect().height});
  }
  Control& hold = form_.control("holdfocus");
  hold.setRect({hold.rect().left, h - 250, hold.rect().width, hold.rect().height});
}

void View::holdfocus_GotFocus() { LoadViewedClip(); }

void View::LoadViewedClip() {
  // ClipLoaded is set before any work, so a later focus on holdfocus does not read the clip again.
  if (ClipLoaded == 1) return;
  ClipLoaded = 1;
  if (window_) window_->repaint();
  OtherFormats = 0;
  auto& state = context_.state;
  viewer::ViewedClip clip;
  std::string titleAnsi;
  const auto set = ClipSetFromEditKind(state.EditKind);
  // If no clip set is known, or EditIndex lies outside the set, nothing is read and the boxes show
  // the disabled non-text message.
  if (set && IsSlotOf(*set, state.EditIndex)) {
    const ClipSetInfo& info = Describe(*set);
    titleAnsi = RightTrimmed(info.titles(state)[static_cast<std::size_t>(state.EditIndex)].Title);
    const std::string path = state.file(info.clipFile(info.currentGroup(state), state.EditIndex));
    clip = viewer::ReadViewedClip(context_.platform.files, path);
  } else {
    clip.shows = viewer::ViewedClip::Shows::NonText;
  }
  showLoaded(clip);
  if (clip.shows != viewer::ViewedClip::Shows::Empty)
    form_.control("title").setText(context_.platform.codePage.toUtf8(titleAnsi));
  // Both boxes were given the same text, so box 0 holds the baseline that OKbtn_Click compares
  // against to tell whether the text changed.
  LoadedText = form_.control("Text1", 0).text();
  form_.setMousePointer(platform::MousePointer::Default);
  form_.control("title").setFocus();
}

void View::showLoaded(const viewer::ViewedClip& clip) {
  using Shows = viewer::ViewedClip::Shows;
  // Each case sets both boxes alike. Empty leaves them blank and editable. NonText and Unreadable
  // show a message with editing turned off. Only Text can set OtherFormats, which Text1_GotFocus
  // reads.
  std::string text;
  bool editable = true;
  switch (clip.shows) {
    case Shows::Empty:
      form_.control("title").setText(kUntitled);
      break;
    case Shows::Text:
      text = shownText(clip);
      OtherFormats = clip.otherFormats ? 1 : 0;
      break;
    case Shows::NonText:
      text = kNonTextClip;
      editable = false;
      break;
    case Shows::Unreadable:
      // Shown, but not editable: saving must not write the message over the clip.
      text = kInsufficientMemory;
      editable = false;
      break;
  }
  for (int i = 0; i < 2; ++i) {
    Control& box = form_.control("Text1", i);
    box.setText(text);
    box.setEnabled(editable);
  }
}

std::string View::shownText(const viewer::ViewedClip& clip) {
  auto& codePage = context_.platform.codePage;
  // The byte view is used only for OEM text, which the clipboard turns into ANSI before the code
  // page converts it. Unicode text is decoded from UTF-16LE, and every other format is taken as
  // ANSI.
  const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(clip.text.data()),
                               clip.text.size());
  switch (clip.textFormat) {
    case platform::kFormatUnicodeText:
      return platform::Utf16LeToUtf8(clip.text);
    case platform::kFormatOemText:
      return codePage.toUtf8(context_.platform.clipboard.ansiText(clip.textFormat, bytes));
    default:
      return codePage.toUtf8(clip.text);
  }
}

void View::title_GotFocus() {
  TitleHasFocus = 1;
  Control& title = form_.control("title");
  title.setSelection(0, static_cast<int>(title.text().size()));
}

void View::title_LostFocus() { TitleHasFocus = 0; }

void View::Text1_GotFocus() {
  // The warning shows at most once per loaded clip, because the flag is cleared before the dialog
  // appears.
  if (OtherFormats != 1) return;
  OtherFormats = 0;
  if (window_) dialogs_.showWarn(*window_);
}

void View::editmenu_Click() {
  const Control& box = visibleText();
  // Recomputed each time the menu opens: a disabled box, or an empty selection, greys out all
  // three items.
  const bool selection = box.enabled() && box.selLength() > 0;
  for (const char* item : {"Cut", "Copy", "Delete"}) form_.control(item).setEnabled(selection);
}

bool View::copySelection() {
  const std::string selected = visibleText().selectedText();
  auto& clipboard = context_.platform.clipboard;
  platform::ClipboardOpen open(clipboard, context_.main.handle());
  // Fails when the clipboard cannot be opened or emptied; the callers beep, and Cut then keeps the
  // text.
  if (!open.isOpen() || !clipboard.empty()) return false;
  // Plain text when the code page holds it; otherwise Unicode text, from which the system
  // gives plain text to the programs that ask for it.
  if (const auto ansi = context_.platform.codePage.fromUtf8(selected))
    return clipboard.setPlainText(*ansi) == platform::SetDataResult::Ok;
  // UTF-16LE text ends with two zero bytes, one wide zero. Example: "é" becomes E9 00 followed by
  // 00 00, four bytes in all.
  const std::string bytes = platform::Utf8ToUtf16Le(selected) + '\0' + '\0';
  return clipboard.setBytes(platform::kFormatUnicodeText,
                            {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}) ==
         platform::SetDataResult::Ok;
}

void View::Copy_Click() {
  if (visibleText().selLength() == 0) return;
  if (!copySelection()) context_.platform.windows.beep();
}

void View::Cut_Click() {
  Control& box = visibleText();
  if (box.selLength() == 0 || !box.enabled()) return;
  if (!copySelection()) {
    context_.platform.windows.beep();
    return;  // the text stays where it was
  }
  box.replaceSelection("");
}

void View::Delete_Click() {
  Control& box = visibleText();
  if (!box.enabled()) return;
  // Del is the item's shortcut: with nothing selected it deletes the character after the
  // caret, as the key does in any text box (a line break is one character).
  if (box.selLength() == 0) {
    const std::string& text = box.text();
    const auto at = static_cast<std::size_t>(box.selStart());
    if (at >= text.size()) return;
    std::size_t length = text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
    // Continuation bytes (10xxxxxx) extend the deletion, so a character of several bytes is
    // deleted whole. Example: with the caret before "é" (C3 A9), length starts at 1, A9 is a
    // continuation byte, and 2 bytes are selected.
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
      ++length;
    box.setSelection(static_cast<int>(at), static_cast<int>(length));
  }
  box.replaceSelection("");
}

void View::wordwrap_Click() {
  // Swaps which box is shown and carries the text across, so edits are kept. Example: index 0
  // gives from 0 and to 1, box 1 receives box 0's text, and the checkbox is set to 1.
  auto& index = context_.state.ViewTextIndex;
  const int from = index == 1 ? 1 : 0;
  const int to = 1 - from;
  index = static_cast<std::int16_t>(to);
  Control& target = form_.control("Text1", to);
  target.setText(form_.control("Text1", from).text());
  target.setVisible(true);
  form_.control("Text1", from).setVisible(false);
  form_.control("wordwrap").setValue(to);
}

void View::Default_Click() {
  const TwipPlace m = MainWindowPlace(context_);
  // Returns to the place Form_Load falls back to: beside the main window, 4900 twips in from its
  // left edge.
  placeWithin(m.left + 4900, m.top, m.width - 4900, m.height);
}

void View::Wide_Click() {
  const TwipPlace m = MainWindowPlace(context_);
  // The width leaves 120 twips at each side of the main window. The window is then centred
  // vertically using the height it actually took. Example: a main window at top 1000 with height
  // 8000 and a viewer 3000 tall gives a top of 3500.
  window_->setOuterSize(m.width - 240, viewer::kMinHeightTwips);
  window_->move(m.left + 120, m.top + (m.height - window_->outerHeightTwips()) / 2);
}

void View::Form_KeyPress(int& keyAscii) {
  // Enter and Esc arrive as characters with the numbers of their key codes.
  if ((keyAscii == platform::kVkReturn && TitleHasFocus == 1) || keyAscii == platform::kVkEscape) {
    // Zeroing the key keeps the focused box from receiving it. Esc saves rather than cancels, from
    // any control.
    keyAscii = 0;
    OKbtn_Click();
  }
}

std::optional<std::string> View::storable(const std::string& utf8, const char* message) {
  auto ansi = context_.platform.codePage.fromUtf8(utf8);
  if (!ansi) tell(message);
  return ansi;
}

void View::OKbtn_Click() {
  auto& state = context_.state;
  Control& title = form_.control("title");
  // A title that trims to nothing is refused: the message goes into the box, is selected, and
  // nothing is saved.
  if (RightTrimmed(title.text()).empty()) {
    context_.platform.windows.beep();
    title.setText(kTitleRequired);
    if (title.hasFocus())
      title_GotFocus();  // selected all the same, so that typing replaces it
    else
      title.setFocus();
    return;
  }
  // Fifty characters fit the box; on disk a title has fifty bytes, so a title of double-byte
  // characters is cut before the character that would not fit whole.
  const std::string fitted =
      platform::AnsiFittingPrefix(context_.platform.codePage, title.text(), store::kTitleLength);
  const auto titleAnsi = storable(fitted, kTitleNotStorable);
  if (!titleAnsi) return;

  // The text is converted (and stored) only when it was changed.
  const Control& box = visibleText();
  std::int16_t changed = 0;
  // A disabled box holds a message, not the clip, so its text is never stored. An unchanged text
  // leaves ClipText alone and EditTextChanged at 0.
  if (box.enabled() && box.text() != LoadedText) {
    const auto ansi = storable(box.text(), kTextNotStorable);
    if (!ansi) return;
    state.ClipText = *ansi;
    changed = 1;
  }
  state.PresetTitle = store::FixedTitle(*titleAnsi);
  state.EditTextChanged = changed;
  // Only Saved closes the window; the other outcomes keep it open with the user's text.
  switch (SaveViewedClip(context_)) {
    case SaveOutcome::Saved:
      closeWindow();
      break;
    case SaveOutcome::ClipboardBusy:
      tell(kClipboardBusy);
      break;
    case SaveOutcome::Failed:
      tell(kNotSaved);
      break;
  }
}

void View::cancelbtn_Click() { closeWindow(); }

void View::closeWindow() {
  if (!window_) return;
  rememberPlace();
  window_->close();
}

void View::rememberPlace() {
  // A window with no width keeps the place noted earlier. Since both closeWindow and the close
  // request call this, the later call overwrites the earlier one.
  if (!window_ || window_->outerWidthTwips() <= 0) return;
  place_ = PlaceOf(*window_);
}

void View::Form_Unload() {
  // Runs once, however many times the close arrives. After it, isOpen is false and viewer() no
  // longer returns this View.
  if (unloaded_) return;
  unloaded_ = true;
  open_ = false;
  auto& state = context_.state;
  ClipLoaded = 0;
  // The settings are saved even when no place was noted; in that case the stored place stays as it
  // was.
  state.PasteIntoViewer = 0;
  // The place was taken as the window closed (closeWindow, or the close box's request).
  if (place_) {
    state.viewer.ViewTop = static_cast<float>(place_->top);
    state.viewer.ViewLeft = static_cast<float>(place_->left);
    state.viewer.ViewHeight = static_cast<float>(place_->height);
    state.viewer.ViewWidth = static_cast<float>(place_->width);
  }
  SaveSettings(state, context_.platform.files);
}

void View::focusSave() { form_.control("OKbtn").setFocus(); }

void View::focusText() {
  Control& box = visibleText();
  if (box.enabled()) box.setFocus();
}

void View::insertText(const std::string& ansi) {
  Control& box = visibleText();
  // A disabled box shows a message, not a clip, so a paste into it only beeps.
  if (!box.enabled()) {
    context_.platform.windows.beep();
    return;
  }
  box.replaceSelection(context_.platform.codePage.toUtf8(ansi));
}

void View::tell(const std::string& message) {
  if (window_) dialogs_.showNotice(window_->handle(), PlaceOf(*window_), message);
}

}  // namespace kip
