#include "calc/tax/tax_methods.h"

#include <algorithm>

#include "calc/rounding.h"
#include "calc/tax/tax_on_income.h"

namespace kelvra::calc {

namespace {

constexpr std::int32_t kFlatRate = 2800;         // 28% on the net capital gain
constexpr Amount kElectionLimit = 500'000;       // $5,000
constexpr Amount kElectionExclusion = 100'000;   // $1,000
constexpr Amount kElectionTaxFree = 50'000;      // $500
constexpr std::int32_t kElectionRate = 1500;     // 15%
constexpr Amount kElectionMaxTax = 7'500;        // $75
constexpr Amount kChildAllowance = 120'000;      // $1,200

Amount NotBelowZero(Amount a) { return std::max<Amount>(0, a); }

}  // namespace

Amount TaxableIncome(Amount afterDeductions, Amount exemptions) { return NotBelowZero(afterDeductions - exemptions); }

bool NeedsCapitalGainWorksheet(Amount taxableIncome, Amount longTermGain, Amount netGain, char filingStatus) {
  return taxableIncome > BracketStart('L', kTaxTable, filingStatus) && longTermGain > 0 && netGain > 0;
}

CapitalGainWorksheet ComputeCapitalGainWorksheet(Amount taxableIncome, Amount longTermGain, Amount netGain,
                                                 Amount investmentElection, char filingStatus,
                                                 char roundToDollars) {
  CapitalGainWorksheet w{};
  w.taxableIncome = taxableIncome;
  w.netCapitalGain = NotBelowZero(std::min(longTermGain, netGain));
  w.investmentElection = investmentElection;
  w.gainTaxedAt28 = NotBelowZero(w.netCapitalGain - investmentElection);
  w.ordinaryIncome = NotBelowZero(taxableIncome - w.gainTaxedAt28);
  w.bracketStart = BracketStart('L', kTaxTable, filingStatus);
  w.taxedAtRegular = std::max(w.ordinaryIncome, w.bracketStart);
  w.taxedAtFlat = NotBelowZero(taxableIncome - w.taxedAtRegular);
  w.regularTax = TaxOnIncome(w.taxedAtRegular, kTaxTable, filingStatus, roundToDollars);
  w.flatTax = ApplyRate(w.taxedAtFlat, kFlatRate, roundToDollars);
  w.combinedTax = w.regularTax + w.flatTax;
  w.plainTax = TaxOnIncome(taxableIncome, kTaxTable, filingStatus, roundToDollars);
  w.tax = std::min(w.combinedTax, w.plainTax);
  return w;
}

ParentsElection ComputeParentsElection(Amount interest, Amount dividends, Amount capitalGainDistributions,
                                       std::optional<Amount> incomeReportedOverride, char roundToDollars) {
  ParentsElection e{};
  e.dividends = NotBelowZero(dividends - capitalGainDistributions);
  e.childIncome = interest + e.dividends;
  e.firstExclusion = kElectionExclusion;
  e.secondExclusion = kElectionTaxFree;
  if (e.childIncome >= kElectionLimit) {
    e.incomeReported = incomeReportedOverride.value_or(0);
    return e;
  }
  e.incomeReported = incomeReportedOverride.value_or(NotBelowZero(e.childIncome - kElectionExclusion));
  e.taxed = NotBelowZero(e.childIncome - kElectionTaxFree);
  e.tax = e.taxed < kElectionTaxFree ? ApplyRate(e.taxed, kElectionRate, roundToDollars) : kElectionMaxTax;
  return e;
}

ChildTax ComputeChildTax(const ChildTaxFacts& f, char roundToDollars) {
  ChildTax t{};
  t.investmentIncome = f.investmentIncome.value_or(NotBelowZero(
      f.totalIncome - f.wages - f.businessIncome - f.farmIncome - f.earlyWithdrawalPenalty));
  t.allowance = f.allowance.value_or(kChildAllowance);
  t.netInvestmentIncome = NotBelowZero(t.investmentIncome - t.allowance);
  if (t.netInvestmentIncome == 0) return t;

  t.taxableIncome = f.taxableIncome;
  t.smaller = std::min(t.netInvestmentIncome, t.taxableIncome);
  t.parentsTaxableIncome = f.parentsTaxableIncome;
  t.otherChildrenIncome = f.otherChildrenIncome;
  t.combinedIncome = t.smaller + t.parentsTaxableIncome + t.otherChildrenIncome;
  t.tentativeTax = f.tentativeTax.value_or(TaxOnIncome(t.combinedIncome, kTaxTable, f.parentsStatus, roundToDollars));
  t.parentsTax = f.parentsTax;
  t.tentativeChildTax = NotBelowZero(t.tentativeTax - t.parentsTax);

  const bool otherChildren = t.otherChildrenIncome != 0;
  t.allChildrenIncome = otherChildren ? t.smaller + t.otherChildrenIncome : 0;
  t.share = (RatioBP(t.smaller, t.allChildrenIncome) + 50) / 100 * 100;
  t.childShare = otherChildren ? ApplyRate(t.tentativeChildTax, t.share, roundToDollars) : t.tentativeChildTax;

  t.rest = t.taxableIncome - t.smaller;
  t.taxOnRest = f.taxOnRest.value_or(TaxOnIncome(t.rest, kTaxTable, f.childStatus, roundToDollars));
  t.sum = t.childShare + t.taxOnRest;

  t.worksheetUsed = f.capitalGainWorksheetTax > 0;
  t.taxAtChildsRate = f.taxAtChildsRate.value_or(
      t.worksheetUsed ? f.capitalGainWorksheetTax : TaxOnIncome(t.taxableIncome, kTaxTable, f.childStatus, roundToDollars));
  t.tax = std::max(t.sum, t.taxAtChildsRate);
  return t;
}

TaxMethodChoice ChooseTaxMethod(Amount taxableIncome, Amount plainTax, Amount childTax, Amount worksheetTax,
                                Amount electionTax) {
  TaxMethodChoice c{};
  if (childTax > 0) {
    c.amount = childTax;
    c.box = 'd';
  } else if (worksheetTax > 0) {
    c.amount = worksheetTax;
    c.box = 'c';
  } else {
    c.amount = plainTax;
    c.box = taxableIncome < kTaxTableLimit ? 'a' : 'b';
  }
  c.electionTax = electionTax;
  c.total = c.amount + electionTax;
  return c;
}

}  // namespace kelvra::calc
