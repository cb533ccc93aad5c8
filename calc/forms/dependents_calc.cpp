#include "calc/forms/dependents_calc.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/copy_runs.h"
#include "calc/form_lines.h"
#include "calc/line_text.h"
#include "calc/main_lines.h"
#include "calc/qualifying_children.h"
#include "forms/depend_fields.h"
#include "forms/f1040_fields.h"

namespace kelvra::calc {

namespace f1040 = forms::f1040;
namespace depend = forms::depend;

namespace {

constexpr int kTaxYear = 93;
constexpr int kMainRows = 6;
constexpr int kStatementRows = depend::rows::DEP_NAME;
constexpr std::string_view kStatementMarker = "See Statement";

// A row's eight columns, as offsets from its name field; the main forms and the statement
// draw them in the same order, one row after the other.
enum Column : int { kName, kUnder1, kSsn, kRelation, kMonths, kBorn, kMark, kCode, kColumns };
static_assert(depend::DEP_CODE_1 - depend::DEP_NAME_1 == kCode && depend::DEP_NAME_2 - depend::DEP_NAME_1 == kColumns);
static_assert(depend::DEP_CODE_15 - depend::DEP_NAME_1 == (kStatementRows - 1) * kColumns + kCode);
static_assert(f1040::DEP_UNDER1_1 - f1040::DEP_NAME_1 == kUnder1 && f1040::DEP_RELATION_1 - f1040::DEP_NAME_1 == kRelation);
static_assert(f1040::DEP_MONTHS_1 - f1040::DEP_NAME_1 == kMonths && f1040::DEP_BORN_1 - f1040::DEP_NAME_1 == kBorn);
static_assert(f1040::DEP_MARK_1 - f1040::DEP_NAME_1 == kMark && f1040::DEP_CODE_1 - f1040::DEP_NAME_1 == kCode);
static_assert(f1040::DEP_CODE_6 - f1040::DEP_NAME_1 == (kMainRows - 1) * kColumns + kCode);

// The field numbers of one row on the form that holds it.
struct RowFields {
  std::array<std::uint8_t, kColumns> field{};
  std::uint8_t operator[](Column c) const { return field[static_cast<std::size_t>(c)]; }
};

std::vector<RowFields> StatementRows() {
  std::vector<RowFields> rows(kStatementRows);
  for (int r = 0; r < kStatementRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      rows[static_cast<std::size_t>(r)].field[static_cast<std::size_t>(c)] =
          static_cast<std::uint8_t>(depend::DEP_NAME_1 + r * kColumns + c);
    }
  }
  return rows;
}

// The main form's rows by its own field numbers (Form 1040A keeps them elsewhere); none when
// the main form has no dependent rows.
std::vector<RowFields> MainRows(const MainLines& main) {
  std::vector<RowFields> rows;
  for (int r = 0; r < kMainRows; ++r) {
    RowFields row;
    for (int c = 0; c < kColumns; ++c) {
      const auto line = static_cast<f1040::Field>(f1040::DEP_NAME_1 + r * kColumns + c);
      const std::optional<std::uint8_t> own = main.FieldOf(line);
      if (!own) return {};
      row.field[static_cast<std::size_t>(c)] = *own;
    }
    rows.push_back(row);
  }
  return rows;
}

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// The birth year's digits as a number; none for a blank text or one that is not a number.
std::optional<int> BirthYear(const std::string& text) {
  std::string digits;
  for (const char ch : text) {
    if (ch == ' ') continue;
    if (std::isdigit(static_cast<unsigned char>(ch)) == 0) return std::nullopt;
    digits += ch;
  }
  if (digits.empty()) return std::nullopt;
  return std::stoi(digits);
}

// The months lived in the home as two characters, right-justified with a leading zero, so
// that they compare as text: " 6" and "6 " become "06".
std::string SettledMonths(std::string months) {
  months.resize(2, ' ');
  RightJustify(months);
  if (months[0] == ' ' && std::isdigit(static_cast<unsigned char>(months[1])) != 0) months[0] = '0';
  return months;
}

std::string Upper(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

// The relationships that make an other dependent a child for the credit: a son or daughter
// (in-law included, as written), a grandchild, a stepchild, an adopted or a foster child.
bool ChildRelationship(std::string_view relation) {
  for (const std::string_view prefix : {"SON", "DAU", "CHILD", "GRAND", "STEP", "ADOPT", "FOSTER"}) {
    if (relation.starts_with(prefix)) return true;
  }
  return false;
}

struct Dependent {
  char code = '1';
  std::optional<int> birthYear;
  char mark = ' ';
  std::string relation;  // upper case
  std::string months;    // settled
};

// The age at the end of the tax year; a child of the home without a birth year counts as two.
int AgeOf(const Dependent& d) {
  const bool child = d.code == '1' || d.code == '2';
  return (child && !d.birthYear) ? 2 : kTaxYear - d.birthYear.value_or(0);
}

// Whether the dependent lived in the home long enough: more than half the year (the whole
// year for a foster child), which a child born in the tax year need not meet. A child of the
// home (code 1) whose months are not entered is taken at the code's word.
bool LivedInTheHome(const Dependent& d) {
  if (d.code == '2') return false;
  if (d.birthYear == kTaxYear) return true;
  if (d.code == '1' && d.months == "  ") return true;
  if (d.relation.starts_with("FOSTER")) return d.months == "12";
  return d.months >= "06";
}

// The earned income credit's test of a qualifying child: the age, the relationship (a child
// of the home is a child by its code; another dependent must be related so) and the home:
// a child who did not live with the taxpayer because of divorce or separation does not
// qualify.
bool QualifiesForCredit(const Dependent& d) {
  const int age = AgeOf(d);
  const bool ageTest = d.mark == 'D' || age < 19 || (age < 24 && d.mark == 'S');
  if (!ageTest) return false;
  if (d.code != '1' && d.code != '2' && !ChildRelationship(d.relation)) return false;
  return LivedInTheHome(d);
}

// The child care credit's qualifying person: a dependent under 13 at the end of the year, or
// one who is disabled, who lived in the home.
bool QualifiesForCare(const Dependent& d) {
  const bool ageKnown = d.birthYear || d.code == '1';
  return (d.mark == 'D' || (ageKnown && AgeOf(d) < 13)) && LivedInTheHome(d);
}

// Slot 1 keeps the youngest child, slot 2 the next; an older one than both is left out.
void Offer(QualifyingChild& first, QualifyingChild& second, const QualifyingChild& child) {
  if (child.birthYear < first.birthYear) {
    if (child.birthYear >= second.birthYear) second = child;
    return;
  }
  if (first.birthYear >= second.birthYear) second = first;
  first = child;
}

bool EmptyName(const std::string& name) { return name.empty() || name[0] == ' ' || name[0] == '_'; }

// A row as the tests read it, once its months and code are settled.
Dependent ReadDependent(FormLines& lines, const RowFields& row) {
  Dependent d;
  d.code = static_cast<char>(lines.Value(row[kCode]));
  d.birthYear = BirthYear(lines.Text(row[kBorn]));
  d.mark = static_cast<char>(std::toupper(static_cast<int>(lines.Value(row[kMark]) & 0xFF)));
  d.relation = Upper(lines.Text(row[kRelation]));
  d.months = SettledMonths(lines.Text(row[kMonths]));
  return d;
}

std::int32_t CountCarePersons(FormLines& lines, const std::vector<RowFields>& rows) {
  std::int32_t count = 0;
  for (const RowFields& row : rows) {
    if (!EmptyName(lines.Text(row[kName])) && QualifiesForCare(ReadDependent(lines, row))) ++count;
  }
  return count;
}

// Every row settled and counted; the counts go to line 6c and the children to the slots.
void ComputeRows(core::System& sys, FormLines& lines, const std::vector<RowFields>& rows) {
  QualifyingChild first;
  QualifyingChild second;
  std::array<std::int32_t, 3> counts{};
  for (const RowFields& row : rows) {
    const std::string months = SettledMonths(lines.Text(row[kMonths]));
    lines.PutText(row[kMonths], months);
    const std::optional<int> born = BirthYear(lines.Text(row[kBorn]));
    lines.Put(row[kUnder1], born == kTaxYear ? 'X' : 0);

    const std::string name = lines.Text(row[kName]);
    if (EmptyName(name)) continue;
    Amount code = lines.Value(row[kCode]);
    if (code < '1' || code > '3') code = lines.Put(row[kCode], '1');
    if (code >= '1' && code <= '3') ++counts[static_cast<std::size_t>(code - '1')];

    const Dependent d = ReadDependent(lines, row);
    if (!QualifiesForCredit(d)) continue;

    QualifyingChild child;
    child.name = Trimmed(name);
    child.birthYear = born.value_or(0);
    child.student = d.mark == 'S';
    child.disabled = d.mark == 'D';
    child.ssn = Trimmed(lines.Text(row[kSsn]));
    child.relationship = Trimmed(lines.Text(row[kRelation]));
    child.months = months;
    Offer(first, second, child);
  }
  WriteQualifyingChild(sys, 1, first);
  WriteQualifyingChild(sys, 2, second);

  MainLines main(sys);
  main.Put(f1040::L6C_LIVED, counts[0]);
  main.Put(f1040::L6C_APART, counts[1]);
  main.Put(f1040::L6C_OTHER, counts[2]);
}

}  // namespace

std::int32_t DependentCarePersons(core::System& sys) {
  if (HasCopy(sys, depend::kFormType)) {
    KeepCurrentCopy keep(sys);
    if (!MakeCopyLive(sys, depend::kFormType, 1)) return 0;
    FormLines lines(sys, depend::kFormType);
    return CountCarePersons(lines, StatementRows());
  }
  MainLines main(sys);
  const std::vector<RowFields> rows = MainRows(main);
  return rows.empty() ? 0 : CountCarePersons(main.Own(), rows);
}

void CalcDependentsStatement(core::System& sys, int) {
  ClearQualifyingChildren(sys);
  // The main form's rows give way to the statement, which its first row names.
  MainLines(sys).PutText(f1040::DEP_NAME_1, kStatementMarker);
  FormLines lines(sys, depend::kFormType);
  ComputeRows(sys, lines, StatementRows());
}

void ComputeDependents(core::System& sys) {
  if (MakeCopyLive(sys, depend::kFormType, 1)) {
    CalcDependentsStatement(sys, 1);
    return;
  }
  ClearQualifyingChildren(sys);
  MainLines main(sys);
  std::string first = main.Text(f1040::DEP_NAME_1);
  const std::string before = first;
  ClearStatementMarker(first);
  if (first != before) main.PutText(f1040::DEP_NAME_1, first);
  const std::vector<RowFields> rows = MainRows(main);
  if (!rows.empty()) ComputeRows(sys, main.Own(), rows);
}

}  // namespace kelvra::calc
