/*
 * Builds copying, whole-file reading and atomic replacement on the virtual file operations.
 * replaceAtomically writes a temporary file beside the target, commits it and renames it over the
 * target. copy streams through it, and readAll reads straight from an opened file.
 */
#include "platform/file_system.h"

#include <vector>

namespace kip::platform {

void FileSystem::replaceAtomically(const std::string& path,
                                   std::span<const std::uint8_t> bytes) {
  replaceAtomically(path, [&](OutputFile& out) { out.write(bytes); });
}

void FileSystem::replaceAtomically(const std::string& path,
                                   const std::function<void(OutputFile&)>& produce) {
  const std::string temp = path + kReplacementSuffix;
  try {
    auto out = create(temp);
    produce(*out);
    out->commit();
    rename(temp, path);
  } catch (...) {
    try {
      remove(temp);
    } catch (...) {
      // The first failure is the one worth reporting.
    }
    throw;
  }
}

void FileSystem::copy(const std::string& from, const std::string& to) {
  auto in = openRead(from);
  if (!in) throw FileError(from, "cannot copy a missing file");
  replaceAtomically(to, [&](OutputFile& out) { CopyBytes(*in, out); });
}

void CopyBytes(InputFile& in, OutputFile& out) {
  // Copies in 64 KiB chunks until read returns 0, from the current read position on.
  std::vector<std::uint8_t> buffer(1 << 16);
  for (std::size_t got; (got = in.read(buffer)) > 0;) out.write({buffer.data(), got});
}

std::string FileSystem::readAll(const std::string& path) {
  std::string bytes;
  auto in = openRead(path);
  if (!in) return bytes;
  // The string is sized from the file length, then shrunk to the count actually read, so a short
  // read leaves no trailing zeros.
  bytes.resize(static_cast<std::size_t>(in->size()));
  const std::size_t got =
      in->read({reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
  bytes.resize(got);
  return bytes;
}

}  // namespace kip::platform
