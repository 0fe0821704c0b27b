#pragma once
// A file system held in memory: fast enough to start the whole program thousands of times
// a second over arbitrary files (the fuzz harnesses). Paths are kept as given; a folder is
// any prefix ending in a separator.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kip::platform::sim {

class MemoryFileSystem : public FileSystem {
 public:
  bool exists(const std::string& path) override;
  std::uint64_t fileSize(const std::string& path) override;
  std::unique_ptr<InputFile> openRead(const std::string& path) override;
  std::unique_ptr<OutputFile> create(const std::string& path) override;
  void remove(const std::string& path) override;
  void rename(const std::string& from, const std::string& to) override;
  std::vector<std::string> listFolder(const std::string& folder) override;

  // The files, by path.
  std::map<std::string, std::shared_ptr<std::vector<std::uint8_t>>>& files() { return files_; }

 private:
  std::map<std::string, std::shared_ptr<std::vector<std::uint8_t>>> files_;
};

}  // namespace kip::platform::sim
