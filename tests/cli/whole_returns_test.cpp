// Whole returns stated as JSON: each case is the return a preparer would enter and the lines
// the recalculation must give, worked out by hand from the 1993 rules (standard deductions
// $3,700 single, $6,200 joint, $3,100 separate; $2,350 an exemption; the tax table's $50
// rows taxed at their midpoint).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "calc/copy_summary.h"
#include "calc/recalc_driver.h"
#include "cli/return_json.h"
#include "cli/session.h"

namespace kelvra::cli {
namespace {

using nlohmann::ordered_json;

struct Line {
  int type;
  const char* field;
  const char* value;
};

struct WholeReturn {
  const char* name;
  const char* json;
  std::vector<Line> lines;  // copy 1 of each type
};

const WholeReturn kReturns[] = {
    {"single filer, one W-2, tax owed",
     R"({"name": "SINGLE", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000", "BOX2": "3000"}}]})",
     {{1, "L7", "30000.00"}, {1, "L23", "30000.00"}, {1, "L31", "30000.00"}, {1, "L34", "3700.00"},
      {1, "L35", "26300.00"}, {1, "L36", "2350.00"}, {1, "L37", "23950.00"}, {1, "L38", "3840.00"},
      {1, "L53", "3840.00"}, {1, "L54", "3000.00"}, {1, "L64", "840.00"}, {43, "BOX4", "1860.00"}}},
    {"single filer, refund",
     R"({"name": "REFUND", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000", "BOX2": "5000"}}]})",
     {{1, "L37", "23950.00"}, {1, "L53", "3840.00"}, {1, "L60", "5000.00"}, {1, "L61", "1160.00"},
      {1, "L62", "1160.00"}, {1, "L64", ""}}},
    {"joint, a W-2 each",
     R"({"name": "JOINT", "copies": [{"type": 1, "fields": {"FILING_STATUS": "2", "L6A": "X", "L6B": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000", "BOX2": "2500"}},
         {"form": "W-2", "fields": {"OWNER": "2", "BOX1": "12000", "BOX2": "1000"}}]})",
     {{1, "L7_WAGES", "30000.00"}, {1, "L7_SPOUSE_WAGES", "12000.00"}, {1, "L7", "42000.00"},
      {1, "L34", "6200.00"}, {1, "L36", "4700.00"}, {1, "L37", "31100.00"}, {1, "L38", "4669.00"},
      {1, "L54", "3500.00"}, {1, "L64", "1169.00"}}},
    {"separate",
     R"({"name": "MFS", "copies": [{"type": 1, "fields": {"FILING_STATUS": "3", "L6A": "X"}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "20000", "BOX2": "2000"}}]})",
     {{1, "L34", "3100.00"}, {1, "L37", "14550.00"}, {1, "L38", "2186.00"}, {1, "L64", "186.00"}}},
    {"Schedule C with self-employment tax",
     R"({"name": "SCHC", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
         {"form": "Sch C", "fields": {"OWNER": "1", "L1": "50000"}}]})",
     {{6, "L31", "50000.00"}, {1, "L12", "50000.00"}, {14, "L4", "46175.00"}, {14, "L5", "7064.78"},
      {1, "L25", "3532.39"}, {1, "L31", "46467.61"}, {1, "L37", "40417.61"}, {1, "L38", "8446.00"},
      {1, "L47", "7064.78"}, {1, "L53", "15510.78"}}},
    {"an overridden line stands and the lines after it follow it",
     R"({"name": "OVER", "copies": [
         {"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X", "L34": {"value": "5000.00", "overridden": true}}},
         {"form": "W-2", "fields": {"OWNER": "1", "BOX1": "30000"}}]})",
     {{1, "L34", "5000.00"}, {1, "L35", "25000.00"}, {1, "L37", "22650.00"}, {1, "L38", "3476.00"}}},
};

std::string ValueOf(const ordered_json& doc, int type, const char* field) {
  for (const ordered_json& copy : doc["copies"]) {
    if (copy["type"] != type || copy["copy"] != 1) continue;
    const ordered_json& fields = copy["fields"];
    return fields.contains(field) ? fields[field]["value"].get<std::string>() : std::string();
  }
  return "(no copy of type " + std::to_string(type) + ")";
}

TEST(WholeReturnsTest, EachReturnGivesItsLines) {
  // A home of its own: the work file of each run is made there.
  const std::filesystem::path home =
      std::filesystem::path(::testing::TempDir()) / ("kelvra_whole_" + std::to_string(::getpid()));
  std::filesystem::create_directories(home);
  const platform::EnvironmentLookup environment =
      platform::EnvironmentFrom({{"KELVRA_HOME", home.string()}, {"KELVRA_DRIVE_B", KELVRA_DATA_DIR}});
  for (const WholeReturn& r : kReturns) {
    Session session(environment);
    ASSERT_FALSE(session.Start().has_value());
    core::System& sys = session.sys();
    calc::KeepSummariesWithCopies(sys);
    const ImportProblems problems = ReturnFromJson(sys, r.json);
    ASSERT_TRUE(problems.ok()) << r.name << ": " << problems.errors.front();
    calc::RecalcReturn(sys);
    const ordered_json doc = ReturnToJson(sys);
    for (const Line& line : r.lines) {
      EXPECT_EQ(ValueOf(doc, line.type, line.field), line.value) << r.name << ": type " << line.type << " " << line.field;
    }
  }
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace kelvra::cli
