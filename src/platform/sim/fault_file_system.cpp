#include "platform/sim/fault_file_system.h"

#include "platform/local_file_system.h"

namespace kip::platform::sim {

class FaultOutput : public OutputFile {
 public:
  FaultOutput(FaultFileSystem& owner, std::unique_ptr<OutputFile> real, std::string path)
      : owner_(owner), real_(std::move(real)), path_(std::move(path)) {}
  void write(std::span<const std::uint8_t> bytes) override {
    spend(bytes.size());
    real_->write(bytes);
  }
  void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    spend(bytes.size());
    real_->writeAt(offset, bytes);
  }
  void commit() override { real_->commit(); }

 private:
  void spend(std::uint64_t size) {
    if (size > owner_.writeBudget_) {
      owner_.writeBudget_ = 0;
      throw FileError(path_, "cannot write (disk full)");
    }
    if (owner_.writeBudget_ != UINT64_MAX) owner_.writeBudget_ -= size;
  }
  FaultFileSystem& owner_;
  std::unique_ptr<OutputFile> real_;
  std::string path_;
};

FaultFileSystem::FaultFileSystem() : real_(MakeLocalFileSystem()) {}
FaultFileSystem::~FaultFileSystem() = default;

void FaultFileSystem::heal() {
  writeBudget_ = UINT64_MAX;
  failingRenames_ = 0;
  passingRenames_ = 0;
  failingCreate_.clear();
}

bool FaultFileSystem::exists(const std::string& path) { return real_->exists(path); }
std::uint64_t FaultFileSystem::fileSize(const std::string& path) { return real_->fileSize(path); }
std::unique_ptr<InputFile> FaultFileSystem::openRead(const std::string& path) {
  return real_->openRead(path);
}

std::unique_ptr<OutputFile> FaultFileSystem::create(const std::string& path) {
  if (!failingCreate_.empty() && path.find(failingCreate_) != std::string::npos)
    throw FileError(path, "cannot create (injected)");
  return std::make_unique<FaultOutput>(*this, real_->create(path), path);
}

void FaultFileSystem::remove(const std::string& path) { real_->remove(path); }

void FaultFileSystem::rename(const std::string& from, const std::string& to) {
  if (passingRenames_ > 0) {
    --passingRenames_;
  } else if (failingRenames_ > 0) {
    --failingRenames_;
    throw FileError(from, "cannot rename (injected)");
  }
  real_->rename(from, to);
}

}  // namespace kip::platform::sim
