/*
 * Creates a uniquely named, empty folder under the system temp directory for one test and deletes
 * it, with everything in it, when the object is destroyed. Files are written and read whole, by
 * name relative to that folder, with bytes kept unchanged. Bytes builds a byte string field by
 * field, low byte first, for hand-made file contents.
 */
#include "support/temp_folder.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace kip::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  // The counter is shared by every TempFolder in the process, and the random number differs
  // between processes, so two folders get distinct names such as "kiptest-12345-0" and
  // "kiptest-12345-1".
  static std::atomic<int> counter{0};
  std::random_device random;
  root_ = fs::temp_directory_path() /
          ("kiptest-" + std::to_string(random()) + "-" + std::to_string(counter++));
  fs::create_directories(root_);
  path_ = root_.string();
  // A trailing separator lets callers form a file's path as path_ + name.
  const char separator = static_cast<char>(fs::path::preferred_separator);
  if (path_.empty() || path_.back() != separator) path_ += separator;
}

TempFolder::~TempFolder() {
  // The error_code overload of remove_all keeps the destructor from throwing when removal fails.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
  // trunc replaces any earlier content, and binary stops newline translation.
  std::ofstream out(path_ + name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void TempFolder::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  write(name, std::string(bytes.begin(), bytes.end()));
}

std::string TempFolder::read(const std::string& name) const {
  std::ifstream in(path_ + name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool TempFolder::exists(const std::string& name) const { return fs::exists(path_ + name); }

std::set<std::string> TempFolder::files() const {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(root_)) names.insert(entry.path().filename().string());
  return names;
}

Bytes& Bytes::i16(std::int16_t v) {
  // The cast to unsigned gives the two's-complement pattern: 0x1234 appends 0x34 then 0x12, and -1
  // appends 0xFF 0xFF.
  const auto u = static_cast<std::uint16_t>(v);
  bytes_ += static_cast<char>(u & 0xFF);
  bytes_ += static_cast<char>(u >> 8);
  return *this;
}

Bytes& Bytes::i32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes_ += static_cast<char>((u >> (8 * i)) & 0xFF);
  return *this;
}

Bytes& Bytes::f32(float v) {
  std::int32_t bits;
  // memcpy copies the float's bit pattern: 1.0f is 0x3F800000 and is written as 00 00 80 3F.
  std::memcpy(&bits, &v, 4);
  return i32(bits);
}

Bytes& Bytes::text(const std::string& s) {
  bytes_ += s;
  return *this;
}

Bytes& Bytes::zeros(std::size_t count) {
  bytes_.append(count, '\0');
  return *this;
}

}  // namespace kip::test
