#include "calc/forms/detail_list_calc.h"

#include <array>

#include "forms/divlist_fields.h"
#include "forms/intlist_fields.h"

namespace kelvra::calc {

namespace {

bool IsMarked(Amount mark) { return mark != 0 && mark != ' '; }

}  // namespace

Amount SumPayerRows(FormLines& lines, const PayerRows& rows, std::uint8_t amountColumn, RowFilter filter,
                    bool spouseOnly) {
  Amount sum = 0;
  for (int row = 0; row < rows.count; ++row) {
    if (spouseOnly && lines.RowValue(rows.owner, row) != '2') continue;
    if (filter != RowFilter::kAll && rows.mark != kNoLine) {
      const bool marked = IsMarked(lines.RowValue(rows.mark, row));
      if (marked != (filter == RowFilter::kMarked)) continue;
    } else if (filter == RowFilter::kMarked) {
      continue;
    }
    sum += lines.RowValue(amountColumn, row);
  }
  return sum;
}

void ComputeDetailList(core::System& sys, const SummaryTable& table, int copy, const PayerRows& rows,
                       std::span<const ListFigure> figures) {
  FormLines list(sys, table.formType);
  for (const ListFigure& figure : figures) {
    Amount sum = SumPayerRows(list, rows, figure.column, figure.filter, figure.spouseOnly);
    if (figure.line != kNoLine) sum = list.Put(figure.line, sum);
    Publish(sys, table, copy, figure.slot, sum);
  }
}

void CalcInterestList(core::System& sys, int copy) {
  namespace l = forms::intlist;
  static constexpr PayerRows kRows{l::rows::AMOUNT, l::OWNER_1, l::TAX_EXEMPT_1};
  static constexpr std::array<ListFigure, 3> kFigures{{
      {l::AMOUNT_1, RowFilter::kUnmarked, false, l::TOTAL_TAXABLE, interest_summary::kTaxable},
      {l::AMOUNT_1, RowFilter::kMarked, false, l::TOTAL_TAX_EXEMPT, interest_summary::kTaxExempt},
      {l::AMOUNT_1, RowFilter::kUnmarked, true, kNoLine, interest_summary::kSpouseTaxable},
  }};
  ComputeDetailList(sys, kInterestListSummary, copy, kRows, kFigures);
}

void CalcDividendList(core::System& sys, int copy) {
  namespace l = forms::divlist;
  static constexpr PayerRows kRows{l::rows::GROSS, l::OWNER_1, kNoLine};
  static constexpr std::array<ListFigure, 5> kFigures{{
      {l::GROSS_1, RowFilter::kAll, false, l::TOTAL_GROSS, dividend_summary::kGross},
      {l::CAPITAL_GAIN_1, RowFilter::kAll, false, l::TOTAL_CAPITAL_GAIN, dividend_summary::kCapitalGainDistributions},
      {l::NONTAXABLE_1, RowFilter::kAll, false, l::TOTAL_NONTAXABLE, dividend_summary::kNontaxable},
      {l::GROSS_1, RowFilter::kAll, true, kNoLine, dividend_summary::kSpouseGross},
      {l::CAPITAL_GAIN_1, RowFilter::kAll, true, kNoLine, dividend_summary::kSpouseCapitalGainDistributions},
  }};
  ComputeDetailList(sys, kDividendListSummary, copy, kRows, kFigures);
}

}  // namespace kelvra::calc
