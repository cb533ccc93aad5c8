#include "print/depreciation_statement.h"

#include <algorithm>
#include <cstdio>

#include "calc/depreciation/asset_record.h"
#include "calc/depreciation/depreciate_asset.h"
#include "print/printer_channel.h"
#include "print/page_output.h"
#include "print/statement_text.h"
#include "ui/amount_text.h"

namespace kelvra::print {

namespace {

constexpr int kWidth = 80;

// Methods 1, 2, 3 and 5 show the year's rate; the others their recovery period.
std::string RateText(const calc::AssetRecord& a) {
  const int m = a.method;
  if (m == calc::kMethod150DB || m == calc::kMethod200DB || m == calc::kMethodMacrsSL || m == calc::kMethodAcrs)
    return ui::FormatAmount(a.rate, 6, 2);
  return a.recoveryPeriod.empty() ? std::string() : a.recoveryPeriod + "yr";
}

std::string DescriptionLine(const calc::ReturnAsset& item, const std::string& formName) {
  const calc::AssetRecord& a = item.record;
  std::string line(4, ' ');
  Place(line, 5, 19, Trimmed(a.description));
  Place(line, 25, 1, "|");
  char copy[8];
  std::snprintf(copy, sizeof copy, "(%02d)", item.form4562Copy % 100);
  Place(line, 26, 8, formName.substr(0, 4) + copy);
  Place(line, 34, 1, "|");
  Place(line, 35, 8, Trimmed(a.inService));
  Place(line, 43, 1, "|");
  Place(line, 44, 7, calc::ClassName(a.assetClass));
  Place(line, 51, 1, "|");
  Place(line, 52, 9, a.methodName + " " + a.convention, true);
  Place(line, 61, 1, "|");
  Place(line, 62, 7, RateText(a), true);
  Place(line, 69, 1, "|");
  Place(line, 70, 9, a.disposalMonth > 0 ? std::to_string(a.disposalMonth) : "", true);
  return line;
}

std::string AmountLine(const calc::ReturnAsset& item) {
  const calc::AssetRecord& a = item.record;
  std::string line(4, ' ');
  Place(line, 5, 7, ui::FormatAmount(a.businessUse, 7, 2), true);
  Place(line, 12, 1, "|");
  Place(line, 13, 11, Money(a.businessBasis + a.earlierBasisReduction - a.section179, 11), true);
  Place(line, 24, 1, "|");
  Place(line, 25, 10, Money(a.section179, 10), true);
  Place(line, 35, 1, "|");
  Place(line, 36, 11, Money(a.basis, 11), true);
  Place(line, 47, 1, "|");
  Place(line, 48, 11, Money(item.priorDepreciation, 11), true);
  Place(line, 59, 1, "|");
  Place(line, 60, 10, Money(a.depreciation, 10), true);
  Place(line, 70, 1, "|");
  Place(line, 71, 9, Money(a.minimumTaxAdjustment, 9), true);
  return line;
}

}  // namespace

std::vector<std::vector<std::string>> DepreciationStatementPages(const std::vector<calc::ReturnAsset>& assets,
                                                                 const std::string& nameLine, const std::string& ssn,
                                                                 const std::string& formName) {
  std::vector<std::vector<std::string>> pages;
  const std::string dashes = "    " + std::string(76, '-');
  for (std::size_t first = 0; first < assets.size(); first += kDepreciationItemsPerPage) {
    std::vector<std::string> p = {"", "", "", "(1993)  Depreciation Statement  (Attach to your return)",
                                  "Page " + std::to_string(pages.size() + 1), std::string(kWidth, '-'), ""};
    std::string names = Trimmed(nameLine);
    Place(names, 56, 24, "SSN: " + Trimmed(ssn));
    p.push_back(names);
    p.push_back(std::string(kWidth, '-'));
    p.push_back("    Property            |  Form  | In Svc | Class |  Method |  Rate | Mth Sold");
    p.push_back(dashes);
    for (std::size_t i = first; i < first + kDepreciationItemsPerPage; ++i)
      p.push_back(i < assets.size() ? DescriptionLine(assets[i], formName) : "");
    p.push_back(std::string(kWidth, '='));
    p.push_back("    Bus Use|    Cost   | Sec. 179 | Depr Basis| Prior Depr| 1993 Depr| Tax Pref");
    p.push_back(dashes);
    for (std::size_t i = first; i < first + kDepreciationItemsPerPage; ++i)
      p.push_back(i < assets.size() ? AmountLine(assets[i]) : "");
    pages.push_back(std::move(p));
  }
  return pages;
}

void PrintDepreciationStatement(PrinterChannel& channel, PageOutput& page, const std::vector<std::vector<std::string>>& pages) {
  for (const std::vector<std::string>& lines : pages) {
    for (const std::string& line : lines) {
      for (const char c : Trimmed(line)) channel.SendByte(static_cast<std::uint8_t>(c));
      page.EndLine();
    }
    page.ChangePaper();
  }
}

}  // namespace kelvra::print
