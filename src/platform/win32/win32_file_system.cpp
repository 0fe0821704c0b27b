// The Windows build's file system: the Win32 file API with ANSI paths.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/local_file_system.h"
#include "platform/win32/system_error.h"

namespace kip::platform {
namespace {

using win32::LastErrorText;

// Readers never lock others out: a file being read may be replaced or deleted meanwhile.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// ReadFile and WriteFile take 32-bit counts.
constexpr std::size_t kMaxChunk = 1u << 30;

std::string Reason(const char* what) { return std::string(what) + " (" + LastErrorText() + ")"; }

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

class Win32Input : public InputFile {
 public:
  Win32Input(HANDLE file, std::uint64_t size, std::string path)
      : file_(file), size_(size), path_(std::move(path)) {}
  ~Win32Input() override { CloseHandle(file_); }
  std::uint64_t size() const override { return size_; }
  std::uint64_t position() const override { return position_; }
  std::size_t read(std::span<std::uint8_t> into) override {
    std::size_t total = 0;
    while (total < into.size()) {
      const DWORD want = static_cast<DWORD>(std::min(into.size() - total, kMaxChunk));
      DWORD got = 0;
      if (!ReadFile(file_, into.data() + total, want, &got, nullptr))
        throw FileError(path_, Reason("cannot read"));
      if (got == 0) break;
      total += got;
    }
    position_ += total;
    return total;
  }
  void seek(std::uint64_t offset) override {
    if (offset > size_) offset = size_;
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(file_, to, nullptr, FILE_BEGIN))
      throw FileError(path_, Reason("cannot seek"));
    position_ = offset;
  }

 private:
  HANDLE file_;
  std::uint64_t size_;
  std::uint64_t position_ = 0;
  std::string path_;
};

class Win32Output : public OutputFile {
 public:
  Win32Output(HANDLE file, std::string path) : file_(file), path_(std::move(path)) {
    buffer_.reserve(kBufferSize);
  }
  ~Win32Output() override {
    if (file_ != INVALID_HANDLE_VALUE) {
      CloseHandle(file_);
      DeleteFileA(path_.c_str());
    }
  }
  void write(std::span<const std::uint8_t> bytes) override {
    checkOpen();
    if (buffer_.size() + bytes.size() > kBufferSize) flushBuffer();
    if (bytes.size() >= kBufferSize) {
      writeThrough(bytes);
    } else {
      buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
    }
  }
  void writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    checkOpen();
    flushBuffer();
    moveTo(offset, FILE_BEGIN);
    writeThrough(bytes);
    moveTo(0, FILE_END);
  }
  void commit() override {
    checkOpen();
    flushBuffer();
    HANDLE file = file_;
    file_ = INVALID_HANDLE_VALUE;
    const bool flushed = FlushFileBuffers(file) != FALSE;
    const std::string reason = flushed ? std::string() : Reason("cannot flush");
    const bool closed = CloseHandle(file) != FALSE;
    if (!flushed || !closed) {
      DeleteFileA(path_.c_str());
      throw FileError(path_, flushed ? Reason("cannot close") : reason);
    }
  }

 private:
  // Records are written a field at a time; one system call per field would be slow.
  static constexpr std::size_t kBufferSize = 1u << 16;

  void checkOpen() const {
    if (file_ == INVALID_HANDLE_VALUE) throw FileError(path_, "file already closed");
  }
  void flushBuffer() {
    if (buffer_.empty()) return;
    writeThrough(buffer_);
    buffer_.clear();
  }
  void writeThrough(std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const DWORD want = static_cast<DWORD>(std::min(bytes.size() - done, kMaxChunk));
      DWORD wrote = 0;
      if (!WriteFile(file_, bytes.data() + done, want, &wrote, nullptr) || wrote == 0)
        throw FileError(path_, Reason("cannot write"));
      done += wrote;
    }
  }
  void moveTo(std::uint64_t offset, DWORD from) {
    LARGE_INTEGER to;
    to.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(file_, to, nullptr, from)) throw FileError(path_, Reason("cannot seek"));
  }

  HANDLE file_;
  std::string path_;
  std::vector<std::uint8_t> buffer_;
};

class Win32FileSystem : public FileSystem {
 public:
  bool exists(const std::string& path) override {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  std::uint64_t fileSize(const std::string& path) override {
    WIN32_FILE_ATTRIBUTE_DATA info;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &info)) return 0;
    return (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  }
  std::unique_ptr<InputFile> openRead(const std::string& path) override {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      if (IsMissing(GetLastError())) return nullptr;
      throw FileError(path, Reason("cannot open"));
    }
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file, &size)) {
      const std::string reason = Reason("cannot read the size");
      CloseHandle(file);
      throw FileError(path, reason);
    }
    return std::make_unique<Win32Input>(file, static_cast<std::uint64_t>(size.QuadPart), path);
  }
  std::unique_ptr<OutputFile> create(const std::string& path) override {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw FileError(path, Reason("cannot create"));
    return std::make_unique<Win32Output>(file, path);
  }
  void remove(const std::string& path) override {
    if (!DeleteFileA(path.c_str()) && !IsMissing(GetLastError()))
      throw FileError(path, Reason("cannot delete"));
  }
  void rename(const std::string& from, const std::string& to) override {
    if (!MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      throw FileError(from, Reason(("cannot rename to " + to).c_str()));
  }
  std::vector<std::string> listFolder(const std::string& folder) override {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
      if (GetLastError() == ERROR_FILE_NOT_FOUND) return names;
      throw FileError(folder, Reason("cannot list"));
    }
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
  }
};

}  // namespace

std::unique_ptr<FileSystem> MakeLocalFileSystem() { return std::make_unique<Win32FileSystem>(); }

}  // namespace kip::platform
