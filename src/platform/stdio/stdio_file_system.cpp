// The native build's file system: C stdio for the data, POSIX for flushing and renaming.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "platform/local_file_system.h"

namespace kip::platform {
namespace {

// Reads errno, so it must be called before anything else that could change errno.
std::string Reason(const char* what) { return std::string(what) + " (" + std::strerror(errno) + ")"; }

// Owns the FILE and closes it on destruction. position_ counts the bytes fread returned instead of
// asking the stream.
class StdioInput : public InputFile {
 public:
  StdioInput(FILE* file, std::uint64_t size) : file_(file), size_(size) {}
  ~StdioInput() override { std::fclose(file_); }
  std::uint64_t size() const override { return size_; }
  std::uint64_t position() const override { return position_; }
  std::size_t read(std::span<std::uint8_t> into) override {
    const std::size_t got = std::fread(into.data(), 1, into.size(), file_);
    position_ += got;
    return got;
  }
  // An offset past the size read at open is clamped to that size. When fseeko fails, the old
  // position stays and no error is raised.
  void seek(std::uint64_t offset) override {
    if (offset > size_) offset = size_;
    if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) == 0) position_ = offset;
  }

 private:
  FILE* file_;
  std::uint64_t size_;
  std::uint64_t position_ = 0;
};

// Writes at the final path. Until commit succeeds, destroying the object closes and deletes the
// file, so an abandoned write leaves nothing behind.
class StdioOutput : public OutputFile {
 public:
  StdioOutput(FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
  ~StdioOutput() override {
    if (file_) {
      std::fclose(file_);
      ::unlink(path_.c_str());
    }
  }
  void write(std::span<const std::uint8_t> bytes) override {
    if (!file_) throw FileError(path_, "file already closed");
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
      throw FileError(path_, Reason("cannot write"));
  }
  // Overwrites earlier bytes, such as a header, and then seeks back to the end so that later write
  // calls keep appending.
  void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    if (!file_) throw FileError(path_, "file already closed");
    if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0)
      throw FileError(path_, Reason("cannot seek"));
    write(bytes);
    if (fseeko(file_, 0, SEEK_END) != 0) throw FileError(path_, Reason("cannot seek"));
  }
  // file_ is cleared before flushing. After commit, whether it returns or throws, the destructor
  // neither closes the stream again nor deletes a committed file. A failed fflush or fsync still
  // closes the stream, then deletes the file and throws.
  void commit() override {
    if (!file_) throw FileError(path_, "file already closed");
    FILE* file = file_;
    file_ = nullptr;
    const bool flushed = std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    const bool closed = std::fclose(file) == 0;
    if (!flushed || !closed) {
      ::unlink(path_.c_str());
      throw FileError(path_, Reason("cannot flush"));
    }
  }

 private:
  FILE* file_;
  std::string path_;
};

class StdioFileSystem : public FileSystem {
 public:
  bool exists(const std::string& path) override {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
  }
  // A missing or unreadable file reports 0, the same as an empty one.
  std::uint64_t fileSize(const std::string& path) override {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return 0;
    return static_cast<std::uint64_t>(info.st_size);
  }
  // A missing file (ENOENT) returns null; any other open failure throws. The size is taken once
  // from the open descriptor and stays fixed for the reader's life.
  std::unique_ptr<InputFile> openRead(const std::string& path) override {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
      if (errno == ENOENT) return nullptr;
      throw FileError(path, Reason("cannot open"));
    }
    struct stat info;
    if (::fstat(fileno(file), &info) != 0) {
      std::fclose(file);
      throw FileError(path, Reason("cannot read the size"));
    }
    return std::make_unique<StdioInput>(file, static_cast<std::uint64_t>(info.st_size));
  }
  // Opening with "wb" truncates a file already at this path.
  std::unique_ptr<OutputFile> create(const std::string& path) override {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw FileError(path, Reason("cannot create"));
    // Large clips are written in big pieces.
    std::setvbuf(file, nullptr, _IOFBF, 1 << 16);
    return std::make_unique<StdioOutput>(file, path);
  }
  // Deleting a file that is already gone is not an error.
  void remove(const std::string& path) override {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
      throw FileError(path, Reason("cannot delete"));
  }
  void rename(const std::string& from, const std::string& to) override {
    if (std::rename(from.c_str(), to.c_str()) != 0)
      throw FileError(from, Reason(("cannot rename to " + to).c_str()));
  }
  // Returns bare names, unsorted, leaving out . and .. and entries reported as folders. An entry
  // whose d_type is DT_UNKNOWN is kept.
  std::vector<std::string> listFolder(const std::string& folder) override {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) throw FileError(folder, Reason("cannot list"));
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != ".." && entry->d_type != DT_DIR) names.push_back(name);
    }
    ::closedir(dir);
    return names;
  }
};

}  // namespace

std::unique_ptr<FileSystem> MakeLocalFileSystem() { return std::make_unique<StdioFileSystem>(); }

}  // namespace kip::platform
