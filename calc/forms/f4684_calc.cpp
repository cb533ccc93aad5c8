#include "calc/forms/f4684_calc.h"

#include <algorithm>
#include <array>

#include "calc/copy_runs.h"
#include "calc/copy_summary.h"
#include "calc/form_lines.h"
#include "calc/forms/f4797_calc.h"
#include "calc/main_lines.h"
#include "calc/rounding.h"
#include "forms/f1040_fields.h"
#include "forms/f4684_fields.h"

namespace kelvra::calc {

namespace f4684 = forms::f4684;
namespace f1040 = forms::f1040;

namespace {

// The lines of one item (one column of the form).
struct ItemLines {
  f4684::Field basis, reimbursed, gain, before, after, fall, smaller, loss;
};

constexpr std::array<ItemLines, 4> kItems = {{
    {f4684::L2_A, f4684::L3_A, f4684::L4_A, f4684::L5_A, f4684::L6_A, f4684::L7_A, f4684::L8_A, f4684::L9_A},
    {f4684::L2_B, f4684::L3_B, f4684::L4_B, f4684::L5_B, f4684::L6_B, f4684::L7_B, f4684::L8_B, f4684::L9_B},
    {f4684::L2_C, f4684::L3_C, f4684::L4_C, f4684::L5_C, f4684::L6_C, f4684::L7_C, f4684::L8_C, f4684::L9_C},
    {f4684::L2_D, f4684::L3_D, f4684::L4_D, f4684::L5_D, f4684::L6_D, f4684::L7_D, f4684::L8_D, f4684::L9_D},
}};

struct ItemTotals {
  Amount losses = 0;
  Amount floors = 0;
  Amount gains = 0;
};

ItemTotals ComputeItems(FormLines& lines) {
  ItemTotals totals;
  for (const ItemLines& item : kItems) {
    const Amount basis = lines.Value(item.basis);
    const Amount reimbursed = lines.Value(item.reimbursed);
    totals.gains += lines.Put(item.gain, std::max<Amount>(reimbursed - basis, 0));
    const Amount fall = lines.Put(item.fall, std::max<Amount>(lines.Value(item.before) - lines.Value(item.after), 0));
    const Amount smaller = lines.Put(item.smaller, std::min(basis, fall));
    const Amount loss = lines.Put(item.loss, std::max<Amount>(smaller - reimbursed, 0));
    totals.losses += loss;
    totals.floors += std::min(loss, kCasualtyFloor);
  }
  return totals;
}

// Section B: one property (one column of Part I) with its row of Part II.
struct PropertyLines {
  f4684::Field held, use, destroyed;
  f4684::Field basis, reimbursed, gain, before, after, fall, smaller, loss;
  f4684::Field shortBusiness, shortIncome, shortGain;  // its row of line 29
  f4684::Field longBusiness, longIncome, longGain;     // its row of line 34
};

constexpr std::array<PropertyLines, 4> kProperties = {{
    {f4684::HELD_LONG_A, f4684::USE_A, f4684::DESTROYED_A, f4684::L20_A, f4684::L21_A, f4684::L22_A, f4684::L23_A,
     f4684::L24_A, f4684::L25_A, f4684::L26_A, f4684::L27_A, f4684::L29_A_BI, f4684::L29_A_BII, f4684::L29_A_C,
     f4684::L34_A_BI, f4684::L34_A_BII, f4684::L34_A_C},
    {f4684::HELD_LONG_B, f4684::USE_B, f4684::DESTROYED_B, f4684::L20_B, f4684::L21_B, f4684::L22_B, f4684::L23_B,
     f4684::L24_B, f4684::L25_B, f4684::L26_B, f4684::L27_B, f4684::L29_B_BI, f4684::L29_B_BII, f4684::L29_B_C,
     f4684::L34_B_BI, f4684::L34_B_BII, f4684::L34_B_C},
    {f4684::HELD_LONG_C, f4684::USE_C, f4684::DESTROYED_C, f4684::L20_C, f4684::L21_C, f4684::L22_C, f4684::L23_C,
     f4684::L24_C, f4684::L25_C, f4684::L26_C, f4684::L27_C, f4684::L29_C_BI, f4684::L29_C_BII, f4684::L29_C_C,
     f4684::L34_C_BI, f4684::L34_C_BII, f4684::L34_C_C},
    {f4684::HELD_LONG_D, f4684::USE_D, f4684::DESTROYED_D, f4684::L20_D, f4684::L21_D, f4684::L22_D, f4684::L23_D,
     f4684::L24_D, f4684::L25_D, f4684::L26_D, f4684::L27_D, f4684::L29_D_BI, f4684::L29_D_BII, f4684::L29_D_C,
     f4684::L34_D_BI, f4684::L34_D_BII, f4684::L34_D_C},
}};

// The columns of Part II: losses of trade, business, rental or royalty property, losses of
// income-producing property, and gains.
struct SummaryColumns {
  Amount business = 0;
  Amount income = 0;
  Amount gains = 0;
};

// Part I for one property. A reimbursement above the basis is a gain and the loss lines stay
// empty; otherwise the loss is the smaller of the basis and the fall in value (the whole basis
// for property destroyed or stolen) less the reimbursement. Business property has no floor.
SummaryColumns ComputeProperty(FormLines& lines, const PropertyLines& p) {
  const Amount basis = lines.Value(p.basis);
  const Amount reimbursed = lines.Value(p.reimbursed);
  const Amount gain = lines.Put(p.gain, std::max<Amount>(reimbursed - basis, 0));
  const bool lossLines = gain == 0;
  const Amount fall =
      lines.Put(p.fall, lossLines ? std::max<Amount>(lines.Value(p.before) - lines.Value(p.after), 0) : 0);
  const bool whole = lines.Value(p.destroyed) == 'Y';
  const Amount smaller = lines.Put(p.smaller, lossLines ? (whole ? basis : std::min(basis, fall)) : 0);
  const Amount loss = lines.Put(p.loss, lossLines ? std::max<Amount>(smaller - reimbursed, 0) : 0);
  const bool incomeProducing = lines.Value(p.use) == 'I';
  return {incomeProducing ? 0 : loss, incomeProducing ? loss : 0, gain};
}

// Puts one property's row of Part II (the row of its holding period; the other row empty).
void PutSummaryRow(FormLines& lines, const PropertyLines& p, const SummaryColumns& c, bool longTerm) {
  lines.Put(p.shortBusiness, longTerm ? 0 : c.business);
  lines.Put(p.shortIncome, longTerm ? 0 : c.income);
  lines.Put(p.shortGain, longTerm ? 0 : c.gains);
  lines.Put(p.longBusiness, longTerm ? c.business : 0);
  lines.Put(p.longIncome, longTerm ? c.income : 0);
  lines.Put(p.longGain, longTerm ? c.gains : 0);
}

// What Section B gives the other forms.
struct BusinessResult {
  Amount ordinary = 0;    // Form 4797 line 14: lines 31 and 38a
  Amount section1231 = 0; // Form 4797 line 3: line 39
};

BusinessResult ComputeSectionB(core::System& sys, FormLines& lines) {
  SummaryColumns shortTerm;
  SummaryColumns longTerm;
  Amount losses = 0;
  for (const PropertyLines& p : kProperties) {
    const SummaryColumns c = ComputeProperty(lines, p);
    losses += c.business + c.income;
    const bool held = lines.Value(p.held) == 'Y';
    PutSummaryRow(lines, p, c, held);
    SummaryColumns& into = held ? longTerm : shortTerm;
    into.business += lines.Value(held ? p.longBusiness : p.shortBusiness);
    into.income += lines.Value(held ? p.longIncome : p.shortIncome);
    into.gains += lines.Value(held ? p.longGain : p.shortGain);
  }
  lines.Put(f4684::L28, losses);

  // Held one year or less: ordinary gains and losses.
  const Amount shortBusiness = lines.Put(f4684::L30_BI, shortTerm.business);
  lines.Put(f4684::L30_BII, shortTerm.income);
  const Amount shortGains = lines.Put(f4684::L30_C, shortTerm.gains);
  BusinessResult result;
  result.ordinary = lines.Put(f4684::L31, shortGains - shortBusiness);
  lines.Put(f4684::L32, lines.Value(f4684::L30_BII));

  // Held longer: the section 1231 netting of casualties, with the casualty gains of the
  // recapture part of Form 4797. Net gains are section 1231 gains; net losses stay ordinary.
  const Amount fromForm4797 = lines.Put(f4684::L33, CasualtyGainsOfRecaptureProperty(sys));
  const Amount longBusiness = lines.Put(f4684::L35_BI, longTerm.business);
  const Amount longIncome = lines.Put(f4684::L35_BII, longTerm.income);
  const Amount gains = lines.Put(f4684::L36, fromForm4797 + longTerm.gains);
  const Amount longLosses = lines.Put(f4684::L37, longBusiness + longIncome);
  const bool netLoss = longLosses > gains;
  result.ordinary += lines.Put(f4684::L38A, netLoss ? gains - longBusiness : 0);
  lines.Put(f4684::L38B, netLoss ? longIncome : 0);
  result.section1231 = lines.Put(f4684::L39, netLoss ? 0 : gains - longLosses);
  return result;
}

}  // namespace

Amount IncomeProducingCasualtyLoss(core::System& sys) {
  if (!HasCopy(sys, f4684::kFormType)) return 0;
  FormLines lines(sys, f4684::kFormType);
  return lines.Value(f4684::L32) + lines.Value(f4684::L38B);
}

void CalcForm4684(core::System& sys, int) {
  FormLines lines(sys, f4684::kFormType);
  MainLines main(sys);

  const ItemTotals items = ComputeItems(lines);
  lines.Put(f4684::L10, items.losses);
  const Amount floors = lines.Put(f4684::L11, items.floors);
  const Amount loss = lines.Put(f4684::L12, items.losses - floors);
  const Amount gains = lines.Put(f4684::L13, items.gains);
  const Amount losses = lines.Put(f4684::L14, loss);
  const Amount netGain = lines.Put(f4684::L15, std::max<Amount>(gains - losses, 0));
  const Amount netLoss = lines.Put(f4684::L16, std::max<Amount>(losses - gains, 0));
  const Amount incomeFloor = lines.Put(
      f4684::L17, netLoss > 0 ? ApplyRate(std::max<Amount>(main.Value(f1040::L32), 0), kCasualtyIncomeRate,
                                          sys.options.RoundToDollars)
                              : 0);
  const Amount deductible = lines.Put(f4684::L18, std::max<Amount>(netLoss - incomeFloor, 0));

  const BusinessResult business = ComputeSectionB(sys, lines);

  const bool shortTerm = lines.Value(f4684::TERM) == 'S';
  Publish(sys, kForm4684Summary, 1, f4684_summary::kScheduleA, deductible);
  Publish(sys, kForm4684Summary, 1, f4684_summary::kScheduleD, netGain);
  Publish(sys, kForm4684Summary, 1, f4684_summary::kForm4797Ordinary, business.ordinary);
  Publish(sys, kForm4684Summary, 1, f4684_summary::kForm4797Section1231, business.section1231);
  Publish(sys, kScheduleDInputs, 1, shortTerm ? schd_inputs::kForm4684Short : schd_inputs::kForm4684Long, netGain);
}

}  // namespace kelvra::calc
