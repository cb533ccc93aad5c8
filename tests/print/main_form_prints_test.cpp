// The print files of the main forms (Form 1040, 1040A, 1040EZ) filled at their widest: text
// fields at full length, amounts of seven figures, counts at their width. In Draft no value
// may cover the form's text or another value, no value may be cut at the right edge, and a
// page keeps to 80 columns and 66 lines; Graphic puts the same pages on paper; the laser
// overlays of the Data Only pages leave every value on blank paper. The widest prints are
// compared with kept copies; KELVRA_UPDATE_GOLDEN=1 writes them anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "forms/f1040_fields.h"
#include "print/field_print_text.h"
#include "print/form_print_job.h"
#include "print/page_output.h"
#include "print/print_command_bytes.h"
#include "print/print_commands.h"
#include "print/print_file.h"
#include "print/print_run.h"
#include "tests/calc/compiled_return_fixture.h"
#include "tests/print/print_test_support.h"
#include "ui/field_value.h"
#include "tests/platform/file_contents.h"
#include "ui/key_codes.h"

namespace kelvra::print {
namespace {

using kelvra::testing::ReadAll;

struct MainForm {
  std::uint8_t type;
  const char* stem;
  const char* golden;  // name stem of the kept prints
};

// What a section prints of one field: its value (check 0) or the check mark for one
// character, and how many times the section names it so.
struct PrintedItem {
  int field = 0;
  char check = 0;
  bool operator<(const PrintedItem& o) const {
    return field != o.field ? field < o.field : check < o.check;
  }
};

// Walks the commands of one section of a print file. visit reads the operands of a command
// it takes and returns true; the operands of the others are skipped.
void ForEachCommand(const std::string& bytes, char section,
                    const std::function<bool(std::uint8_t, PrintFileReader&)>& visit) {
  const std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
  PrintFileReader reader(file);
  char current = 0;
  while (std::optional<std::uint8_t> b = reader.Next()) {
    if (*b == kSectionMark && reader.Peek() == kSectionMark) {
      reader.Next();
      current = static_cast<char>(reader.Next().value_or(0));
    } else if (*b == 175) {  // a word code in the byte that follows
      reader.Next();
    } else if (IsCommand(*b) && (current != section || !visit(*b, reader))) {
      SkipOperands(*b, reader);
    }
  }
}

// The values and check marks a paper run prints from the section.
std::map<PrintedItem, int> ItemsOfSection(const std::string& bytes, char section) {
  std::map<PrintedItem, int> items;
  ForEachCommand(bytes, section, [&](std::uint8_t cmd, PrintFileReader& reader) {
    if (cmd == kFieldValue || cmd == kPaperValue || cmd == kSuppressibleValue) {
      ++items[{reader.Next().value_or(0), 0}];
      return true;
    }
    if (cmd == kCheckMark || cmd == kPaperCheckMark) {
      const int field = reader.Next().value_or(0);
      reader.Next();
      ++items[{field, static_cast<char>(reader.Next().value_or(0))}];
      return true;
    }
    return false;
  });
  return items;
}

// The overlays the section's pages merge, in page order.
std::vector<std::string> MergesOfSection(const std::string& bytes, char section) {
  std::vector<std::string> names;
  ForEachCommand(bytes, section, [&](std::uint8_t cmd, PrintFileReader& reader) {
    if (cmd != kMarker) return false;
    names.push_back(reader.ReadText());
    return true;
  });
  return names;
}

// A laser overlay's texts drawn on a page of cells: each text after its row and column.
struct OverlayText {
  int line = 0, column = 0;
  std::string text;
};

std::vector<OverlayText> OverlayTexts(const std::string& hp) {
  std::vector<OverlayText> texts;
  int line = 0, column = 0;
  for (std::size_t i = 0; i < hp.size();) {
    if (hp[i] != '\x1b') {
      const std::size_t end = std::min(hp.find('\x1b', i), hp.size());
      texts.push_back({line, column, hp.substr(i, end - i)});
      i = end;
      continue;
    }
    // ESC & a <n> R, ESC & a <n> C; the cursor saves and restores (ESC & f <n> S) move nothing.
    std::size_t j = i + 3;
    int n = 0;
    while (j < hp.size() && hp[j] >= '0' && hp[j] <= '9') n = n * 10 + (hp[j++] - '0');
    if (j < hp.size() && hp[i + 2] == 'a' && hp[j] == 'R') line = n;
    if (j < hp.size() && hp[i + 2] == 'a' && hp[j] == 'C') column = n;
    i = j + 1;
  }
  return texts;
}

using Page = std::vector<std::string>;

// Pages at form feeds, lines at carriage return and line feed.
std::vector<Page> PagesOf(const std::string& out) {
  std::vector<Page> pages(1);
  std::string line;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    if (c == '\f') {
      if (!line.empty()) pages.back().push_back(line);
      line.clear();
      pages.emplace_back();
    } else if (c == '\r' && i + 1 < out.size() && out[i + 1] == '\n') {
      pages.back().push_back(line);
      line.clear();
      ++i;
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) pages.back().push_back(line);
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

// Pages without trailing blanks or empty lines at their ends, to compare what shows.
std::vector<Page> Trimmed(std::vector<Page> pages) {
  for (Page& page : pages) {
    for (std::string& line : page) line.erase(line.find_last_not_of(' ') + 1);
    while (!page.empty() && page.back().empty()) page.pop_back();
  }
  while (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

// What a printer puts on paper from a direct stream: a carriage return goes back to the
// line's start, a blank moves on without erasing, codes (recorded as <C>) print nothing.
std::vector<Page> PaperOf(const std::string& out) {
  std::vector<Page> pages(1, Page(1));
  std::size_t column = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char c = out[i];
    if (c == '<' && i + 2 < out.size() && out[i + 2] == '>' && out[i + 1] >= 'A' && out[i + 1] <= 'O') {
      i += 2;
    } else if (c == '\f') {
      pages.emplace_back(1);
      column = 0;
    } else if (c == '\r') {
      column = 0;
    } else if (c == '\n') {
      pages.back().emplace_back();
    } else {
      std::string& line = pages.back().back();
      if (line.size() <= column) line.resize(column + 1, ' ');
      if (c != ' ') line[column] = c;
      ++column;
    }
  }
  return Trimmed(pages);
}

struct Cell {
  std::size_t page, line, column;
  bool operator<(const Cell& o) const {
    return page != o.page ? page < o.page : line != o.line ? line < o.line : column < o.column;
  }
};

char At(const std::vector<Page>& pages, const Cell& c) {
  if (c.page >= pages.size() || c.line >= pages[c.page].size()) return ' ';
  const std::string& s = pages[c.page][c.line];
  return c.column < s.size() ? s[c.column] : ' ';
}

// The cells where two prints differ.
std::vector<Cell> Differences(const std::vector<Page>& a, const std::vector<Page>& b) {
  std::vector<Cell> cells;
  for (std::size_t p = 0; p < std::max(a.size(), b.size()); ++p) {
    const std::size_t lines = std::max(p < a.size() ? a[p].size() : 0, p < b.size() ? b[p].size() : 0);
    for (std::size_t l = 0; l < lines; ++l) {
      const std::size_t la = p < a.size() && l < a[p].size() ? a[p][l].size() : 0;
      const std::size_t lb = p < b.size() && l < b[p].size() ? b[p][l].size() : 0;
      for (std::size_t col = 0; col < std::max(la, lb); ++col) {
        const Cell c{p, l, col};
        if (At(a, c) != At(b, c)) cells.push_back(c);
      }
    }
  }
  return cells;
}

std::string Where(const Cell& c) {
  return "page " + std::to_string(c.page + 1) + " line " + std::to_string(c.line + 1) +
         " column " + std::to_string(c.column + 1);
}

std::string NonBlank(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

class MainFormPrintTest : public calc::testing::CompiledReturnTest,
                          public ::testing::WithParamInterface<MainForm> {
 protected:
  MainFormPrintTest() : CompiledReturnTest(GetParam().type) {
    const std::string name = std::string(GetParam().stem) + ".P93";
    printFile = ReadAll(std::string(KELVRA_DATA_DIR) + "/" + name);
    Put('C', name, printFile);
    // Graphic mode reads a print file of its own (Form 1040EZ has none: it prints Draft).
    const std::string graphic = ReadAll(std::string(KELVRA_DATA_DIR) + "/GX" + name);
    if (!graphic.empty()) Put('C', "GX" + name, graphic);
    sys.CurrentReturnName = "WIDEST  ";
    sys.options.PrintToList = 'Y';
    sys.options.ListToDisk = 'N';
    sys.options.FormsMode = '1';
    std::optional<FormJob> found = CopyPrintJob(sys, 0);
    EXPECT_TRUE(found.has_value());
    if (found) job = *found;
    for (std::size_t i = 0; job.fields != nullptr && i < job.fields->fields.size(); ++i) Clear(i);
  }

  const ui::FieldDef& Def(std::size_t i) const { return job.fields->fields[i]; }

  void Clear(std::size_t i) {
    const ui::FieldDef& f = Def(i);
    if (ui::FieldTypeOf(f) == 'A') {
      ui::WriteFieldText(*job.values, f, "");
    } else {
      ui::WriteFieldNumber(*job.values, f, ui::FieldTypeOf(f) == 'B' || ui::FieldTypeOf(f) == 'Y' ? ' ' : 0);
    }
  }

  // The widest value of the field's type and width; a check mark's character for marks.
  void Widest(std::size_t i, char check) {
    const ui::FieldDef& f = Def(i);
    const int width = f.FieldLength;
    std::int64_t nines = 1;
    for (int d = 0; d < width && nines < 1'000'000'000; ++d) nines *= 10;
    switch (ui::FieldTypeOf(f)) {
      case 'A': {
        std::string text = "W" + std::to_string(i);
        text.resize(static_cast<std::size_t>(width), 'W');
        ui::WriteFieldText(*job.values, f, text);
        break;
      }
      case 'B':
      case 'Y':
        ui::WriteFieldNumber(*job.values, f, check != 0 ? check : 'Y');
        break;
      case 'I':
        ui::WriteFieldNumber(*job.values, f, static_cast<std::int32_t>(std::min<std::int64_t>(nines - 1, 32767)));
        break;
      case '$':
      case 'Z':
      case 'X':
        ui::WriteFieldNumber(*job.values, f, 999'999'999);  // 9,999,999.99
        break;
      default:
        ui::WriteFieldNumber(*job.values, f, static_cast<std::int32_t>(nines - 1));
        break;
    }
  }

  std::vector<Page> Print(bool blank = false) {
    testing::RecordingChannel channel;
    testing::RecordingScreen screen;
    PageHooks hooks;
    hooks.files = DosFileLookup(sys.host.files);
    const PrintSettings settings = PrintSettingsOf(sys.options, run_mode::kPaper);
    PageOutput page(settings, channel, screen, hooks);
    page.SetReturnName(sys.CurrentReturnName);
    FormJob printed = job;
    printed.blank = blank;
    EXPECT_NE(page.PrintForm(printed), ui::key::kEsc);
    last = channel.out;
    return PagesOf(channel.out);
  }

  std::map<PrintedItem, int> Items(char section) const {
    return ItemsOfSection(printFile, section);
  }

  // Every item filled at its widest, the first check mark of a field only.
  void FillAll(char section) {
    std::set<int> filled;
    for (const auto& [item, count] : Items(section)) {
      if (filled.insert(item.field).second) Widest(static_cast<std::size_t>(item.field), item.check);
    }
  }

  void ExpectKept(const std::string& printed, const std::string& name) {
    const std::string kept = std::string(KELVRA_PRINT_GOLDEN_DIR) + "/" + name;
    if (std::getenv("KELVRA_UPDATE_GOLDEN") != nullptr) {
      std::ofstream(kept, std::ios::binary) << printed;
    }
    EXPECT_EQ(printed, ReadAll(kept)) << name;
  }

  std::string printFile;
  FormJob job;
  std::string last;  // the bytes of the last print
};

TEST_P(MainFormPrintTest, DraftValuesCoverNoTextAndNoOtherValue) {
  ASSERT_NE(job.fields, nullptr);
  const std::vector<Page> text = Print(true);
  const std::vector<Page> empty = Print();

  // Even empty, a value's room (blanks, or the 0 of a count) lies on blank paper.
  for (const Cell& c : Differences(text, empty)) {
    if (At(text, c) == ' ') continue;
    ADD_FAILURE() << "an empty value covers '" << At(text, c) << "' at " << Where(c) << ": "
                  << text[c.page][c.line];
  }

  std::map<Cell, int> owner;
  for (const auto& [item, count] : Items('1')) {
    const auto i = static_cast<std::size_t>(item.field);
    Widest(i, item.check);
    const std::vector<Page> one = Print();
    const std::string what = "field " + std::to_string(i) +
                             (item.check != 0 ? std::string(" mark ") + item.check : " value");
    std::string shown;
    for (const Cell& c : Differences(empty, one)) {
      shown.push_back(At(one, c));
      if (At(text, c) != ' ') {
        ADD_FAILURE() << what << " covers '" << At(text, c) << "' at " << Where(c) << ": "
                      << one[c.page][c.line];
      }
      const auto [it, fresh] = owner.emplace(c, item.field);
      if (!fresh && it->second != item.field) {
        ADD_FAILURE() << what << " and field " << it->second << " share " << Where(c) << ": "
                      << one[c.page][c.line];
      }
    }
    // The whole value comes out at each of its places: nothing cuts it or blanks it out.
    std::string wanted;
    if (item.check != 0) {
      wanted = std::string(static_cast<std::size_t>(count), 'X');
    } else {
      const std::string value =
          NonBlank(FieldPrintText(*job.values, Def(i), ValueStyle{sys.options.RoundToDollars == 'Y', false}));
      for (int k = 0; k < count; ++k) wanted += value;
    }
    EXPECT_EQ(NonBlank(shown), NonBlank(wanted)) << what;
    Clear(i);
  }
}

TEST_P(MainFormPrintTest, DraftPagesKeepTo80ColumnsAnd66Lines) {
  FillAll('1');
  const std::vector<Page> pages = Print();
  ASSERT_FALSE(pages.empty());
  for (std::size_t p = 0; p < pages.size(); ++p) {
    EXPECT_LE(pages[p].size(), 66U) << "page " << p + 1;
    for (std::size_t l = 0; l < pages[p].size(); ++l) {
      EXPECT_LE(pages[p][l].size(), 80U) << "page " << p + 1 << " line " << l + 1;
    }
  }
  ExpectKept(last, std::string(GetParam().golden) + "_widest_draft.ldt");
}

// Data Only prints the values alone: the form's text around them, kept for the laser
// overlays, never comes out here.
TEST_P(MainFormPrintTest, DataOnlyWidestIsAsKept) {
  sys.options.FormsMode = '2';
  FillAll('2');
  Print();
  ExpectKept(last, std::string(GetParam().golden) + "_widest_data.ldt");
}

// On the pre-printed form no two values may share a cell either: a long dependent name once
// ran into the under-age-1 mark beside it.
TEST_P(MainFormPrintTest, DataOnlyValuesShareNoCell) {
  sys.options.FormsMode = '2';
  const std::vector<Page> empty = Print();
  std::map<Cell, int> owner;
  for (const auto& [item, count] : Items('2')) {
    const auto i = static_cast<std::size_t>(item.field);
    Widest(i, item.check);
    const std::vector<Page> one = Print();
    for (const Cell& c : Differences(empty, one)) {
      const auto [it, fresh] = owner.emplace(c, item.field);
      if (!fresh && it->second != item.field) {
        ADD_FAILURE() << "field " << i << " and field " << it->second << " share " << Where(c) << ": "
                      << one[c.page][c.line];
      }
    }
    Clear(i);
  }
}

// Graphic mode prints the whole form as Draft lays it out, text and values, sent as it comes.
TEST_P(MainFormPrintTest, GraphicPrintsTheDraftForm) {
  FillAll('1');
  const std::vector<Page> draft = Trimmed(Print());
  sys.options.FormsMode = '4';
  Print();
  EXPECT_EQ(PaperOf(last), draft);
}

// A Laser run prints the Data Only values two columns further left than Data Only does, on
// the same lines; the overlay's text, drawn in the Laser run's cells, must leave every value
// (at its widest) on blank paper and stay on the page.
TEST_P(MainFormPrintTest, LaserOverlaysLeaveTheValuesOnBlankPaper) {
  sys.options.FormsMode = '2';
  FillAll('2');
  const std::vector<Page> values = Print();
  const std::vector<std::string> merges = MergesOfSection(printFile, '2');
  ASSERT_EQ(merges.size(), values.size());
  for (std::size_t p = 0; p < merges.size(); ++p) {
    const std::string hp = ReadAll(std::string(KELVRA_DATA_DIR) + "/" + merges[p] + ".HP");
    ASSERT_EQ(hp.rfind("\x1b&f0S", 0), 0U) << merges[p];
    const std::vector<OverlayText> texts = OverlayTexts(hp);
    EXPECT_GT(texts.size(), 10U) << merges[p];
    for (const OverlayText& t : texts) {
      EXPECT_LT(t.line, 66) << merges[p] << ": " << t.text;
      EXPECT_LE(t.column + static_cast<int>(t.text.size()), 80) << merges[p] << ": " << t.text;
      for (std::size_t k = 0; k < t.text.size(); ++k) {
        if (t.text[k] == ' ') continue;
        const Cell under{p, static_cast<std::size_t>(t.line), static_cast<std::size_t>(t.column) + k + 2};
        const char value = At(values, under);
        if (value != ' ') {
          ADD_FAILURE() << merges[p] << ": '" << t.text << "' covers '" << value << "' at "
                        << Where(under) << ": " << values[p][under.line];
        }
      }
    }
  }
}

// On the LaserJet each page copies its overlay to the printer, then prints the values alone in
// the Laser run's columns.
// Form 1040 of a small return printed into a list file through the whole printing path.
class MainFormRunTest : public calc::testing::CompiledReturnTest {
 protected:
  MainFormRunTest() {
    for (const char* name : {"F1040.P93", "GXF1040.P93", "F1040P1.HP", "F1040P2.HP", "HP.DRV", "EPSON9.DRV"}) {
      Put('C', name, ReadAll(std::string(KELVRA_DATA_DIR) + "/" + name));
    }
    tmp.MakeDir("c/LISTS");
    sys.CurrentReturnName = "SMITH   ";
    EnterText(0, forms::f1040::FIRST_NAME, "JOHN Q");
    Override(0, forms::f1040::L7, 3'125'000);
    Enter(0, forms::f1040::FILING_STATUS, '1');
    RecalcAll();
    sys.options.PrintToList = 'Y';
    sys.options.ListDirectory = "C:\\LISTS";
    sys.options.PrintLetter = sys.options.PrintInvoice = sys.options.PrintOrganizer = 'N';
  }
  std::string Printed() {
    testing::RecordingScreen screen;
    EXPECT_EQ(PrintCurrentReturn(sys, {}, screen), 0);
    return ReadAll(tmp.Sub("c/LISTS/SMITH.LDT"));
  }
};

TEST_F(MainFormRunTest, LaserPagesMergeTheirOverlaysUnderTheValues) {
  sys.options.FormsMode = '3';
  sys.options.PrinterType = '5';
  std::string printed = Printed();

  std::size_t at = 0;
  for (const char* name : {"F1040P1.HP", "F1040P2.HP"}) {
    const std::string overlay = ReadAll(std::string(KELVRA_DATA_DIR) + "/" + name);
    const std::size_t found = printed.find(overlay, at);
    ASSERT_NE(found, std::string::npos) << name;
    printed.erase(found, overlay.size());
    at = found;
  }
  // Without the overlays the pages hold the values alone, in the Laser run's columns: two to
  // the left of Data Only's.
  EXPECT_EQ(printed.find("Wages"), std::string::npos);
  EXPECT_NE(printed.find("\r\n" + std::string(7, ' ') + "JOHN Q"), std::string::npos);
  EXPECT_NE(printed.find("\r\n" + std::string(65, ' ') + "31,250.00"), std::string::npos);
}

// On an Epson the Graphic pages print the form's text double-struck and each value between
// the codes that end and start it again.
TEST_F(MainFormRunTest, GraphicPagesPrintTheFormWithItsValues) {
  sys.options.FormsMode = '4';
  const std::string printed = Printed();
  EXPECT_EQ(printed.find("Form 1040  U.S. Individual Income Tax Return"), 2U) << printed.substr(0, 40);
  EXPECT_EQ(printed.rfind("\x1bG", 0), 0U);
  EXPECT_NE(printed.find("\x1bHJOHN Q         \x1bG"), std::string::npos);
  EXPECT_NE(printed.find("\x1bH  31,250.00\x1bG"), std::string::npos);
  EXPECT_NE(printed.find("Form 1040 (1993)"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(MainForms, MainFormPrintTest,
                         ::testing::Values(MainForm{1, "F1040", "f1040"}, MainForm{2, "F1040A", "f1040a"},
                                           MainForm{76, "F1040EZ", "f1040ez"}),
                         [](const ::testing::TestParamInfo<MainForm>& p) {
                           return std::string(p.param.golden);
                         });

}  // namespace
}  // namespace kelvra::print
