// Every keyword a print source names is one the keyword values know: a keyword spelt wrong in
// a source would compile and print nothing, silently.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "print/keyword_values.h"

namespace kelvra::print {
namespace {

// The keywords of the `{KEYWORD}` markers of one source's rows, with their run limits taken
// off; escaped brackets and brackets that open no marker are text.
std::vector<std::string> KeywordsOfRow(const std::string& row) {
  std::vector<std::string> found;
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i] == '\\') {
      ++i;
      continue;
    }
    const bool opens = row[i] == '{' && i + 1 < row.size() &&
                       ((row[i + 1] >= 'A' && row[i + 1] <= 'Z') || (row[i + 1] >= '0' && row[i + 1] <= '9'));
    if (!opens) continue;
    const std::size_t close = row.find('}', i);
    if (close == std::string::npos) break;
    std::string keyword = row.substr(i + 1, close - i - 1);
    for (const char* limit : {":paper", ":efile"}) {
      if (keyword.ends_with(limit)) keyword.resize(keyword.size() - std::string(limit).size());
    }
    keyword.erase(keyword.find_last_not_of(' ') + 1);  // the room padded after the name
    found.push_back(keyword);
    i = close;
  }
  return found;
}

TEST(PrintSourceKeywords, RowsFindTheirMarkersAndNothingElse) {
  EXPECT_EQ(KeywordsOfRow("|{NAME}  \\{SSN}  { } {C1:paper}{EFYN:efile}"),
            (std::vector<std::string>{"NAME", "C1", "EFYN"}));
  EXPECT_TRUE(IsKnownKeyword("NAME"));
  EXPECT_FALSE(IsKnownKeyword("name"));  // compared exactly
  EXPECT_FALSE(IsKnownKeyword("NAMES"));
}

TEST(PrintSourceKeywords, EveryKeywordOfThePrintSourcesIsKnown) {
  std::set<std::string> seen;
  std::vector<std::string> unknown;
  for (const auto& entry : std::filesystem::directory_iterator(KELVRA_PRINT_SOURCES)) {
    if (entry.path().extension() != ".print") continue;
    std::ifstream in(entry.path());
    std::string row;
    for (int line = 1; std::getline(in, row); ++line) {
      if (row.empty() || (row[0] != '|' && row[0] != '+')) continue;
      for (const std::string& keyword : KeywordsOfRow(row)) {
        seen.insert(keyword);
        if (!IsKnownKeyword(keyword)) {
          unknown.push_back(entry.path().filename().string() + ":" + std::to_string(line) + " " + keyword);
        }
      }
    }
  }
  // The sources were read: the name line and the social security number are on most forms.
  EXPECT_TRUE(seen.contains("NAME"));
  EXPECT_TRUE(seen.contains("SSN"));
  EXPECT_EQ(unknown, std::vector<std::string>{});
}

}  // namespace
}  // namespace kelvra::print
