// A System for the directory list and file utility tests: the menu screens the data compiler
// built, C:\TAX the data directory, and saved returns made as small files with a header
// record and a time stamp of their own.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/key_script.h"
#include "returns/return_list.h"
#include "returns/return_records.h"
#include "tests/core/form_store_fixture.h"

namespace kelvra::returns::testing {

struct Stamp {
  int year = 1993, month = 3, day = 7, hour = 10, minute = 30;
};

class DirectoryTest : public core::testing::FormStoreTest {
 protected:
  DirectoryTest() {
    tmp.MakeDir("c/TAX");
    files.SetCriticalErrorHandler([this](int code) { sys.CriticalErrorCode = code & 0x0F; });
    std::filesystem::copy_file(std::string(KELVRA_DATA_DIR) + "/FISCRN1.S93", tmp.Sub("c/KELVRA/FISCRN1.S93"));
    sys.screens.CurrentScreenType = 0;
    sys.options.DataDirectory = "C:\\TAX";
    sys.options.ListSortOrder = '2';
    sys.options.ShowDescriptions = 'Y';
  }

  // A saved return in a host directory under the scratch root ("c/TAX"): its header with the
  // description and DCN, a few bytes after it, and the file's time.
  void Save(const std::string& hostDir, const std::string& file, const std::string& description = "",
            Stamp when = {}, const std::string& dcn = "     ") {
    std::vector<std::uint8_t> bytes;
    AppendHeaderRecord(bytes, dcn, "10:30", description);
    bytes.insert(bytes.end(), {3, 0, 'S'});
    const std::string relative = hostDir + "/" + file;
    tmp.Write(relative, std::string(bytes.begin(), bytes.end()));
    std::tm tm{};
    tm.tm_year = when.year - 1900;
    tm.tm_mon = when.month - 1;
    tm.tm_mday = when.day;
    tm.tm_hour = when.hour;
    tm.tm_min = when.minute;
    tm.tm_isdst = -1;
    const utimbuf times{std::mktime(&tm), std::mktime(&tm)};
    ASSERT_EQ(utime(tmp.Sub(relative).c_str(), &times), 0);
  }
  void SaveReturns(const std::vector<std::string>& names) {
    for (const std::string& n : names) Save("c/TAX", n + ".R93", n + " RETURN");
  }
  bool HostHas(const std::string& relative) { return std::filesystem::exists(tmp.Sub(relative)); }

  void Type(std::string_view script) {
    const platform::KeyScript parsed = platform::ParseKeyScript(script);
    ASSERT_TRUE(parsed.ok()) << script;
    for (const auto& k : parsed.keys) keys.Push(k);
  }
  // Runs the work with the keys typed; false when it still waited for a key when they ran out.
  template <typename Work>
  bool WithKeys(std::string_view script, Work work) {
    Type(script);
    try {
      work();
      return true;
    } catch (const platform::InputExhausted&) {
      return false;
    }
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const ReturnEntry& e : list.entries) out.push_back(e.name);
    return out;
  }
  // The names marked in the list.
  std::vector<std::string> Marked() const {
    std::vector<std::string> out;
    for (int i = 0; i < list.ReturnCount(); ++i) {
      if (marks[static_cast<std::size_t>(i)] != kUnmarked) out.push_back(list.entries[static_cast<std::size_t>(i)].name);
    }
    return out;
  }

  std::string Row(int row) { return adapter.Memory().RowText(row); }
  std::string Chars(int row, int column, int count) {
    return adapter.Memory().RowBytes(row).substr(static_cast<std::size_t>(column - 1),
                                                 static_cast<std::size_t>(count));
  }

  ReturnList list;
  ReturnMarks marks{};
};

}  // namespace kelvra::returns::testing
