// kip_folder_check: the kill test's judge of a program folder, run natively after each
// restart. It checks the clipboard clips against the copies the test made (texts that name
// their seed, e2e driver's set-pattern) and against what was known to be stored before:
//
//   - nothing staged or half-done is left: no "<name>.new", working file or journal;
//   - "Kiptemp.dat" is whole, its count 0 to 9;
//   - each slot below the count has its clip file, whose plain text is, byte for byte, the
//     copy it names, and whose title is that text's title;
//   - the slots hold copies in the order they were made;
//   - every copy known to be stored before is still there, unless nine later copies pushed
//     it out.
//
// Usage: kip_folder_check FOLDER STORED_LIST. STORED_LIST holds the seeds known to be
// stored, one per line; it is rewritten with the seeds found now. Exit 0 when all holds.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <vector>

#include "clipboard/capture.h"
#include "platform/local_file_system.h"
#include "store/clip_file.h"
#include "store/file_names.h"
#include "store/title_files.h"

using namespace kip;
namespace names = store::names;

namespace {

int failures = 0;

void Fail(const std::string& what) {
  std::cout << "FAIL " << what << "\n";
  ++failures;
}

std::string Pattern(unsigned long seed, std::size_t size) {
  char head[16];
  std::snprintf(head, sizeof head, "K%06lu ", seed % 1000000);
  std::string text(head);
  std::uint32_t x = static_cast<std::uint32_t>(seed);
  while (text.size() < size) {
    x = (x * 1103515245u + 12345u) & 0x7FFFFFFFu;
    text.push_back(static_cast<char>('a' + (x >> 16) % 26));
  }
  text.resize(size);
  return text;
}

// The plain-text entry's whole data, or nothing.
std::optional<std::string> PlainText(platform::FileSystem& files, const std::string& path) {
  auto in = files.openRead(path);
  if (!in) return std::nullopt;
  store::ClipFileReader reader(in.get());
  store::ClipEntry entry;
  while (reader.next(entry)) {
    if (entry.format != platform::kFormatText) continue;
    std::string data(entry.size, '\0');
    if (!reader.readData({reinterpret_cast<std::uint8_t*>(data.data()), data.size()})) break;
    return data;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kip_folder_check FOLDER STORED_LIST\n";
    return 2;
  }
  std::string folder = argv[1];
  if (folder.back() != '/') folder += '/';
  auto files = platform::MakeLocalFileSystem();

  const std::string_view staged = platform::kReplacementSuffix;
  for (const auto& name : files->listFolder(folder)) {
    if ((name.size() > staged.size() && name.ends_with(staged)) ||
        name == names::kCaptureWork || name == names::kStepJournal)
      Fail("left over: " + name);
  }

  const std::string titles = files->readAll(folder + names::kClipTitles);
  if (titles.size() != store::kClipTitleFileSize) {
    Fail(names::kClipTitles + " has " + std::to_string(titles.size()) + " bytes");
    return 1;
  }
  std::array<store::TitleRecord, 9> records;
  std::int16_t count = 0;
  store::ReadClipTitleFile(*files, folder + names::kClipTitles, count, records);
  const int stored = static_cast<std::uint8_t>(titles[0]) | static_cast<std::uint8_t>(titles[1]) << 8;
  if (stored != count) Fail("count " + std::to_string(stored) + " outside 0 to 9");

  std::vector<unsigned long> seeds;
  for (int i = 0; i < count; ++i) {
    const std::string slot = "slot " + std::to_string(i);
    const auto data = PlainText(*files, folder + names::ClipSlot(i));
    if (!data) {
      Fail(slot + ": no clip file or no plain text in it");
      continue;
    }
    const std::string text = data->substr(0, data->find('\0'));
    if (text.size() < 8 || text[0] != 'K') {
      Fail(slot + ": not a copy of the test");
      continue;
    }
    const unsigned long seed = std::strtoul(text.substr(1, 6).c_str(), nullptr, 10);
    if (text != Pattern(seed, text.size())) Fail(slot + ": the text of copy " + std::to_string(seed) + " differs");
    if (MakeTitle(*data) != records[i].Title) Fail(slot + ": the title names another clip");
    if (!seeds.empty() && seed <= seeds.back()) Fail(slot + ": copies out of order");
    seeds.push_back(seed);
  }

  std::ifstream known(argv[2]);
  for (unsigned long seed; known >> seed;) {
    const bool present = std::find(seeds.begin(), seeds.end(), seed) != seeds.end();
    const bool pushedOut = count == 9 && !seeds.empty() && seeds.front() > seed;
    if (!present && !pushedOut) Fail("copy " + std::to_string(seed) + " was stored and is lost");
  }
  known.close();
  std::ofstream now(argv[2], std::ios::trunc);
  for (unsigned long seed : seeds) now << seed << "\n";

  std::cout << "count=" << count << " seeds=";
  for (unsigned long seed : seeds) std::cout << seed << " ";
  std::cout << "\n";
  return failures == 0 ? 0 : 1;
}
