#include "calc/forms/schb_calc.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "calc/attached_copies.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/detail_list_calc.h"
#include "calc/main_lines.h"
#include "forms/sch1_fields.h"
#include "forms/schb_fields.h"

namespace kelvra::calc {

namespace {

namespace f1040 = forms::f1040;

// The lines of one of the two schedules; kNoLine for a line Schedule 1 lacks.
struct ScheduleLines {
  std::uint8_t type;
  PayerRows interestRows;
  std::uint8_t interestAmount;
  PayerRows dividendRows;
  std::uint8_t dividendGross;
  std::uint8_t dividendCapitalGain;
  std::uint8_t dividendNontaxable;
  std::uint8_t interestList;
  std::uint8_t k1Interest;
  std::uint8_t sellerFinanced;
  std::uint8_t interestSubtotal;
  std::uint8_t nomineeInterest;
  std::uint8_t accruedInterest;
  std::uint8_t taxExempt;
  std::uint8_t oidAdjustment;
  std::uint8_t l2;
  std::uint8_t l3;
  std::uint8_t l4;
  std::uint8_t dividendList;
  std::uint8_t k1Dividends;
  std::uint8_t dividendSubtotal;
  std::uint8_t nomineeDividends;
  std::uint8_t l6;
  std::uint8_t l7;
  std::uint8_t l8;
  std::uint8_t l9;
  std::uint8_t l10;
};

constexpr ScheduleLines kScheduleB = [] {
  namespace b = forms::schb;
  return ScheduleLines{b::kFormType,         {b::rows::INT_AMOUNT, b::INT_OWNER_1, b::INT_EXEMPT_1},
                       b::INT_AMOUNT_1,      {b::rows::DIV_GROSS, b::DIV_OWNER_1, kNoLine},
                       b::DIV_GROSS_1,       b::DIV_CAPITAL_GAIN_1,
                       b::DIV_NONTAXABLE_1,  b::INT_LIST,
                       b::K1_INTEREST,       b::SELLER_FINANCED,
                       b::INT_SUBTOTAL,      b::NOMINEE_INTEREST,
                       b::ACCRUED_INTEREST,  b::TAX_EXEMPT,
                       b::OID_ADJUSTMENT,    b::L2,
                       b::L3,                b::L4,
                       b::DIV_LIST,          b::K1_DIVIDENDS,
                       b::DIV_SUBTOTAL,      b::NOMINEE_DIVIDENDS,
                       b::L6,                b::L7,
                       b::L8,                b::L9,
                       b::L10};
}();

constexpr ScheduleLines kSchedule1 = [] {
  namespace s = forms::sch1;
  return ScheduleLines{s::kFormType,         {s::rows::INT_AMOUNT, s::INT_OWNER_1, s::INT_EXEMPT_1},
                       s::INT_AMOUNT_1,      {s::rows::DIV_GROSS, s::DIV_OWNER_1, kNoLine},
                       s::DIV_GROSS_1,       kNoLine,
                       kNoLine,              s::INT_LIST,
                       s::K1_INTEREST,       kNoLine,
                       s::INT_SUBTOTAL,      s::NOMINEE_INTEREST,
                       s::ACCRUED_INTEREST,  s::TAX_EXEMPT,
                       s::OID_ADJUSTMENT,    s::L2,
                       s::L3,                s::L4,
                       s::DIV_LIST,          s::K1_DIVIDENDS,
                       s::DIV_SUBTOTAL,      s::NOMINEE_DIVIDENDS,
                       s::L6,                kNoLine,
                       kNoLine,              kNoLine,
                       kNoLine};
}();

// A line the form may lack: its value, or 0.
Amount ValueOf(FormLines& lines, std::uint8_t line) { return line == kNoLine ? 0 : lines.Value(line); }
// An amount the line subtracts, whichever sign the preparer types it with.
Amount Subtracted(FormLines& lines, std::uint8_t line) { return std::abs(ValueOf(lines, line)); }

// One slot summed over the copies of a list that hang from the schedule.
Amount FromLists(core::System& sys, const SummaryTable& table, std::uint8_t schedule, int slot) {
  std::array<Amount, 255> values{};
  for (int n = 1; n <= table.copies; ++n) values[static_cast<std::size_t>(n - 1)] = SummaryValue(sys, table, n, slot);
  return SumAttachedCopies(sys, table.formType, schedule, 1, std::span<const Amount>(values.data(), table.copies));
}

struct Interest {
  Amount taxable;
  Amount taxExempt;
};

Interest ComputeInterest(core::System& sys, const ScheduleLines& f) {
  const Amount listTaxable = FromLists(sys, kInterestListSummary, f.type, interest_summary::kTaxable);
  const Amount listExempt = FromLists(sys, kInterestListSummary, f.type, interest_summary::kTaxExempt);
  FormLines s(sys, f.type);
  const Amount own = SumPayerRows(s, f.interestRows, f.interestAmount);
  const Amount ownExempt = SumPayerRows(s, f.interestRows, f.interestAmount, RowFilter::kMarked);
  const Amount listed = s.Supply(f.interestList, listTaxable + listExempt);
  const Amount k1 = s.Put(f.k1Interest, Total(sys, totals::kK1Interest));
  const Amount subtotal = s.Put(f.interestSubtotal, own + ValueOf(s, f.sellerFinanced) + listed + k1);
  // Line 1 lists tax-exempt interest with the rest and takes it out again after the subtotal.
  const Amount exempt = s.Put(f.taxExempt, ownExempt + listExempt);
  const Amount l2 = s.Put(f.l2, subtotal - Subtracted(s, f.nomineeInterest) - Subtracted(s, f.accruedInterest) -
                                    exempt - Subtracted(s, f.oidAdjustment));
  const Amount l4 = s.Put(f.l4, std::max<Amount>(0, l2 - s.Value(f.l3)));
  return {l4, exempt};
}

struct Dividends {
  Amount taxable;
  Amount gross;
  Amount capitalGain;
  Amount nontaxable;
};

Dividends ComputeDividends(core::System& sys, const ScheduleLines& f) {
  const Amount listGross = FromLists(sys, kDividendListSummary, f.type, dividend_summary::kGross);
  const Amount listGain = FromLists(sys, kDividendListSummary, f.type, dividend_summary::kCapitalGainDistributions);
  const Amount listNontaxable = FromLists(sys, kDividendListSummary, f.type, dividend_summary::kNontaxable);
  const bool separatesDistributions = f.l7 != kNoLine;
  FormLines s(sys, f.type);
  const Amount own = SumPayerRows(s, f.dividendRows, f.dividendGross);
  // Schedule 1 has no line for nontaxable distributions: it lists the lists' dividends
  // without them.
  const Amount listed = s.Supply(f.dividendList, separatesDistributions ? listGross : listGross - listNontaxable);
  const Amount k1 = s.Put(f.k1Dividends, Total(sys, totals::kK1Dividends));
  const Amount subtotal = s.Put(f.dividendSubtotal, own + listed + k1);
  const Amount l6 = s.Put(f.l6, subtotal - Subtracted(s, f.nomineeDividends));
  if (!separatesDistributions) return {l6, l6, 0, 0};

  const Amount gain = s.Put(f.l7, SumPayerRows(s, f.dividendRows, f.dividendCapitalGain) + listGain);
  const Amount nontaxable = s.Put(f.l8, SumPayerRows(s, f.dividendRows, f.dividendNontaxable) + listNontaxable);
  const Amount l9 = s.Put(f.l9, gain + nontaxable);
  const Amount l10 = s.Put(f.l10, std::max<Amount>(0, l6 - l9));
  return {l10, l6, gain, nontaxable};
}

void ComputeSchedule(core::System& sys, const ScheduleLines& f) {
  const Interest interest = ComputeInterest(sys, f);
  const Dividends dividends = ComputeDividends(sys, f);
  MainLines main(sys);
  main.Supply(f1040::L8A, interest.taxable);
  main.Put(f1040::L8B_LISTED, interest.taxExempt);
  main.Supply(f1040::L9, dividends.taxable);
  SetTotal(sys, totals::kInterestTaxable, interest.taxable);
  SetTotal(sys, totals::kInterestTaxExempt, interest.taxExempt);
  SetTotal(sys, totals::kDividendsGross, dividends.gross);
  SetTotal(sys, totals::kCapitalGainDistributions, dividends.capitalGain);
  SetTotal(sys, totals::kNontaxableDistributions, dividends.nontaxable);
}

}  // namespace

void CalcScheduleB(core::System& sys, int) { ComputeSchedule(sys, kScheduleB); }
void CalcSchedule1(core::System& sys, int) { ComputeSchedule(sys, kSchedule1); }

}  // namespace kelvra::calc
