#pragma once
// An in-memory clipboard that behaves like the system's: one owner at a time, formats in
// the order they were placed, registered formats numbered from a table that a simulated
// restart renews, and the failures a real clipboard can show.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace kip::platform::sim {

class SimClipboard : public Clipboard {
 public:
  struct Entry {
    ClipFormat format = 0;
    std::vector<std::uint8_t> bytes;
  };

  // Clipboard ------------------------------------------------------------------------------
  bool open(WindowHandle owner) override;
  void close() override;
  bool empty() override;
  bool isFormatAvailable(ClipFormat format) override;
  ClipFormat enumFormats(ClipFormat previous) override;
  std::string formatName(ClipFormat format) override;
  ClipFormat registerFormat(const std::string& name) override;
  std::uint32_t sequenceNumber() override { return sequence_; }
  bool ownerResponds(int, int) override { return !ownerHung_; }
  // CF_UNICODETEXT: characters above 255 become '?'; CF_OEMTEXT and CF_TEXT as they are.
  std::string ansiText(ClipFormat format, std::span<const std::uint8_t> bytes) override;
  GetDataResult getData(ClipFormat format,
                        const std::function<void(std::span<const std::uint8_t>)>& use) override;
  SetDataResult setData(ClipFormat format, std::size_t size,
                        const std::function<bool(std::span<std::uint8_t>)>& fill) override;
  bool setText(const std::string& text) override;
  std::optional<std::string> getText() override;

  // The change event of the program's own changes (the clipboard closed after a change, or
  // its text set) comes, as the system's listener message does, when the user-interface
  // thread next takes its messages: the simulated platform calls this then (before a
  // background job's `done`, and when the desktop pumps messages).
  void tellChanges();

  // What another program does -----------------------------------------------------------
  // Another program copies: the clipboard is emptied and these entries placed, in order;
  // then the change event is raised at once.
  void otherProgramCopies(const std::vector<Entry>& entries);
  // Another program copies plain text (with its terminating zero, as CF_TEXT holds it).
  void otherProgramCopiesText(const std::string& text);
  // The program that copied stops answering (hung), or answers again.
  void setOwnerHung(bool hung) { ownerHung_ = hung; }
  // Another program keeps the clipboard open until release.
  void holdOpenElsewhere() { heldElsewhere_ = true; }
  void releaseElsewhere() { heldElsewhere_ = false; }
  // What another program does the moment the program next closes the clipboard: it opens
  // the clipboard and keeps it, or copies text.
  void holdOpenElsewhereAfterNextClose() {
    onNextClose_ = [this] { heldElsewhere_ = true; };
  }
  void copyByOtherProgramAfterNextClose(const std::string& text) {
    onNextClose_ = [this, text] { otherProgramCopiesText(text); };
  }
  // A restart of the system: registered formats get new identifiers, the clipboard empties.
  void restartSystem();

  // Runs once, right after the next format is read (another program's copy landing in the
  // middle of a read, as Wine allows).
  void duringNextRead(std::function<void()> happening) { duringRead_ = std::move(happening); }

  // Faults -----------------------------------------------------------------------------------
  // The next `count` allocations made by setData fail.
  void failAllocations(int count) { failingAllocations_ = count; }
  // Reading this format cannot lock it.
  void failLockOf(ClipFormat format) { lockFails_.insert(format); }

  // Inspection ---------------------------------------------------------------------------
  const std::vector<Entry>& entries() const { return entries_; }
  std::optional<std::vector<std::uint8_t>> bytesOf(ClipFormat format) const;
  std::optional<std::vector<std::uint8_t>> bytesOf(const std::string& registeredName) const;
  bool isOpen() const { return open_; }
  int openCount() const { return openCount_; }

 private:
  Entry* find(ClipFormat format);
  const Entry* find(ClipFormat format) const;
  void place(ClipFormat format, std::vector<std::uint8_t> bytes);

  std::vector<Entry> entries_;
  std::uint32_t sequence_ = 1;
  std::map<std::string, ClipFormat> registered_;
  ClipFormat nextRegistered_ = 0xC000;
  int restarts_ = 0;
  bool open_ = false;
  std::uint32_t sequenceAtOpen_ = 0;
  bool changeToTell_ = false;
  WindowHandle openOwner_ = 0;
  bool ownerless_ = false;
  bool heldElsewhere_ = false;
  bool ownerHung_ = false;
  std::function<void()> duringRead_;
  int openCount_ = 0;
  int failingAllocations_ = 0;
  std::set<ClipFormat> lockFails_;
  std::function<void()> onNextClose_;
};

}  // namespace kip::platform::sim
