/*
 * Loads and saves a group-name file as fixed 50-byte fields. Loading trims each field, fills
 * unread groups with default names and rewrites an incomplete file; saving pads or cuts each name
 * back to 50 bytes.
 */
#include "store/group_names.h"

#include "store/binary_io.h"
#include "store/title_record.h"

namespace kip::store {

std::string DefaultGroupName(int group) { return "Untitled Group " + std::to_string(group + 1); }

std::vector<std::string> LoadGroupNames(platform::FileSystem& files, const std::string& path,
                                        int groups) {
  std::vector<std::string> names;
  const std::string bytes = files.readAll(path);
  ByteReader in(bytes);
  for (int g = 0; g < groups; ++g) {
    std::string field;
    // A field cut short by the end of the file stops the loop, and that part field is dropped.
    if (!in.text(field, kTitleLength)) break;
    names.push_back(TrimmedTitle(field));
  }
  // For example, with 15 groups and a 120-byte file, two fields are read and names 2 to 14 take
  // defaults, so the file is rewritten as 750 bytes. Bytes past the last field are ignored and do
  // not trigger a rewrite.
  const bool complete = static_cast<int>(names.size()) == groups;
  for (int g = static_cast<int>(names.size()); g < groups; ++g)
    names.push_back(DefaultGroupName(g));
  if (!complete) SaveGroupNames(files, path, names);
  return names;
}

void SaveGroupNames(platform::FileSystem& files, const std::string& path,
                    const std::vector<std::string>& names) {
  ByteWriter out;
  for (const auto& name : names) out.text(FixedTitle(name));
  files.replaceAtomically(path, out.data());
}

}  // namespace kip::store
