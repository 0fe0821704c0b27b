/*
 * Wraps the machine's real file system so tests can inject failures. Reads pass straight through.
 * Every create, write, commit, remove and rename first goes through change, which counts it and
 * throws when the kill budget or the one-off failure budget runs out. Created files come back
 * wrapped in FaultOutput. FaultOutput draws down the shared write budget and, when a kill was
 * armed at create time, keeps a copy of its bytes so its destructor can leave the partial file on
 * disk. FaultOutput holds a reference to its owner, so the owner must outlive every file it hands
 * out.
 */
#include "platform/sim/fault_file_system.h"

#include <algorithm>
#include <vector>

#include "platform/local_file_system.h"

namespace kip::platform::sim {

class FaultOutput : public OutputFile {
 public:
  FaultOutput(FaultFileSystem& owner, std::unique_ptr<OutputFile> real, std::string path)
      : owner_(owner), real_(std::move(real)), path_(std::move(path)),
        keep_(owner.killArmed_) {}
  ~FaultOutput() override {
    // Only an uncommitted file, written after a kill was armed and left behind by a kill, is
    // rewritten here.
    if (!real_ || !owner_.killed_ || !keep_) return;
    // The process was killed while writing: the file stays as far as it got.
    real_.reset();
    // It goes straight to the real file system, past change, which would throw once killed_ is
    // set.
    auto out = owner_.real_->create(path_);
    out->write(written_);
    out->commit();
  }
  void write(std::span<const std::uint8_t> bytes) override {
    // The change is counted before the write budget is checked, so a write refused as disk-full
    // still counts.
    owner_.change(path_);
    spend(bytes.size());
    real_->write(bytes);
    if (keep_) written_.insert(written_.end(), bytes.begin(), bytes.end());
  }
  void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    owner_.change(path_);
    spend(bytes.size());
    real_->writeAt(offset, bytes);
    if (keep_) {
      // Writing past the end fills the gap with zeros: 4 kept bytes plus a 3-byte writeAt(10) give
      // 13 bytes.
      if (written_.size() < offset + bytes.size()) written_.resize(offset + bytes.size());
      std::copy(bytes.begin(), bytes.end(), written_.begin() + static_cast<std::ptrdiff_t>(offset));
    }
  }
  void commit() override {
    owner_.change(path_);
    real_->commit();
    // Without real_, the destructor leaves a committed file alone.
    real_.reset();
  }

 private:
  void spend(std::uint64_t size) {
    // With a budget of 10, writing 6 leaves 4; writing 5 next throws and sets the budget to 0, so
    // every later non-empty write fails.
    if (size > owner_.writeBudget_) {
      owner_.writeBudget_ = 0;
      throw FileError(path_, "cannot write (disk full)");
    }
    // UINT64_MAX means no limit and is never decremented.
    if (owner_.writeBudget_ != UINT64_MAX) owner_.writeBudget_ -= size;
  }
  FaultFileSystem& owner_;
  std::unique_ptr<OutputFile> real_;
  std::string path_;
  bool keep_;  // a kill is armed: what is written is kept, to leave it behind
  std::vector<std::uint8_t> written_;
};

FaultFileSystem::FaultFileSystem() : real_(MakeLocalFileSystem()) {}
FaultFileSystem::~FaultFileSystem() = default;

// The kill and failure budgets are left as they are but disarmed. The change count and the created
// list are kept.
void FaultFileSystem::heal() {
  writeBudget_ = UINT64_MAX;
  failingRenames_ = 0;
  passingRenames_ = 0;
  failingCreate_.clear();
  killArmed_ = false;
  killed_ = false;
  failArmed_ = false;
}

void FaultFileSystem::change(const std::string& path) {
  if (killed_) throw FileError(path, "the process is gone");
  if (killArmed_) {
    // killAfter(2): two changes go ahead, and the third sets killed_ and throws.
    if (killBudget_ == 0) {
      killed_ = true;
      throw FileError(path, "the process is killed here");
    }
    --killBudget_;
  }
  if (failArmed_) {
    if (failBudget_ == 0) {
      // Disarmed before throwing, so only this one change fails.
      failArmed_ = false;
      throw FileError(path, "cannot change the file (injected)");
    }
    --failBudget_;
  }
  // Only changes that went ahead are counted.
  ++changes_;
}

bool FaultFileSystem::exists(const std::string& path) { return real_->exists(path); }
std::uint64_t FaultFileSystem::fileSize(const std::string& path) { return real_->fileSize(path); }
std::unique_ptr<InputFile> FaultFileSystem::openRead(const std::string& path) {
  return real_->openRead(path);
}

std::unique_ptr<OutputFile> FaultFileSystem::create(const std::string& path) {
  change(path);
  if (!failingCreate_.empty() && path.find(failingCreate_) != std::string::npos)
    throw FileError(path, "cannot create (injected)");
  auto out = std::make_unique<FaultOutput>(*this, real_->create(path), path);
  // Only a create that got past every check is recorded.
  created_.push_back(path);
  return out;
}

void FaultFileSystem::remove(const std::string& path) {
  change(path);
  real_->remove(path);
}

void FaultFileSystem::rename(const std::string& from, const std::string& to) {
  change(from);
  // Passing renames are used up before failing ones: after failRenamesAfter(2), two renames
  // succeed and the third throws. A failed rename still counts as a change.
  if (passingRenames_ > 0) {
    --passingRenames_;
  } else if (failingRenames_ > 0) {
    --failingRenames_;
    throw FileError(from, "cannot rename (injected)");
  }
  real_->rename(from, to);
}

std::vector<std::string> FaultFileSystem::listFolder(const std::string& folder) {
  return real_->listFolder(folder);
}

}  // namespace kip::platform::sim
