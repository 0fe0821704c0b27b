#pragma once
// A fresh, empty folder for one test, removed afterwards; paths end in the separator, as
// the program folder does.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace kip::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder with a trailing separator.
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }

  void write(const std::string& name, const std::string& bytes) const;
  void write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // The names of the files in the folder.
  std::set<std::string> files() const;

 private:
  std::filesystem::path root_;
  std::string path_;
};

// Bytes from a list of little-endian fields, for hand-made files.
class Bytes {
 public:
  Bytes& i16(std::int16_t v);
  Bytes& i32(std::int32_t v);
  Bytes& f32(float v);
  Bytes& text(const std::string& s);
  Bytes& zeros(std::size_t count);
  const std::string& str() const { return bytes_; }
  operator std::string() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace kip::test
