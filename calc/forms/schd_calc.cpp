#include "calc/forms/schd_calc.h"

#include <array>
#include <cstdlib>

#include "calc/attached_copies.h"
#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/main_lines.h"
#include "calc/tax/tax_on_income.h"
#include "core/form_access.h"
#include "forms/form_types.h"
#include "forms/schd_fields.h"
#include "forms/schdlt_fields.h"
#include "forms/schdst_fields.h"

namespace kelvra::calc {

namespace D = forms::schd;

namespace {

// The sale columns of a table of rows, by the fields of its first row.
struct SaleRows {
  int count;
  std::uint8_t price, cost, loss, gain;
};

// The sums of a table of sales, each row's loss and gain computed on the way.
struct SaleTotals {
  Amount price = 0, cost = 0, loss = 0, gain = 0;
};

SaleTotals SettleSales(FormLines& lines, const SaleRows& rows) {
  SaleTotals t;
  // A sale row is seven fields (description, two dates, four amounts), so row r's field is
  // the first row's field plus 7r.
  constexpr int kFieldsPerSale = 7;
  const auto at = [](std::uint8_t column, int row) { return static_cast<std::uint8_t>(column + row * kFieldsPerSale); };
  for (int r = 0; r < rows.count; ++r) {
    const Amount price = lines.Value(at(rows.price, r));
    const Amount cost = lines.Value(at(rows.cost, r));
    const SaleResult result = SaleOutcome(price, cost);
    t.price += price;
    t.cost += cost;
    t.loss += lines.Put(at(rows.loss, r), result.loss);
    t.gain += lines.Put(at(rows.gain, r), result.gain);
  }
  return t;
}

void ComputeSaleList(core::System& sys, const SummaryTable& table, int copy, const SaleRows& rows) {
  FormLines list(sys, table.formType);
  const SaleTotals t = SettleSales(list, rows);
  Publish(sys, table, copy, 0, t.price);
  Publish(sys, table, copy, 1, t.cost);
  Publish(sys, table, copy, 2, t.loss);
  Publish(sys, table, copy, 3, t.gain);
}

// The totals every copy of a detail list published.
SaleTotals ListTotals(const core::System& sys, const SummaryTable& table) {
  SaleTotals t;
  const int copies = PublishedCopies(sys, table);
  for (int n = 1; n <= copies; ++n) {
    t.price += SummaryValue(sys, table, n, 0);
    t.cost += SummaryValue(sys, table, n, 1);
    t.loss += SummaryValue(sys, table, n, 2);
    t.gain += SummaryValue(sys, table, n, 3);
  }
  return t;
}

Amount Input(const core::System& sys, int slot) { return SummaryValue(sys, kScheduleDInputs, 1, slot); }

// An item typed into a column counts as its amount there, whatever its sign.
Amount Entered(FormLines& d, std::uint8_t field) { return std::abs(d.Value(field)); }

bool HasK1Records(const core::System& sys) {
  return HasCopy(sys, forms::type::K1) || HasCopy(sys, forms::type::SCHE2W);
}

// One part of the schedule (short-term or long-term), by its lines.
struct PartLines {
  SaleRows rows;
  const SummaryTable* list;
  std::uint8_t listPrice, listLoss, listGain, totalPrice;
  std::uint8_t otherLoss, otherGain;
  std::uint8_t k1Loss, k1Gain;
  std::uint8_t carryK1, carryEntered, carryTotal;
  std::uint8_t columnLoss, columnGain, net;
  int k1LossTotal, k1GainTotal;
};

// The detail lists, the own rows, the K-1 items and the carryover, netted with the other
// forms' loss and gain.
Amount NetPart(core::System& sys, FormLines& d, const PartLines& p, Amount otherLoss, Amount otherGain,
               Amount distributions, bool signedCarryover) {
  const SaleTotals list = ListTotals(sys, *p.list);
  // The lists hang from the sales price line, which they supply.
  d.Supply(p.listPrice, list.price);
  d.Put(p.listLoss, list.loss);
  d.Put(p.listGain, list.gain);
  const SaleTotals own = SettleSales(d, p.rows);
  d.Put(p.totalPrice, d.Value(p.listPrice) + own.price);
  const Amount lossItems = d.Put(p.otherLoss, otherLoss);
  const Amount gainItems = d.Put(p.otherGain, otherGain);
  if (HasK1Records(sys)) {
    d.Put(p.k1Loss, Total(sys, p.k1LossTotal));
    d.Put(p.k1Gain, Total(sys, p.k1GainTotal));
    // No K-1 amount feeds a carryover yet; the item stands at 0 with K-1 records.
    d.Put(p.carryK1, 0);
  }
  const Amount entered = signedCarryover ? d.Value(p.carryEntered) : Entered(d, p.carryEntered);
  const Amount carryover = d.Put(p.carryTotal, d.Value(p.carryK1) + entered);
  const Amount loss = d.Put(p.columnLoss, d.Value(p.listLoss) + own.loss + lossItems + carryover + d.Value(p.k1Loss));
  const Amount gain = d.Put(p.columnGain, d.Value(p.listGain) + own.gain + gainItems + d.Value(p.k1Gain) + distributions);
  return d.Put(p.net, gain - loss);
}

constexpr PartLines kShortTerm{
    {3, D::ST_PRICE_1, D::ST_COST_1, D::ST_LOSS_1, D::ST_GAIN_1},
    &kShortSaleListSummary,
    D::L2_PRICE, D::L2_LOSS, D::L2_GAIN, D::L3,
    D::L4_LOSS, D::L4_GAIN,
    D::L5_LOSS, D::L5_GAIN,
    D::L6_K1, D::L6_ENTERED, D::L6,
    D::L7_LOSS, D::L7_GAIN, D::L8,
    totals::kK1ShortLoss, totals::kK1ShortGain};

constexpr PartLines kLongTerm{
    {3, D::LT_PRICE_1, D::LT_COST_1, D::LT_LOSS_1, D::LT_GAIN_1},
    &kLongSaleListSummary,
    D::L10_PRICE, D::L10_LOSS, D::L10_GAIN, D::L11,
    D::L12_LOSS, D::L12_GAIN,
    D::L13_LOSS, D::L13_GAIN,
    D::L15_K1, D::L15_ENTERED, D::L15,
    D::L16_LOSS, D::L16_GAIN, D::L17,
    totals::kK1LongLoss, totals::kK1LongGain};

// An amount that is a gain or a loss goes to the column of its sign.
struct Columns {
  Amount loss = 0, gain = 0;
  void Add(Amount signedAmount) {
    if (signedAmount < 0) loss -= signedAmount; else gain += signedAmount;
  }
};

Amount NetShortTerm(core::System& sys, FormLines& d) {
  Columns other;
  other.gain += std::abs(d.Put(D::L4_F2119, Input(sys, schd_inputs::kForm2119ShortGain)));
  other.gain += std::abs(d.Put(D::L4_F6252, Input(sys, schd_inputs::kForm6252ShortGain)));
  // Form 4684's short-term result joins the items typed for that form.
  other.loss += Entered(d, D::L4_LOSS_A) + Entered(d, D::L4_LOSS_B);
  other.gain += Entered(d, D::L4_GAIN_A) + Entered(d, D::L4_GAIN_B);
  other.Add(Input(sys, schd_inputs::kForm4684Short));
  return NetPart(sys, d, kShortTerm, other.loss, other.gain, 0, false);
}

Amount NetLongTerm(core::System& sys, FormLines& d) {
  Columns other;
  other.gain += std::abs(d.Put(D::L12_F4797, Input(sys, schd_inputs::kForm4797Gain)));
  other.gain += std::abs(d.Put(D::L12_F2119, Input(sys, schd_inputs::kForm2119LongGain)));
  other.gain += std::abs(d.Put(D::L12_F6252, Input(sys, schd_inputs::kForm6252LongGain)));
  // A casualty result may be a loss: it counts in the loss column, not as a gain.
  other.Add(d.Put(D::L12_F4684, Input(sys, schd_inputs::kForm4684Long)));
  other.loss += Entered(d, D::L12_LOSS_A) + Entered(d, D::L12_LOSS_B);
  other.gain += Entered(d, D::L12_GAIN_A);
  Amount distributions = d.Value(D::L14);
  if (HasCopy(sys, forms::type::SCHB)) distributions = d.Put(D::L14, Total(sys, totals::kCapitalGainDistributions));
  return NetPart(sys, d, kLongTerm, other.loss, other.gain, distributions, true);
}

// The carryover worksheet: run when the loss is more than the loss allowed or taxable income
// is 0; a worksheet the figures no longer call for stays, with no carryover.
void SettleCarryoverWorksheet(core::System& sys, FormLines& d, Amount combined, Amount allowed) {
  Amount shortCarry = 0;
  Amount longCarry = 0;
  if (combined < 0 && (-combined > allowed || MainLines(sys).Value(forms::f1040::L37) == 0)) {
    if (!HasCopy(sys, forms::type::CAPLOSS)) AddFormCopy(sys, forms::type::CAPLOSS);
    ComputeEachCopy(sys, forms::type::CAPLOSS);
    shortCarry = SummaryValue(sys, kCapitalLossSummary, 1, caploss_summary::kShortTermCarryover);
    longCarry = SummaryValue(sys, kCapitalLossSummary, 1, caploss_summary::kLongTermCarryover);
  }
  d.Supply(D::ST_CARRYOVER, shortCarry);
  d.Supply(D::LT_CARRYOVER, longCarry);
}

// The Capital Gain Tax Worksheet: wanted while taxable income passes the start of the 31%
// bracket and the schedule shows both a net long-term gain and a combined gain.
void SettleCapitalGainWorksheet(core::System& sys, FormLines& d, Amount netLong, Amount combined) {
  MainLines main(sys);
  const char status = main.Char(forms::f1040::FILING_STATUS);
  const bool wanted =
      main.Value(forms::f1040::L37) > BracketStart('H', kTaxTable, status) && netLong > 0 && combined > 0;
  if (wanted && !HasCopy(sys, forms::type::SCHDTAX)) AddFormCopy(sys, forms::type::SCHDTAX);
  if (!wanted && HasCopy(sys, forms::type::SCHDTAX)) {
    // The copy being edited stays; it is then computed like any other.
    if (RemoveAddedCopy(sys, core::FindCopy(sys, forms::type::SCHDTAX, 1))) {
      ClearSummaryTable(sys, kCapitalGainTaxSummary);
      main.Put(forms::f1040::L38_CGTW, 0);
    }
  }
  if (HasCopy(sys, forms::type::SCHDTAX)) {
    ComputeEachCopy(sys, forms::type::SCHDTAX);
    d.Supply(D::CGTW_TAX, SummaryValue(sys, kCapitalGainTaxSummary, 1, schdtax_summary::kTax));
  } else {
    main.Put(forms::f1040::L38_CGTW, 0);
    d.Put(D::CGTW_TAX, 0);
  }
}

}  // namespace

Amount AllowedCapitalLoss(Amount combined, char filingStatus) {
  if (combined >= 0) return 0;
  const Amount limit = filingStatus == '3' ? kCapitalLossLimitSeparate : kCapitalLossLimit;
  return std::min<Amount>(-combined, limit);
}

void CalcShortSaleList(core::System& sys, int copy) {
  namespace l = forms::schdst;
  ComputeSaleList(sys, kShortSaleListSummary, copy, {l::rows::PRICE, l::PRICE_1, l::COST_1, l::LOSS_1, l::GAIN_1});
}

void CalcLongSaleList(core::System& sys, int copy) {
  namespace l = forms::schdlt;
  ComputeSaleList(sys, kLongSaleListSummary, copy, {l::rows::PRICE, l::PRICE_1, l::COST_1, l::LOSS_1, l::GAIN_1});
}

void CalcScheduleD(core::System& sys, int) {
  FormLines d(sys, D::kFormType);
  MainLines main(sys);
  const Amount netShort = NetShortTerm(sys, d);
  const Amount netLong = NetLongTerm(sys, d);
  const Amount combined = d.Put(D::L18, netShort + netLong);
  const Amount allowed = d.Put(D::L19, AllowedCapitalLoss(combined, main.Char(forms::f1040::FILING_STATUS)));
  main.Supply(forms::f1040::L13, combined >= 0 ? combined : -allowed);
  Publish(sys, kScheduleDSummary, 1, schd_summary::kNetShortTerm, netShort);
  Publish(sys, kScheduleDSummary, 1, schd_summary::kNetLongTerm, netLong);
  Publish(sys, kScheduleDSummary, 1, schd_summary::kCombined, combined);
  Publish(sys, kScheduleDSummary, 1, schd_summary::kAllowedLoss, allowed);
  SettleScheduleDWorksheets(sys);
}

void SettleScheduleDWorksheets(core::System& sys) {
  if (!HasCopy(sys, D::kFormType)) {
    // Without the schedule no worksheet figures line 38: one left alone goes (unless it is
    // being edited), and the tax a deleted one gave goes with it.
    if (HasCopy(sys, forms::type::SCHDTAX)) RemoveAddedCopy(sys, core::FindCopy(sys, forms::type::SCHDTAX, 1));
    if (!HasCopy(sys, forms::type::SCHDTAX)) {
      ClearSummaryTable(sys, kCapitalGainTaxSummary);
      MainLines(sys).Put(forms::f1040::L38_CGTW, 0);
    }
    return;
  }
  const Amount netShort = SummaryValue(sys, kScheduleDSummary, 1, schd_summary::kNetShortTerm);
  const Amount netLong = SummaryValue(sys, kScheduleDSummary, 1, schd_summary::kNetLongTerm);
  const Amount combined = SummaryValue(sys, kScheduleDSummary, 1, schd_summary::kCombined);
  const Amount allowed = SummaryValue(sys, kScheduleDSummary, 1, schd_summary::kAllowedLoss);
  MakeCopyLive(sys, D::kFormType, 1);
  FormLines d(sys, D::kFormType);
  SettleCarryoverWorksheet(sys, d, combined, allowed);
  SettleCapitalGainWorksheet(sys, d, netLong, combined);
  MakeCopyLive(sys, D::kFormType, 1);
  Publish(sys, kScheduleDSummary, 1, schd_summary::kCombinedAgain, combined);
  Publish(sys, kScheduleDSummary, 1, schd_summary::kShortTermWithCarryover, netShort + d.Value(D::ST_CARRYOVER));
  Publish(sys, kScheduleDSummary, 1, schd_summary::kLongTermWithCarryover, netLong + d.Value(D::LT_CARRYOVER));
}

}  // namespace kelvra::calc
