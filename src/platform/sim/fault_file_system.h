#pragma once
// The machine's real file system with failures on demand: a disk that fills up after so
// many bytes, a rename or a create that fails, for proving that nothing is lost.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kip::platform::sim {

class FaultFileSystem : public FileSystem {
 public:
  FaultFileSystem();
  ~FaultFileSystem() override;

  // Writes fail once this many more bytes have been written (the disk is full).
  void failWritesAfter(std::uint64_t bytes) { writeBudget_ = bytes; }
  // The next `count` renames fail.
  void failRenames(int count) { failingRenames_ = count; }
  // The next `passing` renames succeed, and the one after them fails.
  void failRenamesAfter(int passing) {
    passingRenames_ = passing;
    failingRenames_ = 1;
  }
  // Creating any file whose name contains `fragment` fails.
  void failCreatesOf(std::string fragment) { failingCreate_ = std::move(fragment); }
  // A kill of the process: after `changes` more changes (a create, a write, a flush, a
  // rename, a delete) the next one does not happen, nor does any later one (each throws), and
  // a file being written stays on the disk as far as it got, unflushed and unrenamed.
  void killAfter(std::uint64_t changes) {
    killBudget_ = changes;
    killArmed_ = true;
  }
  bool killed() const { return killed_; }
  // One failure: after `changes` more changes the next one fails (a full disk, a file in
  // use), and the ones after it succeed again.
  void failOnceAfter(std::uint64_t changes) {
    failBudget_ = changes;
    failArmed_ = true;
  }
  // The changes made so far.
  std::uint64_t changes() const { return changes_; }
  // Every file created so far, in order (a file replaced whole is created as "<path>.new").
  const std::vector<std::string>& createdFiles() const { return created_; }
  void heal();

  bool exists(const std::string& path) override;
  std::uint64_t fileSize(const std::string& path) override;
  std::unique_ptr<InputFile> openRead(const std::string& path) override;
  std::unique_ptr<OutputFile> create(const std::string& path) override;
  void remove(const std::string& path) override;
  void rename(const std::string& from, const std::string& to) override;
  std::vector<std::string> listFolder(const std::string& folder) override;

 private:
  friend class FaultOutput;
  std::unique_ptr<FileSystem> real_;
  std::uint64_t writeBudget_ = UINT64_MAX;
  int failingRenames_ = 0;
  int passingRenames_ = 0;
  std::string failingCreate_;
  // Counts a change about to happen to `path`; throws when the process is killed.
  void change(const std::string& path);
  bool killArmed_ = false;
  bool failArmed_ = false;
  std::uint64_t failBudget_ = 0;
  bool killed_ = false;
  std::uint64_t killBudget_ = 0;
  std::uint64_t changes_ = 0;
  std::vector<std::string> created_;
};

}  // namespace kip::platform::sim
