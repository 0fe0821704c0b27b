#pragma once
// Files in the program folder. Every failure throws FileError naming the file; a missing
// file is not a failure for remove().
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kip::platform {

class FileError : public std::runtime_error {
 public:
  FileError(const std::string& path, const std::string& what)
      : std::runtime_error(what + ": " + path), path_(path) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class InputFile {
 public:
  virtual ~InputFile() = default;
  virtual std::uint64_t size() const = 0;
  virtual std::uint64_t position() const = 0;
  // Reads up to `into.size()` bytes; returns how many were read (fewer only at the end).
  virtual std::size_t read(std::span<std::uint8_t> into) = 0;
  // Moves the read position to `offset` (clamped to the end).
  virtual void seek(std::uint64_t offset) = 0;
};

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  virtual void write(std::span<const std::uint8_t> bytes) = 0;
  // Overwrites bytes already written, at `offset`, and returns to the end.
  virtual void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
  // Flushes to the disk and closes; a file not committed is discarded by its destructor.
  virtual void commit() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual bool exists(const std::string& path) = 0;
  // The file's length; 0 for a missing file.
  virtual std::uint64_t fileSize(const std::string& path) = 0;
  // Opens an existing file for reading; nullptr when it does not exist.
  virtual std::unique_ptr<InputFile> openRead(const std::string& path) = 0;
  // Creates (or truncates) a file for writing.
  virtual std::unique_ptr<OutputFile> create(const std::string& path) = 0;
  // Deletes the file; a missing file is no error.
  virtual void remove(const std::string& path) = 0;
  // Gives `from` the name `to`, replacing a file of that name in one step.
  virtual void rename(const std::string& from, const std::string& to) = 0;
  // The names of the files in `folder` (which ends in the separator), without the folder.
  virtual std::vector<std::string> listFolder(const std::string& folder) = 0;

  // Replaces `path` whole and atomically: the bytes go to a temporary file in the same
  // folder, which is flushed and renamed over `path`. On any failure the previous file is
  // left as it was and the temporary file is removed.
  void replaceAtomically(const std::string& path, std::span<const std::uint8_t> bytes);
  void replaceAtomically(const std::string& path,
                         const std::function<void(OutputFile&)>& produce);

  // Copies the bytes of `from` to `to`, replacing `to` atomically.
  void copy(const std::string& from, const std::string& to);

  // Reads a whole file; empty for a missing file.
  std::string readAll(const std::string& path);
};

// Copies what remains of `in` to `out`.
void CopyBytes(InputFile& in, OutputFile& out);

// The suffix of the temporary file that replaceAtomically writes beside its target.
inline constexpr const char* kReplacementSuffix = ".new";

}  // namespace kip::platform
