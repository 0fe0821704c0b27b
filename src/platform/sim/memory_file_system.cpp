/*
 * Keeps each file as a shared byte vector in a map keyed by the exact path string, and hands out
 * readers and writers that work on those vectors directly. A reader shares the vector it opened,
 * so it keeps its bytes even after the path is removed, renamed or created again. A writer puts
 * its new empty vector under the path as soon as it is made, so the file is visible while being
 * written. If commit is never called, the writer's destructor takes that entry out again.
 */
#include "platform/sim/memory_file_system.h"

#include <algorithm>
#include <cstring>

namespace kip::platform::sim {
namespace {

using Bytes = std::shared_ptr<std::vector<std::uint8_t>>;

class MemoryInput : public InputFile {
 public:
  explicit MemoryInput(Bytes bytes) : bytes_(std::move(bytes)) {}
  std::uint64_t size() const override { return bytes_->size(); }
  std::uint64_t position() const override { return position_; }
  std::size_t read(std::span<std::uint8_t> into) override {
    // Clamps to what is left after the position: with 10 bytes and position 7, a 5-byte buffer
    // gets 3 bytes and the position reaches 10, and a further read gets 0.
    const std::size_t got =
        static_cast<std::size_t>(std::min<std::uint64_t>(into.size(), size() - position_));
    if (got) std::memcpy(into.data(), bytes_->data() + position_, got);
    position_ += got;
    return got;
  }
  // Seeking past the end stops at the end rather than failing.
  void seek(std::uint64_t offset) override { position_ = std::min(offset, size()); }

 private:
  Bytes bytes_;
  std::uint64_t position_ = 0;
};

class MemoryOutput : public OutputFile {
 public:
  MemoryOutput(std::map<std::string, Bytes>& files, std::string path)
      : files_(files), path_(std::move(path)), bytes_(std::make_shared<std::vector<std::uint8_t>>()) {
    files_[path_] = bytes_;
  }
  ~MemoryOutput() override {
    if (!committed_) {
      auto found = files_.find(path_);
      // Compares the vector as well as the path, so an abandoned writer never erases a newer file
      // that a later create or rename put under the same path.
      if (found != files_.end() && found->second == bytes_) files_.erase(found);
    }
  }
  void write(std::span<const std::uint8_t> bytes) override {
    bytes_->insert(bytes_->end(), bytes.begin(), bytes.end());
  }
  void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    // Writing past the end grows the file and fills the gap with zero bytes: 2 bytes written at
    // offset 5 of a 3-byte file leave 7 bytes, with bytes 3 and 4 zero.
    if (offset + bytes.size() > bytes_->size()) bytes_->resize(offset + bytes.size());
    std::copy(bytes.begin(), bytes.end(), bytes_->begin() + static_cast<std::ptrdiff_t>(offset));
  }
  void commit() override { committed_ = true; }

 private:
  std::map<std::string, Bytes>& files_;
  std::string path_;
  Bytes bytes_;
  bool committed_ = false;
};

}  // namespace

bool MemoryFileSystem::exists(const std::string& path) { return files_.count(path) > 0; }

std::uint64_t MemoryFileSystem::fileSize(const std::string& path) {
  auto found = files_.find(path);
  return found == files_.end() ? 0 : found->second->size();
}

std::unique_ptr<InputFile> MemoryFileSystem::openRead(const std::string& path) {
  auto found = files_.find(path);
  if (found == files_.end()) return nullptr;
  return std::make_unique<MemoryInput>(found->second);
}

std::unique_ptr<OutputFile> MemoryFileSystem::create(const std::string& path) {
  return std::make_unique<MemoryOutput>(files_, path);
}

void MemoryFileSystem::remove(const std::string& path) { files_.erase(path); }

void MemoryFileSystem::rename(const std::string& from, const std::string& to) {
  auto found = files_.find(from);
  if (found == files_.end()) throw FileError(from, "cannot rename a missing file");
  Bytes bytes = found->second;
  files_.erase(found);
  // Any file already at the destination is replaced, while a reader still open on either file
  // keeps its own bytes.
  files_[to] = std::move(bytes);
}

std::vector<std::string> MemoryFileSystem::listFolder(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& [path, bytes] : files_) {
    // A plain string-prefix test, so the folder must carry its trailing separator: listing "a"
    // over the file "ab" yields the name "b".
    if (path.compare(0, folder.size(), folder) != 0) continue;
    const std::string name = path.substr(folder.size());
    if (!name.empty() && name.find_first_of("/\\") == std::string::npos) names.push_back(name);
  }
  return names;
}

}  // namespace kip::platform::sim
