/*
 * Runs at start-up before any data file is read. It first finishes a decided step through the
 * journal, which starts the report. It then scans the program folder and deletes the capture's
 * working file and every staged rewrite of a data file, adding each finding to the report. All
 * name tests ignore letter case.
 */
#include "core/startup_repair.h"

#include <cctype>

#include "store/delete_if_present.h"
#include "store/file_names.h"
#include "store/file_step.h"

namespace kip {
namespace {

// Compares only the first prefix.size() characters, letter case ignored; a text shorter than the
// prefix never matches.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         StartsWithNoCase(text.substr(text.size() - suffix.size()), suffix);
}

bool EqualsNoCase(const std::string& text, const std::string& other) {
  return text.size() == other.size() && StartsWithNoCase(text, other);
}

// A file staged beside one of the program's data files.
bool IsStagedDataFile(const std::string& name) {
  const std::string suffix = platform::kReplacementSuffix;
  if (!EndsWithNoCase(name, suffix)) return false;
  // The suffix is cut off and the rest is tested: data files match by their prefix, while the
  // settings and hotkey group-name files must match their whole name.
  const std::string target = name.substr(0, name.size() - suffix.size());
  return StartsWithNoCase(target, store::names::kDataFilePrefix) ||
         EqualsNoCase(target, store::names::kSettings) ||
         EqualsNoCase(target, store::names::kHotGroupNames);
}

}  // namespace

StartUpRepair RepairDataFiles(platform::FileSystem& files, const std::string& appPath) {
  StartUpRepair repair;
  repair.report = store::FinishPendingStep(files, appPath);
  int staged = 0;
  for (const std::string& name : files.listFolder(appPath)) {
    // Only the exact working-file name counts; a longer name that merely starts with it is left
    // alone.
    if (StartsWithNoCase(name, store::names::kCaptureWork) &&
        name.size() == store::names::kCaptureWork.size()) {
      repair.captureInterrupted = true;
      store::DeleteIfPresent(files, appPath + name);
    } else if (IsStagedDataFile(name)) {
      store::DeleteIfPresent(files, appPath + name);
      ++staged;
    }
  }
  // Joins findings with "; " so the report never begins with a separator.
  auto add = [&](const std::string& what) {
    repair.report += (repair.report.empty() ? "" : "; ") + what;
  };
  if (repair.captureInterrupted)
    add("an interrupted capture was dropped; the clipboard's content is captured again");
  if (staged > 0) add(std::to_string(staged) + " unfinished file rewrite(s) removed");
  return repair;
}

}  // namespace kip
