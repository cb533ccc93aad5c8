// `kelvra export` and `kelvra import`, run in-process over the real program disk and a fresh
// writable home: the JSON a return gives, the return JSON builds, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/recalc_driver.h"
#include "cli/export_command.h"
#include "cli/field_names.h"
#include "cli/field_text.h"
#include "cli/import_command.h"
#include "cli/session.h"
#include "core/copy_selection.h"
#include "core/new_return.h"
#include "entry/copy_create.h"
#include "forms/f1040_fields.h"
#include "returns/return_writer.h"
#include "ui/field_value.h"

namespace kelvra::cli {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ReturnJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::temp_directory_path() / ("kelvra_json_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(home_);
    fs::create_directories(home_ / "in");
  }
  void TearDown() override { fs::remove_all(home_); }

  platform::EnvironmentLookup Environment() const {
    return platform::EnvironmentFrom({{"KELVRA_HOME", home_.string()}, {"KELVRA_DRIVE_B", KELVRA_DATA_DIR}});
  }

  int Export(std::vector<std::string> args) {
    Reset();
    CommandIo io{out_, err_, Environment(), {}};
    return ExportCommand(args, io);
  }
  int Import(const std::string& text, std::vector<std::string> more = {}) {
    const fs::path file = home_ / "in" / "return.json";
    std::ofstream(file) << text;
    std::vector<std::string> args{file.string()};
    args.insert(args.end(), more.begin(), more.end());
    Reset();
    CommandIo io{out_, err_, Environment(), {}};
    return ImportCommand(args, io);
  }
  json Exported(const fs::path& file, bool recalc = false) {
    std::vector<std::string> args{file.string()};
    if (recalc) args.emplace_back("--recalc");
    EXPECT_EQ(Export(args), kDone) << err_.str();
    return json::parse(out_.str());
  }

  // The files the data directory (the home) holds.
  std::vector<std::string> SavedFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(home_)) {
      // Hidden files (the lock file of saves side by side) are no return's.
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name.front() != '.') names.push_back(name);
    }
    return names;
  }

  // Typing a value into a copy the way the editor stores it.
  static void Type(core::System& sys, int slot, const char* name, const std::string& text) {
    const std::uint8_t t = sys.store.copies[static_cast<std::size_t>(slot)].CopyType;
    ASSERT_EQ(sys.screens.MakeScreenCurrent(t), 1);
    if (!core::IsMainFormType(t)) {
      ASSERT_EQ(core::SelectCopy(sys, t, slot), 1);
    }
    const int field = FieldNumberOf(t, name);
    ASSERT_GE(field, 0) << name;
    const auto number = static_cast<std::uint8_t>(field);
    const char cls = ui::FieldTypeOf(sys.screens.Form().fields.fields[number]);
    const FieldInputResult value = ParseFieldText(cls, text, sys.screens.Form().fields.fields[number].FieldLength);
    ASSERT_TRUE(value.ok()) << name << ": " << value.error;
    calc::FormLines lines(sys, t);
    if (const auto* written = std::get_if<std::string>(&value.value)) {
      lines.PutText(number, *written);
    } else {
      lines.Put(number, std::get<std::int32_t>(value.value));
    }
  }

  static const json& CopyOf(const json& doc, int type, int copy = 1) {
    for (const json& entry : doc["copies"]) {
      if (entry["type"] == type && entry["copy"] == copy) return entry;
    }
    static const json none;
    ADD_FAILURE() << "no copy " << copy << " of type " << type;
    return none;
  }

  void Reset() {
    out_.str("");
    err_.str("");
  }

  fs::path home_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// A joint return built as the preparer builds it: two W-2s, a statement on the other-income
// line, a Schedule C, a copy description and an overridden line.
TEST_F(ReturnJsonTest, ExportImportExportGivesTheSameJson) {
  const fs::path original = home_ / "in" / "ROUND.R93";
  {
    Session session(Environment());
    ASSERT_FALSE(session.Start().has_value());
    core::System& sys = session.sys();
    calc::KeepSummariesWithCopies(sys);
    core::StartNewReturn(sys, 1);
    sys.CurrentReturnName = "ROUND   ";
    sys.ReturnDescription = "Smith, John and Mary";
    sys.ReturnDescription.resize(core::kReturnDescriptionLength, ' ');
    Type(sys, 0, "FILING_STATUS", "2");
    Type(sys, 0, "FIRST_NAME", "JOHN");
    const int w2a = entry::CreateCopy(sys, 43, 0, forms::f1040::L7_WAGES);
    const int w2b = entry::CreateCopy(sys, 43, 0, forms::f1040::L7_SPOUSE_WAGES);
    const int stmt = entry::CreateCopy(sys, 41, 0, forms::f1040::L22);
    const int schc = entry::CreateCopy(sys, 6, 0, forms::f1040::L12);
    ASSERT_GT(w2a, 0);
    ASSERT_GT(w2b, 0);
    ASSERT_GT(stmt, 0);
    ASSERT_GT(schc, 0);
    const std::string acme = "ACME TOOL CO";
    std::copy(acme.begin(), acme.end(), sys.store.copies[static_cast<std::size_t>(w2a)].Description.begin());
    Type(sys, w2a, "OWNER", "1");
    Type(sys, w2a, "BOX1", "30000.00");
    Type(sys, w2a, "BOX2", "3100.50");
    Type(sys, w2a, "EMPLOYER_NAME", "ACME TOOL CO");
    Type(sys, w2b, "OWNER", "2");
    Type(sys, w2b, "BOX1", "12000.05");
    Type(sys, stmt, "DESCRIPTION_1", "JURY DUTY");
    Type(sys, stmt, "AMOUNT_1", "150.00");
    Type(sys, stmt, "DESCRIPTION_2", "PRIZE");
    Type(sys, stmt, "AMOUNT_2", "-20.00");
    Type(sys, schc, "OWNER", "1");
    Type(sys, schc, "L1", "50000.00");
    calc::RecalcReturn(sys);
    Type(sys, 0, "L10", "75.00");
    sys.store.FieldStateOf(1)[forms::f1040::L10] |= core::kOverriddenValue;
    calc::RecalcReturn(sys);
    const auto drive = session.DriveFor((home_ / "in").string());
    ASSERT_TRUE(drive.has_value());
    ASSERT_EQ(returns::WriteReturn(sys, *drive + "ROUND.R93"), 1);
  }

  json first = Exported(original);
  EXPECT_EQ(first["name"], "ROUND");
  EXPECT_EQ(first["description"], "Smith, John and Mary");
  const json& main = CopyOf(first, 1);
  EXPECT_EQ(main["form"], "1040");
  EXPECT_EQ(main["fields"]["FILING_STATUS"], (json{{"value", "2"}, {"class", "B"}}));
  EXPECT_EQ(main["fields"]["L10"], (json{{"value", "75.00"}, {"class", "$"}, {"overridden", true}}));
  EXPECT_EQ(main["fields"]["L22"]["value"], "130.00");
  const json& acme = CopyOf(first, 43, 1);
  EXPECT_EQ(acme["parent"], (json{{"type", 1}, {"copy", 1}, {"field", "L7_WAGES"}}));
  EXPECT_EQ(acme["description"], "ACME TOOL CO");
  EXPECT_EQ(acme["fields"]["BOX2"], (json{{"value", "3100.50"}, {"class", "$"}}));
  EXPECT_EQ(CopyOf(first, 43, 2)["fields"]["BOX1"]["value"], "12000.05");
  EXPECT_EQ(CopyOf(first, 41)["parent"]["field"], "L22");
  EXPECT_EQ(CopyOf(first, 41)["fields"]["AMOUNT_2"]["value"], "-20.00");
  // Both W-2s hang from the wages line, the later one named in its state; each person's
  // wages go to their own line.
  EXPECT_EQ(main["fields"]["L7_WAGES"], (json{{"value", "30000.00"}, {"class", "$"}, {"supplied_by", 2}}));
  EXPECT_EQ(main["fields"]["L7_SPOUSE_WAGES"]["value"], "12000.05");
  EXPECT_EQ(main["fields"]["L7"]["value"], "42000.05");

  ASSERT_EQ(Import(first.dump(), {"--name", "round2"}), kDone) << err_.str();
  EXPECT_EQ(err_.str(), "") << "an export's computed figures are what the recalculation computes again";
  json second = Exported(home_ / "ROUND2.R93");
  first["name"] = "ROUND2";
  EXPECT_EQ(second, first);
}

TEST_F(ReturnJsonTest, SingleFilerWithOneW2ComputesForm1040) {
  const char* text = R"({"name": "SINGLE", "copies": [
      {"type": 1, "fields": {"FILING_STATUS": "1", "L6A": "X"}},
      {"form": "w-2", "fields": {"OWNER": "1", "BOX1": "30000", "BOX2": {"value": "3000.00"}}}]})";
  ASSERT_EQ(Import(text), kDone) << err_.str();
  EXPECT_EQ(SavedFiles(), std::vector<std::string>{"SINGLE.R93"});
  EXPECT_EQ(out_.str(), (home_ / "SINGLE.R93").string() + ": imported and saved\n");
  const json doc = Exported(home_ / "SINGLE.R93", true);
  const json& lines = CopyOf(doc, 1)["fields"];
  const std::pair<const char*, const char*> expected[] = {
      {"L7", "30000.00"}, {"L23", "30000.00"}, {"L31", "30000.00"}, {"L32", "30000.00"},
      {"L34", "3700.00"}, {"L35", "26300.00"}, {"L36", "2350.00"}, {"L37", "23950.00"},
  };
  for (const auto& [name, value] : expected) {
    ASSERT_TRUE(lines.contains(name)) << name << " in " << lines.dump();
    EXPECT_EQ(lines[name]["value"], value) << name;
  }
  const json& w2 = CopyOf(doc, 43);
  EXPECT_EQ(w2["form"], "W-2");
  EXPECT_EQ(w2["parent"], (json{{"type", 1}, {"copy", 1}, {"field", "L7_WAGES"}}));
  EXPECT_EQ(lines["L7_WAGES"]["supplied_by"], 1);
}

// A figure the file gives that the recalculation computes otherwise is named on standard error
// with both values, and the import still succeeds; "overridden": true keeps the figure.
TEST_F(ReturnJsonTest, ReplacedFiguresAreNamedAndOverriddenOnesKept) {
  const auto text = [](const std::string& box3) {
    return R"({"name": "WAGES", "copies": [{"type": 1, "fields": {"FILING_STATUS": "1"}},
        {"form": "W-2", "fields": {"BOX1": "40000", "BOX3": )" + box3 + "}}]}";
  };
  ASSERT_EQ(Import(text(R"("43000.00")")), kDone) << err_.str();
  EXPECT_EQ(err_.str(),
            "kelvra import: " + (home_ / "in" / "return.json").string() +
                ": W-2 copy 1: BOX3: 43000.00 given, 40000.00 computed\n"
                "kelvra import: the recalculation replaced 1 value the file gave; give a field "
                "\"overridden\": true to keep its figure\n");
  EXPECT_EQ(CopyOf(Exported(home_ / "WAGES.R93"), 43)["fields"]["BOX3"]["value"], "40000.00");

  ASSERT_EQ(Import(text(R"({"value": "43000.00", "overridden": true})")), kDone) << err_.str();
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(CopyOf(Exported(home_ / "WAGES.R93"), 43)["fields"]["BOX3"]["value"], "43000.00");
}

// A copy may be listed before the copy it hangs from: it waits for it. The interest list
// hangs from Schedule B, and Schedule B, named without a parent, from the main form.
TEST_F(ReturnJsonTest, ACopyListedBeforeItsParentWaitsForIt) {
  const char* text = R"({"name": "LIST", "copies": [
      {"form": "INTLIST", "parent": {"form": "Sch B", "field": "INT_LIST"},
       "fields": {"PAYER_1": "FIRST BANK", "OWNER_1": "1", "AMOUNT_1": "120.50"}},
      {"form": "Sch B"},
      {"type": 1, "fields": {"FILING_STATUS": "1"}}]})";
  ASSERT_EQ(Import(text), kDone) << err_.str();
  const json doc = Exported(home_ / "LIST.R93");
  ASSERT_GE(doc["copies"].size(), 3u);
  EXPECT_EQ(doc["copies"][1]["type"], 4);
  EXPECT_EQ(doc["copies"][1]["parent"]["type"], 1);
  EXPECT_EQ(doc["copies"][2]["type"], 70);
  EXPECT_EQ(doc["copies"][2]["parent"], (json{{"type", 4}, {"copy", 1}, {"field", "INT_LIST"}}));
  EXPECT_EQ(doc["copies"][2]["fields"]["AMOUNT_1"]["value"], "120.50");
  EXPECT_EQ(CopyOf(doc, 1)["fields"]["L8A"]["value"], "120.50");
}

// Every refusal names what is wrong, exits 2 and leaves the data directory as it was.
TEST_F(ReturnJsonTest, BadInputIsRefusedAndNothingIsSaved) {
  struct Case {
    std::string text;
    std::vector<std::string> options;
    const char* message;
  };
  const auto w2 = [](const std::string& fields) {
    return R"({"name": "BAD", "copies": [{"type": 43, "fields": {)" + fields + "}}]}";
  };
  const Case cases[] = {
      {"{\"name\": \"BAD\",\n \"copies\": [}", {}, "line 2, column 13: syntax error"},
      {"", {}, "line 1, column 1:"},
      {R"({"name": "BAD", "copies": [{"form": "W-3"}]})", {}, "copies[0]: unknown form \"W-3\""},
      {R"({"name": "BAD", "copies": [{"type": 77}]})", {}, "copies[0]: type 77 is not a form type"},
      {R"({"name": "BAD", "copies": [{"type": 43, "form": "1099-R"}]})", {}, "type 43 is W-2, not 1099-R"},
      {R"({"name": "BAD", "copies": [], "extra": 1})", {}, "unknown key \"extra\""},
      {R"({"copies": []})", {}, "name: missing"},
      {R"({"name": "BAD", "copies": []})", {"--name", "A.B"}, "\"A.B\" is not a return name"},
      {w2(R"("BOX99": "1")"), {}, "W-2 copy 1: unknown field BOX99"},
      {w2(R"("BOX1": "30,000.00")"), {}, "W-2 copy 1: BOX1: not an amount"},
      {w2(R"("BOX1": "12.345")"), {}, "BOX1: not an amount"},
      {w2(R"("BOX1": 30000)"), {}, "BOX1: not a string or an object"},
      {w2(R"("OWNER": {"value": "1", "class": "$"})"), {}, "OWNER: class \"$\", but the field's class is B"},
      {w2(R"("EMPLOYER_NAME": "A NAME OF MORE THAN THIRTY LETTERS")"), {}, "longer than 30 characters"},
      {R"({"name": "BAD", "copies": [{"type": 1, "fields": {"L7": "abc"}}]})", {}, "1040 copy 1: L7: not an amount"},
      {R"({"name": "BAD", "copies": [{"type": 60}]})", {}, "names no parent, and its place is not on the 1040"},
      {R"({"name": "BAD", "copies": [{"type": 43, "parent": {"type": 6, "copy": 2, "field": "L1"}}]})", {},
       "W-2 copy 1: parent Sch C copy 2 is not in the return"},
      {R"({"name": "BAD", "copies": [{"type": 43, "parent": {"type": 1, "field": "L999"}}]})", {},
       "unknown field L999 of 1040"},
      // A Form 2106 on Schedule A's line of the Forms 2106 total would be read by no routine.
      {R"({"name": "BAD", "copies": [{"type": 3}, {"type": 15, "parent": {"type": 3, "field": "L19_F2106"},
          "fields": {"OWNER": "1", "L3": "500"}}]})", {},
       "2106 copy 1: cannot hang from Sch A line L19_F2106 (no routine reads it there); its place: 1040 line FORM_2106"},
      {R"({"name": "BAD", "copies": [{"type": 43}, {"type": 43, "copy": 1}]})", {}, "W-2 copy 1: listed twice"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Import(c.text, c.options), kBadInput) << c.text;
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << c.text << "\n" << err_.str();
    EXPECT_NE(err_.str().find("nothing saved"), std::string::npos) << c.text;
    EXPECT_TRUE(SavedFiles().empty()) << c.text;
  }
}

// Texts are held in code page 437: they leave as UTF-8 and come back as the same bytes; a
// character the code page lacks is refused by name.
TEST_F(ReturnJsonTest, TextsTravelAsUtf8FromCodePage437AndBack) {
  {
    Session session(Environment());
    ASSERT_FALSE(session.Start().has_value());
    core::System& sys = session.sys();
    calc::KeepSummariesWithCopies(sys);
    core::StartNewReturn(sys, 1);
    sys.CurrentReturnName = "CAFE    ";
    sys.ReturnDescription = "M\x81ller, Ren\x82";  // Müller, René
    sys.ReturnDescription.resize(core::kReturnDescriptionLength, ' ');
    Type(sys, 0, "FIRST_NAME", "REN\x90");  // RENÉ
    const int w2 = entry::CreateCopy(sys, 43, 0, forms::f1040::L7_WAGES);
    ASSERT_GT(w2, 0);
    const std::string caf = "CAF\x90 \x9C\x01";  // CAFÉ £☺
    std::copy(caf.begin(), caf.end(), sys.store.copies[static_cast<std::size_t>(w2)].Description.begin());
    Type(sys, w2, "EMPLOYER_NAME", caf);
    Type(sys, w2, "BOX1", "100.00");
    calc::RecalcReturn(sys);
    const auto drive = session.DriveFor((home_ / "in").string());
    ASSERT_TRUE(drive.has_value());
    ASSERT_EQ(returns::WriteReturn(sys, *drive + "CAFE.R93"), 1);
  }
  json first = Exported(home_ / "in" / "CAFE.R93");
  EXPECT_EQ(first["description"], "Müller, René");
  EXPECT_EQ(CopyOf(first, 1)["fields"]["FIRST_NAME"]["value"], "RENÉ");
  EXPECT_EQ(CopyOf(first, 43)["description"], "CAFÉ £☺");
  EXPECT_EQ(CopyOf(first, 43)["fields"]["EMPLOYER_NAME"]["value"], "CAFÉ £☺");

  ASSERT_EQ(Import(first.dump(), {"--name", "CAFE2"}), kDone) << err_.str();
  first["name"] = "CAFE2";
  EXPECT_EQ(Exported(home_ / "CAFE2.R93"), first);

  const std::pair<const char*, const char*> refused[] = {
      {R"({"name": "EURO", "description": "5 €", "copies": []})", "description: \"€\" (U+20AC) is not a character of code page 437"},
      {R"({"name": "EURO", "copies": [{"type": 43, "fields": {"EMPLOYER_NAME": "A\nB"}}]})",
       "W-2 copy 1: EMPLOYER_NAME: U+000A is not a character of code page 437"},
  };
  for (const auto& [text, message] : refused) {
    EXPECT_EQ(Import(text), kBadInput) << text;
    EXPECT_NE(err_.str().find(message), std::string::npos) << err_.str();
  }
}

// Hostile JSON is refused as bad input with its place and a short message: numbers beyond a
// double, nesting without end, huge texts, keys given twice, bytes that are not UTF-8.
TEST_F(ReturnJsonTest, HostileJsonIsRefusedShortlyWithItsPlace) {
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  const std::string longName(1024 * 1024, 'N');
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {R"({"name": "BIG", "copies": [{"type": 1e309}]})", "line 1, column 41: number overflow"},
      {"{\"name\": \"BIG\", \"copies\": [{\"type\": 43,\n \"fields\": {\"BOX1\": {\"value\": 1e309}}}]}",
       "line 2, column 35: number overflow"},
      {R"({"name": "DEEP", "copies": [{"type": )" + nested(80000) + "}]}", "nested deeper than 64 levels"},
      {R"({"name": "DEEP", "copies": [{"type": 1, "copy": )" + nested(80000) + "}]}", "nested deeper than 64 levels"},
      {R"({"name": "DEEP", "copies": [{"type": 1, "copy": )" + nested(60) + "}]}", "copies[0]: copy an array is not a copy number"},
      {R"({"name": "DEEP", "copies": [{"type": 43, "fields": {"OWNER": {"class": )" + nested(30) + "}}}]}",
       "OWNER: class an array, but the field's class is B"},
      {R"({"name": ")" + longName + R"(", "copies": []})", "name: \"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN...\" is not"},
      {R"({"name": "LONG", "copies": [{"form": ")" + longName + R"("}]})", "unknown form \"NNNNNNNN"},
      {R"({"name": "A", "copies": [], "copies": [{"type": 1}]})", "line 1, column 36: the key \"copies\" is given twice"},
      {R"({"name": "A", "copies": [{"type": 43, "fields": {"BOX1": "1", "BOX1": "2"}}]})",
       "the key \"BOX1\" is given twice in one object"},
      {"{\"name\": \"A\xE9\", \"copies\": []}", "line 1, column 13: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"A\\xE9\"'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Import(c.text), kBadInput) << c.text.substr(0, 80);
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << c.text.substr(0, 80) << "\n" << err_.str().substr(0, 400);
    EXPECT_LT(err_.str().size(), 1000u) << c.text.substr(0, 80);
    EXPECT_TRUE(SavedFiles().empty());
  }
  // More than the most an import reads is refused before it is parsed.
  EXPECT_EQ(Import(R"({"name": ")" + std::string(9 * 1024 * 1024, 'N') + R"(", "copies": []})"), kBadInput);
  EXPECT_NE(err_.str().find("longer than 8 MB"), std::string::npos) << err_.str().substr(0, 400);
}

TEST_F(ReturnJsonTest, ValuesAreReadByTheirClass) {
  struct Case {
    char cls;
    const char* text;
    int length;
    std::int32_t value;  // when error is empty
    const char* error;
  };
  const Case cases[] = {
      {'$', "30000", 12, 3000000, ""},       {'$', "-2.5", 12, -250, ""},     {'$', ".05", 12, 5, ""},
      {'$', "", 12, 0, ""},                   {'$', "1e5", 12, 0, "not an amount"},
      {'$', "-", 12, 0, "not an amount"},     {'$', "999999.99", 8, 0, "too large for its field"},
      {'$', "21474837", 14, 0, "not an amount"},  // beyond a 32-bit number of cents
      {'$', "1.333333333333333333333", 14, 0, "not an amount"},  // decimals past any number
      {'X', "12.00", 10, 1200, ""},           {'X', "12.50", 10, 0, "not a whole-dollar amount"},
      {'%', "12.5", 6, 1250, ""},             {'%', "x", 6, 0, "not a percentage"},
      {'Y', "y", 1, 'Y', ""},                 {'Y', "maybe", 1, 0, "not Y or N"},
      {'B', "2", 1, '2', ""},                 {'B', "12", 1, 0, "not one character"},
      {'I', "1950", 4, 1950, ""},             {'I', "40000", 5, 0, "not a whole number"},
      {'N', "3.5", 6, 0, "not a whole number"},
  };
  for (const Case& c : cases) {
    const FieldInputResult result = ParseFieldText(c.cls, c.text, c.length);
    EXPECT_EQ(result.error, c.error) << c.cls << " " << c.text;
    if (result.ok()) {
      EXPECT_EQ(std::get<std::int32_t>(result.value), c.value) << c.cls << " " << c.text;
    }
  }
  EXPECT_EQ(NumberText('$', 5), "0.05");
  EXPECT_EQ(NumberText('$', -123456), "-1234.56");
  EXPECT_EQ(NumberText('Z', 0), "0.00");
  EXPECT_EQ(NumberText('$', 0), "");
}

TEST_F(ReturnJsonTest, ExportOfAMissingOrForeignFile) {
  EXPECT_EQ(Export({(home_ / "in" / "NONE.R93").string()}), kFileError) << err_.str();
  std::ofstream(home_ / "in" / "JUNK.R93") << "not a return";
  EXPECT_EQ(Export({(home_ / "in" / "JUNK.R93").string()}), kBadInput) << err_.str();
  EXPECT_EQ(Export({"a.txt"}), kBadInput);
  EXPECT_EQ(Export({"--help"}), kDone);
  EXPECT_NE(out_.str().find("Usage: kelvra export"), std::string::npos);
}

}  // namespace
}  // namespace kelvra::cli
