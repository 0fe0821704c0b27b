#pragma once
// The machine's real file system with failures on demand: a disk that fills up after so
// many bytes, a rename or a create that fails, for proving that nothing is lost.
#include <cstdint>
#include <memory>
#include <string>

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
  void heal();

  bool exists(const std::string& path) override;
  std::uint64_t fileSize(const std::string& path) override;
  std::unique_ptr<InputFile> openRead(const std::string& path) override;
  std::unique_ptr<OutputFile> create(const std::string& path) override;
  void remove(const std::string& path) override;
  void rename(const std::string& from, const std::string& to) override;

 private:
  friend class FaultOutput;
  std::unique_ptr<FileSystem> real_;
  std::uint64_t writeBudget_ = UINT64_MAX;
  int failingRenames_ = 0;
  int passingRenames_ = 0;
  std::string failingCreate_;
};

}  // namespace kip::platform::sim
