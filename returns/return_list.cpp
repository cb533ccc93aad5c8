#include "returns/return_list.h"

#include <algorithm>
#include <cstdio>

#include "core/join_path.h"
#include "platform/dos_files.h"
#include "ui/messages.h"

namespace kelvra::returns {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
           return up(x) == up(y);
         });
}

// Names compare as the bytes they are.
bool NameBefore(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

bool OlderThan(const ReturnEntry& a, const ReturnEntry& b) {
  return a.date != b.date ? a.date < b.date : a.time < b.time;
}

bool StillGood(core::System& sys, const ReturnList& list, std::string_view directory, std::string_view extension) {
  if (sys.options.DirectoryStale || list.entries.empty()) return false;
  if (!SameIgnoringCase(list.directory, directory) || !SameIgnoringCase(list.extension, extension)) return false;
  const std::optional<std::string> first = ReturnFilePath(directory, list.entries.front().name, extension);
  return first && sys.host.files.FileExists(*first);
}

std::string TwoDigits(unsigned value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02u", value % 100);
  return text;
}

}  // namespace

bool IsListedReturnName(std::string_view name) {
  if (name.empty() || name.size() > kReturnNameChars) return false;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || byte == 0x7F) return false;
    if (std::string_view("\\/:.*?\"<>|+=;,[]").find(c) != std::string_view::npos) return false;
  }
  return true;
}

std::optional<std::string> ReturnFilePath(std::string_view directory, std::string_view name,
                                          std::string_view extension) {
  if (!IsListedReturnName(name)) return std::nullopt;
  return core::JoinPath(directory, name, extension);
}

std::string DateText(std::uint16_t date) {
  const unsigned month = (date >> 5) & 0x0Fu;
  const unsigned day = date & 0x1Fu;
  const unsigned year = (date >> 9) + 80u;
  return TwoDigits(month) + "-" + TwoDigits(day) + "-" + TwoDigits(year);
}

std::string TimeText(std::uint16_t time) {
  return TwoDigits(static_cast<unsigned>(time >> 11)) + ":" + TwoDigits((time >> 5) & 0x3Fu);
}

bool ComesBefore(const ReturnEntry& a, const ReturnEntry& b, char order) {
  switch (order) {
    case '2': return NameBefore(a.name, b.name);
    case '3': return OlderThan(a, b);
    case '4': return OlderThan(b, a);
    default: return false;
  }
}

int ReadDirectory(core::System& sys, ReturnList& list, std::string_view directory, std::string_view extension) {
  if (StillGood(sys, list, directory, extension)) return list.ReturnCount();

  sys.CriticalErrorCode = core::kNoCriticalError;
  ui::ShowNotice(sys.tk, "Reading directory...");
  list.entries.clear();
  list.directory = std::string(directory);
  list.extension = std::string(extension);
  platform::DosFileSystem& fs = sys.host.files;
  platform::DosFindData found;
  const std::string pattern = core::JoinPath(directory, "*", extension);
  for (platform::DosResult r = fs.FindFirst(pattern, 0, found);
       r.ok() && list.entries.size() < kMaxReturnEntries; r = fs.FindNext(found)) {
    std::string name = found.name.substr(0, found.name.find('.'));
    // A host name that is no plain DOS name could lead a path out of the directory.
    if (!IsListedReturnName(name)) continue;
    list.entries.push_back({std::move(name), found.date, found.time});
  }

  const char order = sys.options.ListSortOrder;
  if (order != '1') {
    ui::ShowNotice(sys.tk, "Sorting directory...");
    // An exchange sort: each position takes, in turn, every later entry that must come first.
    std::vector<ReturnEntry>& e = list.entries;
    for (std::size_t i = 0; i < e.size(); ++i) {
      for (std::size_t j = i + 1; j < e.size(); ++j) {
        if (ComesBefore(e[j], e[i], order)) std::swap(e[i], e[j]);
      }
    }
  }
  sys.options.DirectoryStale = false;

  ui::ClearNotice(sys.tk);
  if (sys.CriticalErrorCode != core::kNoCriticalError) {
    ui::ShowMessage(sys.tk, ui::msg::kDiskDriveError);
  } else if (list.entries.empty()) {
    ui::ShowMessage(sys.tk, ui::msg::kNoReturnsFound);
  } else if (list.entries.size() == kMaxReturnEntries) {
    ui::ShowMessage(sys.tk, ui::msg::kMaxReturnsListed);
  }
  return list.ReturnCount();
}

}  // namespace kelvra::returns
