#include "print/depreciation_statements.h"

#include <array>
#include <optional>

#include "calc/depreciation/form4562_assembly.h"
#include "print/statement_page_header.h"
#include "print/statement_text.h"
#include "ui/amount_text.h"

namespace kelvra::print {

namespace {

namespace kind = depreciation_kind;

// Before a heading and before an item the page is tested against these line counts.
constexpr int kLastHeadingLine = 57;
constexpr int kLastItemLine = 62;

constexpr std::array<const char*, 6> kClassTexts = {"3 YR DATA",  "5 YR DATA",  "7 YR DATA",
                                                     "10 YR DATA", "15 YR DATA", "20 YR DATA"};

// Columns are counted from 0 here, as the headings are laid out; Place counts from 1.
void At(std::string& line, int column, int width, const std::string& text, bool right = false) {
  Place(line, column + 1, width, text, right);
}

std::string Percent(std::int32_t use) { return ui::FormatAmount(use, 6, 2); }

// The heading line of kinds 1 to 8: the number with the copy's letter, the form and the line.
std::string NumberedHeading(int copy, int k, const char* text) {
  const bool real = k == kind::kResidential || k == kind::kNonresidential;
  std::string line;
  At(line, 5, 7, DepreciationStatementNumber(copy, k));
  At(line, real ? 21 : 25, 12, "FORM 4562   ");
  At(line, real ? 40 : 44, 36, text);
  return line;
}

// The asset's business use as the engine took it: 0 entered means 100%.
std::int32_t BusinessUse(const calc::AssetRecord& a) { return a.businessUse == 0 ? 10'000 : a.businessUse; }

// Whether the asset is an item of the statement kind.
bool ItemOf(const calc::AssetRecord& a, int k) {
  if (k == kind::kSection179) return calc::OnSection179Line(a);
  const std::optional<int> line = calc::Form4562LineOf(a);
  if (!line || StatementKindOfLine(*line) != k) return false;
  // A class statement lists the assets with a deduction; the real property and listed
  // property statements every asset of their line.
  return k < kind::kFirstClass || k > kind::kLastClass || a.depreciation > 0;
}

std::string ItemLine(const calc::AssetRecord& a, int k) {
  std::string line;
  switch (k) {
    case kind::kSection179:
      At(line, 5, 16, a.description);
      At(line, 21, 12, Money(a.businessBasis + a.earlierBasisReduction, 12), true);
      At(line, 42, 12, Money(a.section179, 12), true);
      break;
    case kind::kResidential:
      At(line, 5, 8, a.inService);
      At(line, 22, 11, Money(a.cost, 11), true);
      At(line, 39, 11, Money(a.depreciation, 11), true);
      break;
    case kind::kNonresidential:
      At(line, 5, 8, a.inService);
      At(line, 22, 11, Money(a.cost, 11), true);
      At(line, 41, 3, a.recoveryPeriod == "31.5" ? "315" : "039");
      At(line, 49, 11, Money(a.depreciation, 11), true);
      break;
    case kind::kListedOver50:
      At(line, 4, 11, a.description);
      At(line, 16, 8, a.inService);
      At(line, 24, 6, Percent(BusinessUse(a)), true);
      At(line, 30, 10, Money(a.cost, 10), true);
      At(line, 40, 10, Money(a.basis, 10), true);
      At(line, 51, 4, a.recoveryPeriod);
      At(line, 55, 6, a.methodName);
      At(line, 61, 9, Money(a.depreciation, 9), true);
      At(line, 70, 10, Money(a.section179, 10), true);
      break;
    case kind::kListedHalfOrLess:
      At(line, 5, 14, a.description);
      At(line, 20, 8, a.inService);
      At(line, 28, 6, Percent(BusinessUse(a)), true);
      At(line, 34, 12, Money(a.cost, 12), true);
      At(line, 46, 12, Money(a.basis, 12), true);
      At(line, 60, 4, a.recoveryPeriod);
      At(line, 65, 12, Money(a.depreciation, 12), true);
      break;
    default:  // a recovery class
      At(line, 4, 11, Money(a.cost, 11), true);
      At(line, 19, 4, a.recoveryPeriod);
      At(line, 35, 3, a.convention);
      At(line, 48, 6, a.methodName);
      At(line, 62, 11, Money(a.depreciation, 11), true);
      break;
  }
  return Trimmed(line);
}

}  // namespace

std::vector<std::string> DepreciationStatementHeading(int copy, int k) {
  switch (k) {
    case kind::kSection179: {
      std::string title = "     STM053      FORM 4562  SEC 179 DATA";
      At(title, 11, 1, DepreciationStatementNumber(copy, k).substr(6));
      return {title, "     Class of Property       Cost         Elected Cost"};
    }
    case kind::kResidential:
      return {NumberedHeading(copy, k, "RESIDENTIAL RENTAL DATA"), "     Date in Service   Cost/Basis        Deduction"};
    case kind::kNonresidential:
      return {NumberedHeading(copy, k, "NONRESIDENTIAL REAL DATA"),
              "     Date in Service   Cost/Basis        Recovery  Deduction"};
    case kind::kListedOver50:
      return {"    STM064     FORM 4562 Section A Line 23)",
              "    Description Dat Srv %Use Cost/Bas   Dep Basis Rec Method  Depr Ded  179 Exp"};
    case kind::kListedHalfOrLess:
      return {"     STM065    FORM 4562 Section A line 24",
              "     Desc < or =50% Date Svc % Use  Cost/Basis  Deprec      Recov Per Deductn"};
    default:
      return {NumberedHeading(copy, k, kClassTexts[static_cast<std::size_t>(k - kind::kFirstClass)]),
              "     Cost/Basis    Recovery Per    Convention   Deprec Method   Deduction"};
  }
}

std::vector<std::string> ElectronicDepreciationStatements(const std::vector<calc::ReturnAsset>& assets,
                                                          const DepreciationReferences& references,
                                                          const std::string& nameLine, const std::string& ssn,
                                                          int& lineNumber) {
  std::vector<std::string> lines;
  const auto emit = [&](const std::string& line) {
    lines.push_back(line);
    ++lineNumber;
  };
  const auto breakAbove = [&](int limit) {
    if (lineNumber <= limit) return;
    for (const std::string& line : ElectronicStatementPageHeader(nameLine, ssn)) lines.push_back(line);
    lineNumber = kStatementLinesAfterHeader;
  };
  for (int copy = 1; copy <= kReferencedForm4562Copies; ++copy) {
    for (int k = 0; k < kDepreciationStatementKinds; ++k) {
      if (!references.Referred(copy, k)) continue;
      breakAbove(kLastHeadingLine);
      emit("");
      for (const std::string& line : DepreciationStatementHeading(copy, k)) emit(line);
      for (const calc::ReturnAsset& item : assets) {
        if (item.form4562Copy != copy || !ItemOf(item.record, k)) continue;
        breakAbove(kLastItemLine);
        emit(ItemLine(item.record, k));
      }
      emit("");
    }
  }
  return lines;
}

}  // namespace kelvra::print
