// The print file dumper: its text compiles again to the same bytes, and it refuses bytes the
// notation cannot write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tools/formc/diagnostics.h"
#include "tools/printc/form_fields.h"
#include "tools/printc/print_dump.h"
#include "tools/printc/print_source_compiler.h"

namespace kelvra::printc {
namespace {

FormFields TestForm() {
  return FormFields{"TEST", {{"L1", 0}, {"BOX", 2}, {"LONG_NAME", 3}}, {{"L1", 11}, {"LONG_NAME", 2}}};
}

std::string CompileOrDie(const std::string& text, const FormFields& form) {
  formc::Diagnostics diags;
  const auto bytes = CompilePrintSource(text, "t.print", form, diags);
  EXPECT_TRUE(bytes) << diags.Text();
  return bytes.value_or("");
}

TEST(PrintDump, CompilesAgainToTheSameBytes) {
  const std::string source =
      "print TEST\nsection 1\npage 1\n"
      "|Wages . . . .  [L1         ] \\[A\\] a\\\\b x//y\n"
      "|1 [ ] Single   {NAME:paper}\n"
      "+   <BOX=1>\n"
      "+ [LONG_NAME]\n"
      "blank 3\n"
      "|[L1:supp] [L1:efile]\n"
      "section 2\npage 2\nmerge OVERLAY\n|  <BOX=Y:efile>\n";
  const std::string bytes = CompileOrDie(source, TestForm());
  std::string error;
  const auto dump = DumpPrintFile(bytes, TestForm(), error);
  ASSERT_TRUE(dump) << error;
  EXPECT_EQ(CompileOrDie(*dump, TestForm()), bytes) << *dump;
}

// Every print source of the program disk compiles against its form, its dump compiles again to
// the same bytes, and each page of each section fits a 66-line sheet (the compiler itself
// refuses anything past column 80). The dump's rows are the printed lines.
TEST(PrintDump, EveryPrintSourceCompilesRoundTripsAndFitsItsSheet) {
  const std::filesystem::path data = KELVRA_DATA_SOURCES;
  std::map<std::string, std::size_t> draft_pages;
  for (const auto& entry : std::filesystem::directory_iterator(data / "print")) {
    if (entry.path().extension() != ".print") continue;
    const std::string stem = entry.path().stem().string();
    SCOPED_TRACE(stem);
    formc::Diagnostics diags;
    const auto form = LoadFormFields((data / "forms" / (stem + ".form")).string(),
                                     (data / "forms").string(), diags);
    ASSERT_TRUE(form) << diags.Text();
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string bytes = CompileOrDie(text.str(), *form);
    std::string error;
    const auto dump = DumpPrintFile(bytes, *form, error);
    ASSERT_TRUE(dump) << error;
    EXPECT_EQ(CompileOrDie(*dump, *form), bytes);

    std::istringstream lines(*dump);
    std::string line, section, page;
    std::map<std::string, int> printed;
    while (std::getline(lines, line)) {
      if (line.rfind("section ", 0) == 0) section = line.substr(8);
      if (line.rfind("page ", 0) == 0) page = line.substr(5);
      const std::string key = section + "/" + page;
      if (!line.empty() && line[0] == '|') ++printed[key];
      if (line.rfind("blank ", 0) == 0) printed[key] += std::stoi(line.substr(6));
    }
    for (const auto& [key, count] : printed) {
      EXPECT_LE(count, 66) << "section/page " << key;
      if (key[0] == '1') ++draft_pages[stem];
    }
    EXPECT_GT(draft_pages[stem], 0u) << "no Draft section";
  }
  // Form 1040's Draft is the printed form's two pages.
  EXPECT_EQ(draft_pages["01_f1040"], 2u);
}

TEST(PrintDump, RefusesWhatTheNotationCannotWrite) {
  const std::string page = std::string("//1") + static_cast<char>(228) + "1";
  struct Case {
    std::string bytes;
    std::string error;
  } cases[] = {
      {page + static_cast<char>(229) + static_cast<char>(221) + static_cast<char>(240),
       "byte 229 has no place in the source notation"},
      {page + static_cast<char>(223) + "\x05" + static_cast<char>(225) + "\x09",
       "a value of a field the form does not have"},
      {page + "x" + static_cast<char>(221), "the file ends inside a page"},
      {std::string("x"), "a byte outside a page"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(DumpPrintFile(c.bytes, TestForm(), error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace kelvra::printc
