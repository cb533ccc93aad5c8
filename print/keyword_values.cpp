#include "print/keyword_values.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <span>
#include <utility>

#include "calc/amount.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "forms/f4562_fields.h"
#include "forms/f6252_fields.h"
#include "forms/form_types.h"
#include "print/capital_gain_statements.h"
#include "print/preparer_block.h"

namespace kelvra::print {
namespace {

namespace f1040 = forms::f1040;

constexpr int kAmountWidth = 10;
// The printed taxable part of a pension or annuity that is wholly tax-free.
constexpr std::string_view kZeroTaxable = "       0.";
constexpr std::array<std::string_view, 5> kProgramCodes = {"TC", "VITA", "SELF-HELP", "IRS", "OUTREACH"};

std::string Trimmed(std::string text) {
  const auto end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  return text;
}

// Cut or blank-filled to exactly width characters.
std::string Fixed(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// Cents with two decimals and thousands commas, right-aligned in the width (a longer text is
// printed whole).
std::string AmountWithCommas(calc::Amount value, int width) {
  const bool negative = value < 0;
  const long long cents = negative ? -static_cast<long long>(value) : value;
  std::string whole = std::to_string(cents / 100);
  for (auto i = static_cast<std::ptrdiff_t>(whole.size()) - 3; i > 0; i -= 3) {
    whole.insert(static_cast<std::size_t>(i), 1, ',');
  }
  const long long rest = cents % 100;
  std::string text = (negative ? "-" : "") + whole + "." + (rest < 10 ? "0" : "") + std::to_string(rest);
  const auto w = static_cast<std::size_t>(width);
  if (text.size() < w) text.insert(0, w - text.size(), ' ');
  return text;
}

// A ratio in ten-thousandths as printed: nothing for none, ".dddd" below one, "1.0000" for
// one (".99999" in an electronic run).
std::string DecimalRatio(calc::Amount ratio, bool electronic) {
  constexpr calc::Amount kOne = 10'000;
  if (ratio <= 0) return {};
  if (ratio >= kOne) return electronic ? ".99999" : "1.0000";
  std::string digits = std::to_string(ratio);
  return "." + std::string(4 - digits.size(), '0') + digits;
}

bool IsProgramPreparer(std::string_view name) {
  for (const auto code : kProgramCodes) {
    if (name.starts_with(code)) return true;
  }
  return false;
}

// A first-name field as the name and the middle initial typed after it ("JOHN Q." gives
// "JOHN" and "Q"); a field without a trailing initial is all name.
std::pair<std::string, std::string> SplitMiddleInitial(std::string field) {
  field = Trimmed(std::move(field));
  const auto blank = field.find_last_of(' ');
  if (blank == std::string::npos) return {field, ""};
  std::string last = field.substr(blank + 1);
  if (last.size() == 2 && last[1] == '.') last.resize(1);
  if (last.size() != 1 || !std::isalpha(static_cast<unsigned char>(last[0]))) return {field, ""};
  return {Trimmed(field.substr(0, blank)), last};
}

// The alimony recipient line as a name and an identifying number: the number is the trailing
// run of digits and hyphens, the name what comes before it in letters, digits and blanks.
constexpr std::size_t kRecipientNameLength = 20;
constexpr std::size_t kRecipientIdLength = 11;
std::pair<std::string, std::string> SplitRecipient(std::string field) {
  field = Trimmed(std::move(field));
  std::size_t start = field.size();
  while (start > 0 &&
         (std::isdigit(static_cast<unsigned char>(field[start - 1])) || field[start - 1] == '-')) {
    --start;
  }
  std::string id = field.substr(start, kRecipientIdLength);
  std::string name;
  for (std::size_t i = 0; i < start; ++i) {
    const auto c = static_cast<unsigned char>(field[i]);
    if (std::isalnum(c) || c == ' ') name += field[i];
  }
  name = Trimmed(std::move(name));
  const auto lead = name.find_first_not_of(' ');
  name = lead == std::string::npos ? std::string{} : name.substr(lead, kRecipientNameLength);
  return {Trimmed(std::move(name)), id};
}

class Keywords {
 public:
  Keywords(core::System& sys, KeywordPass& pass) : sys_(sys), pass_(pass), main_(sys) {}

  std::string Value(std::string_view keyword);
  static bool Knows(std::string_view keyword);

 private:
  using Rule = std::string (Keywords::*)();
  struct Entry {
    std::string_view name;
    Rule rule;
  };
  static std::span<const Entry> Table();

  // Nothing yet: the data lives on forms or statements this system does not print yet.
  std::string Nothing() { return {}; }

  // Preparer block.
  const PreparerBlock& Preparer() {
    if (!preparer_) preparer_ = PreparerOf(sys_, pass_.preparerSwitch);
    return *preparer_;
  }
  std::string Pse() {
    const char mark = Preparer().selfEmployed;
    return mark == ' ' || mark == '\0' ? std::string{} : std::string(1, mark);
  }
  std::string Pssn() { return Preparer().ssn; }
  std::string Pnam() {
    const auto& p = Preparer();
    return p.selfEmployed == 'X' && p.firm.empty() ? p.name : p.firm;
  }
  std::string Padr() { return Preparer().address; }
  std::string Padrx() {
    const auto& p = Preparer();
    if (p.address.empty() && p.city.empty() && p.state.empty() && p.zip.empty()) return {};
    return Trimmed(p.address + " " + p.city + " " + p.state + " " + p.zip);
  }
  std::string Pcty() { return Preparer().city; }
  std::string Pzip() { return Preparer().zip; }
  std::string Peid() { return Preparer().ein; }
  std::string PeidOrPssn() {
    const auto& p = Preparer();
    return p.ein.empty() ? p.ssn : p.ein;
  }
  std::string Pst() { return Preparer().state; }
  std::string Pph() { return Preparer().phone; }

  // The copy being printed.
  const core::FormCopy& Copy() const { return sys_.store.copies[static_cast<std::size_t>(pass_.copyIndex)]; }
  std::string Supp() {
    const auto& copy = Copy();
    if (copy.ParentType == 0) return {};
    return Trimmed(sys_.forms[copy.ParentType].DisplayName) + ", LINE " + std::string(copy.ParentLineText());
  }
  // Whose depreciation a printed Form 4562 holds, by its activity code: the taxpayer's (T), the
  // spouse's (S) or both (J); any other copy is the return's as a whole.
  char DepreciationOwner() {
    const core::FormCopy& copy = Copy();
    if (copy.CopyType != forms::type::F4562) return 'J';
    return calc::FormLines(sys_, copy.CopyType).Mark(forms::f4562::ACTIVITY_CODE);
  }
  std::string DeprName() {
    const char owner = DepreciationOwner();
    return owner == 'T' ? pass_.names.taxpayer : owner == 'S' ? pass_.names.spouse : pass_.names.joint;
  }
  std::string DeprSsn() { return DepreciationOwner() == 'S' ? Ss2() : Ssn(); }

  // The depreciation item the print file's next two digits name: a row of the Form 4562
  // being printed. A row whose line did not hold its assets reads "See Stmt", which an
  // electronic run replaces by its statement's number; otherwise the row's amount.
  std::string Dpr() {
    if (pass_.setSuppress) pass_.setSuppress(false);
    int row = 0;
    for (int i = 0; i < 2; ++i) {
      const auto b = pass_.nextByte ? pass_.nextByte() : std::nullopt;
      row = row * 10 + (b && *b >= '0' && *b <= '9' ? *b - '0' : 0);
    }
    const core::FormCopy& copy = Copy();
    const std::optional<Form4562RowFields> fields = Form4562RowFieldsOf(row);
    if (copy.CopyType != forms::type::F4562 || !fields) return {};
    calc::FormLines lines(sys_, copy.CopyType);
    const std::string text = Trimmed(lines.Text(fields->text));
    if (text.starts_with("See")) {
      const std::optional<int> kind = StatementKindOfLine(row);
      return pass_.electronic && kind ? pass_.depreciation.Refer(copy.Ordinal, *kind) : text;
    }
    const calc::Amount amount = lines.Value(fields->amount);
    return amount == 0 ? std::string{} : AmountWithCommas(amount, 10);
  }
  std::string S0() { return std::to_string(int{Copy().Ordinal}) + ")"; }
  // The person the printed form belongs to, from its first field: '1' taxpayer, '2' spouse.
  char Owner() {
    calc::FormLines lines(sys_, Copy().CopyType);
    const calc::Amount v = lines.Value(0);
    if (v > 0 && v <= 0xFF) return static_cast<char>(v);
    const std::string text = lines.Text(0);
    return text.empty() ? ' ' : text[0];
  }
  std::string C1() {
    const char owner = Owner();
    return owner == '1' ? pass_.names.taxpayer : owner == '2' ? pass_.names.spouse : "";
  }
  std::string C2() {
    const char owner = Owner();
    return owner == '1' ? Ssn() : owner == '2' ? Ss2() : "";
  }

  // Main form.
  std::string Text(f1040::Field line) { return Trimmed(main_.Text(line)); }
  std::string Name() { return pass_.names.joint; }
  std::string YName() { return pass_.names.taxpayer; }
  std::string SName() { return pass_.names.spouse; }
  std::string City() {
    const std::string city = Text(f1040::CITY), state = Text(f1040::STATE), zip = Text(f1040::ZIP);
    if (city.empty() && state.empty() && zip.empty()) return {};
    return city + ", " + state + "   " + zip;
  }
  std::string CityX() {
    const std::string city = Text(f1040::CITY), state = Text(f1040::STATE), zip = Text(f1040::ZIP);
    if (city.empty() && state.empty() && zip.empty()) return {};
    return Fixed(city, 9) + " " + Fixed(state, 2) + " " + Fixed(zip, 5);
  }
  std::string Cty() { return Text(f1040::CITY); }
  std::string State() { return Text(f1040::STATE); }
  std::string Zip() { return Text(f1040::ZIP); }
  std::string Addr() { return Text(f1040::ADDRESS); }
  std::string Ssn() { return Text(f1040::SSN); }
  std::string Ss2() { return Text(f1040::SPOUSE_SSN); }

  // Check boxes from answers: a 'Y' answer or a checked 'X' box says yes.
  bool Yes(f1040::Field line) {
    const char c = main_.Char(line);
    return c == 'Y' || c == 'X';
  }
  static std::string Box(bool checked) { return checked ? "X" : ""; }
  bool Joint() { return main_.Char(f1040::FILING_STATUS) == '2'; }
  std::string YFundY() { return Box(Yes(f1040::CAMPAIGN)); }
  std::string YFundN() { return Box(!Yes(f1040::CAMPAIGN)); }
  std::string SFundY() { return Box(Joint() && Yes(f1040::SPOUSE_CAMPAIGN)); }
  std::string SFundN() { return Box(Joint() && !Yes(f1040::SPOUSE_CAMPAIGN)); }
  bool Claimed() { return Yes(f1040::L33B) || Yes(f1040::L33B_SPOUSE); }
  std::string ClmY() { return Box(Claimed()); }
  std::string ClmN() { return Box(!Claimed()); }

  std::string UTax() {
    if (main_.Value(f1040::L53_UNCOLLECTED) == 0) return {};
    return pass_.electronic ? "UTOI" : "Uncoll Tax";
  }
  // The gross profit percentage of the installment sale being printed as a decimal ratio
  // (".4000"); a whole ratio is "1.0000", or ".99999" in an electronic run, whose field has
  // no room for a whole part.
  std::string InstallmentRatio() {
    if (Copy().CopyType != forms::f6252::kFormType) return {};
    const calc::Amount ratio = calc::FormLines(sys_, forms::f6252::kFormType).Value(forms::f6252::L19);
    return DecimalRatio(ratio, pass_.electronic);
  }
  // Schedule D's line of the detail lists' totals: "See Statement" when the lists go on
  // their statement, whose number an electronic run prints instead.
  std::string DetailListReference(std::uint8_t list, std::string_view statement) {
    const StatementItem item{DetailListsOnStatement(sys_, list) ? "See Statement" : "", statement, false, false};
    return StatementReference(pass_, item);
  }
  std::string D1S() { return DetailListReference(forms::type::SCHDST, "STM023"); }
  std::string D1L() { return DetailListReference(forms::type::SCHDLT, "STM024"); }
  std::string TaxablePart(f1040::Field total, f1040::Field taxable) {
    const calc::Amount t = main_.Value(taxable);
    if (t != 0) return AmountWithCommas(t, kAmountWidth);
    return main_.Value(total) != 0 ? std::string(kZeroTaxable) : std::string{};
  }
  std::string L16B() { return TaxablePart(f1040::L16A, f1040::L16B); }
  std::string L17B() { return TaxablePart(f1040::L17A, f1040::L17B); }

  std::string Recipient(bool id) {
    auto [name, number] = SplitRecipient(main_.Text(f1040::L29_SSN));
    return id ? number : name;
  }
  std::string AName() { return Recipient(false); }
  std::string AId() { return Recipient(true); }

  // Tab stops: each reads its column; they print nothing.
  template <std::size_t Stop>
  std::string Tab() {
    pass_.tabStops[Stop] = ReadColumn(pass_);
    return {};
  }

  std::string EfYn() { return SplitMiddleInitial(main_.Text(f1040::FIRST_NAME)).first; }
  std::string EfYmi() { return SplitMiddleInitial(main_.Text(f1040::FIRST_NAME)).second; }
  std::string EfSn() { return SplitMiddleInitial(main_.Text(f1040::SPOUSE_FIRST_NAME)).first; }
  std::string EfSmi() { return SplitMiddleInitial(main_.Text(f1040::SPOUSE_FIRST_NAME)).second; }

  // Electronic only: the return's own preparer, told apart from volunteer programmes.
  std::string OwnPreparer() { return Text(f1040::PREPARER_NAME); }
  std::string P9() {
    const std::string name = OwnPreparer();
    return pass_.electronic && !IsProgramPreparer(name) ? name : "";
  }
  std::string Prep() {
    const std::string name = OwnPreparer();
    return pass_.electronic && IsProgramPreparer(name) ? name : "";
  }
  std::string NonPd() { return Box(pass_.electronic && IsProgramPreparer(OwnPreparer())); }

  core::System& sys_;
  KeywordPass& pass_;
  calc::MainLines main_;
  std::optional<PreparerBlock> preparer_;
};

std::span<const Keywords::Entry> Keywords::Table() {
  using K = Keywords;
  static const Entry kTable[] = {
      {"PSE", &K::Pse},
      {"PSSN", &K::Pssn},
      {"PNAM", &K::Pnam},
      {"PADR", &K::Padr},
      {"PADRX", &K::Padrx},
      {"PCTY", &K::Pcty},
      {"PZIP", &K::Pzip},
      {"PEID", &K::Peid},
      {"PEIDorPSSN", &K::PeidOrPssn},
      {"PST", &K::Pst},
      {"PPH", &K::Pph},
      {"SUPP", &K::Supp},
      {"DPR", &K::Dpr},
      {"NAME", &K::Name},
      {"YNAME", &K::YName},
      {"SNAME", &K::SName},
      {"CITY", &K::City},
      {"CITYX", &K::CityX},
      {"CTY", &K::Cty},
      {"STATE", &K::State},
      {"ZIP", &K::Zip},
      {"ADDR", &K::Addr},
      {"YFUNDY", &K::YFundY},
      {"YFUNDN", &K::YFundN},
      {"SFUNDY", &K::SFundY},
      {"SFUNDN", &K::SFundN},
      {"CLMY", &K::ClmY},
      {"CLMN", &K::ClmN},
      {"SSN", &K::Ssn},
      {"SS2", &K::Ss2},
      {"C1", &K::C1},
      {"C2", &K::C2},
      {"DEPRNAME", &K::DeprName},
      {"DEPRSSN", &K::DeprSsn},
      {"EICNO", &K::Nothing},
      {"S0", &K::S0},
      {"EPP", &K::Nothing},
      {"UTAX", &K::UTax},
      {"SEC72", &K::Nothing},
      {"16B", &K::L16B},
      {"17B", &K::L17B},
      {"E2STM", &K::Nothing},
      {"CC4", &K::Nothing},
      {"CC14", &K::Nothing},
      {"SCH2A", &K::Nothing},
      {"SCH2B", &K::Nothing},
      {"DEC1", &K::Nothing},
      {"CCSSN", &K::Nothing},
      {"8615", &K::Nothing},
      {"Z1", &K::Nothing},
      {"ANAM", &K::AName},
      {"AID", &K::AId},
      {"AD", &K::Nothing},
      {"A1", &K::Nothing},
      {"A2", &K::Nothing},
      {"A3", &K::Nothing},
      {"A4", &K::Nothing},
      {"A6", &K::Nothing},
      {"SCHB", &K::Nothing},
      {"BID", &K::Nothing},
      {"BIA", &K::Nothing},
      {"BDD", &K::Nothing},
      {"BDA", &K::Nothing},
      {"C3", &K::Nothing},
      {"TABA", &K::Tab<0>},
      {"TABB", &K::Tab<1>},
      {"TABC", &K::Tab<2>},
      {"TABD", &K::Tab<3>},
      {"TABE", &K::Tab<4>},
      {"TABF", &K::Tab<5>},
      {"TABG", &K::Tab<6>},
      // Detail rows, worksheets, statement references and the electronic-filing items that
      // follow print once the forms and statements that hold their data are printed.
      {"D", &K::Nothing},
      {"D1S", &K::D1S},
      {"D1SFIN", &K::Nothing},
      {"D1L", &K::D1L},
      {"D1LFIN", &K::Nothing},
      {"HIC", &K::Nothing},
      {"F1", &K::Nothing},
      {"EST", &K::Nothing},
      {"ESTOT", &K::Nothing},
      {"8814", &K::Nothing},
      {"DEC2", &K::Nothing},
      {"8606", &K::Nothing},
      {"DEC3", &K::Nothing},
      {"DEC4", &K::Nothing},
      {"6252", &K::InstallmentRatio},
      {"WS1A", &K::Nothing},
      {"WS1B", &K::Nothing},
      {"WS1C", &K::Nothing},
      {"WS1D", &K::Nothing},
      {"WS1E", &K::Nothing},
      {"WS2A", &K::Nothing},
      {"WS2B", &K::Nothing},
      {"WS2C", &K::Nothing},
      {"WS2D", &K::Nothing},
      {"WS2E", &K::Nothing},
      {"WS3A", &K::Nothing},
      {"WS3B", &K::Nothing},
      {"WS3C", &K::Nothing},
      {"WS3D", &K::Nothing},
      {"WS3E", &K::Nothing},
      {"WS3T", &K::Nothing},
      {"WS4A", &K::Nothing},
      {"WS4B", &K::Nothing},
      {"WS4C", &K::Nothing},
      {"WS4D", &K::Nothing},
      {"WS4E", &K::Nothing},
      {"WS4T", &K::Nothing},
      {"WS5A", &K::Nothing},
      {"WS5B", &K::Nothing},
      {"WS5C", &K::Nothing},
      {"WS5D", &K::Nothing},
      {"WS5E", &K::Nothing},
      {"WS5T", &K::Nothing},
      {"EFYN", &K::EfYn},
      {"EFYMI", &K::EfYmi},
      {"EFSN", &K::EfSn},
      {"EFSMI", &K::EfSmi},
      {"P9", &K::P9},
      {"PREP", &K::Prep},
      {"NONPD", &K::NonPd},
      {"ERO", &K::Nothing},
      {"EROSE", &K::Nothing},
      {"RALDOB", &K::Nothing},
      {"RAL", &K::Nothing},
      {"RAC", &K::Nothing},
      {"ATTACH", &K::Nothing},
      {"NELCO", &K::Nothing},
      {"DCN", &K::Nothing},
      {"RTN", &K::Nothing},
      {"DAN", &K::Nothing},
      {"APO", &K::Nothing},
      {"TADRX", &K::Nothing},
      {"LSD", &K::Nothing},
      {"LIFE", &K::Nothing},
      {"PCT06A", &K::Nothing},
      {"PCT06B", &K::Nothing},
      {"8829", &K::Nothing},
      {"8829A", &K::Nothing},
      {"8829B", &K::Nothing},
      {"8829C", &K::Nothing},
  };
  return kTable;
}

bool Keywords::Knows(std::string_view keyword) {
  const std::span<const Entry> table = Table();
  return std::any_of(table.begin(), table.end(),
                     [keyword](const Entry& entry) { return entry.name == keyword; });
}

std::string Keywords::Value(std::string_view keyword) {
  for (const auto& entry : Table()) {
    if (entry.name == keyword) return (this->*entry.rule)();
  }
  return {};
}

}  // namespace

bool IsKnownKeyword(std::string_view keyword) { return Keywords::Knows(keyword); }

std::string StatementReference(KeywordPass& pass, const StatementItem& item) {
  const std::string_view text = item.text;
  const auto lead = text.find_first_not_of(' ');
  const std::string_view shown = lead == std::string_view::npos ? "" : text.substr(lead);
  if (!shown.starts_with("See Statement") && !shown.starts_with("See Stmt")) {
    return Trimmed(item.text);
  }
  if (!pass.electronic) return item.blankOnPaper ? std::string{} : Trimmed(std::string(shown));
  if (item.suppressesAmount && pass.setSuppress) pass.setSuppress(true);
  return std::string(item.statement);
}

KeywordPass StartKeywordPass(core::System& sys, const PrintSettings& settings) {
  KeywordPass pass;
  pass.names = BuildNameLines(sys);
  pass.electronic = settings.RunMode == run_mode::kElectronic;
  pass.columnOffset = settings.ColumnOffset;
  return pass;
}

int ReadColumn(KeywordPass& pass) {
  int column = 0;
  for (int i = 0; i < 2; ++i) {
    const auto b = pass.nextByte ? pass.nextByte() : std::nullopt;
    const int digit = b && *b >= '0' && *b <= '9' ? *b - '0' : 0;
    column = column * 10 + digit;
  }
  return pass.dataOnly ? column + pass.columnOffset : column;
}

std::string KeywordValue(core::System& sys, KeywordPass& pass, std::string_view keyword) {
  return Keywords(sys, pass).Value(keyword);
}

KeywordSource MakeKeywordSource(core::System& sys, KeywordPass& pass) {
  return [&sys, &pass](std::string_view keyword) { return KeywordValue(sys, pass, keyword); };
}

}  // namespace kelvra::print
