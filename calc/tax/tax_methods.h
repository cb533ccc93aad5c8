// Taxable income and the ways its tax is figured when the plain tax is not the answer: the
// Capital Gain Tax Worksheet, the tax of a child under 14 (Form 8615), the parents' election
// for a child's income (Form 8814), and the choice among them for the return's tax.
#pragma once

#include <optional>

#include "calc/amount.h"

namespace kelvra::calc {

// Taxable income: income after deductions less the exemptions, never below 0.
Amount TaxableIncome(Amount afterDeductions, Amount exemptions);

struct CapitalGainWorksheet {
  Amount taxableIncome;   // 1
  Amount netCapitalGain;  // 2: the smaller of the net long-term gain and the net gain, not below 0
  Amount investmentElection;  // 3: investment income elected on Form 4952
  Amount gainTaxedAt28;       // 4
  Amount ordinaryIncome;      // 5
  Amount bracketStart;        // 6
  Amount taxedAtRegular;      // 7: the larger of 5 and 6
  Amount taxedAtFlat;         // 8
  Amount regularTax;          // 9
  Amount flatTax;             // 10: 28% of 8
  Amount combinedTax;         // 11
  Amount plainTax;            // 12: the tax on all of 1
  Amount tax;                 // 13: the smaller of 11 and 12
};

// Whether the return takes the worksheet: taxable income above the start of the 28% bracket
// and both a net long-term gain and a net gain.
bool NeedsCapitalGainWorksheet(Amount taxableIncome, Amount longTermGain, Amount netGain, char filingStatus);

CapitalGainWorksheet ComputeCapitalGainWorksheet(Amount taxableIncome, Amount longTermGain, Amount netGain,
                                                 Amount investmentElection, char filingStatus,
                                                 char roundToDollars);

// Form 8814, one child: the part of the child's income the parents report and the tax on the
// rest. A child with $5,000 or more of interest and dividends cannot be elected.
struct ParentsElection {
  Amount dividends;         // 3: dividends less capital gain distributions, not below 0
  Amount childIncome;       // 4
  Amount firstExclusion;    // 5: $1,000
  Amount incomeReported;    // 6: to the parents' other income
  Amount secondExclusion;   // 7: $500
  Amount taxed;             // 8
  Amount tax;               // 9: 15% of 8, at most $75
};

ParentsElection ComputeParentsElection(Amount interest, Amount dividends, Amount capitalGainDistributions,
                                       std::optional<Amount> incomeReportedOverride, char roundToDollars);

// Form 8615: what it needs from the child's return and the parents', and the lines the
// preparer may have overridden.
struct ChildTaxFacts {
  Amount totalIncome = 0, wages = 0, businessIncome = 0, farmIncome = 0, earlyWithdrawalPenalty = 0;
  Amount taxableIncome = 0;           // the child's
  Amount parentsTaxableIncome = 0;    // entered
  Amount otherChildrenIncome = 0;     // entered: other children's net investment income
  Amount parentsTax = 0;              // entered
  char parentsStatus = '1';
  char childStatus = '1';
  Amount capitalGainWorksheetTax = 0; // the child's worksheet amount on a Form 1040, else 0
  std::optional<Amount> investmentIncome, allowance, tentativeTax, taxOnRest, taxAtChildsRate;  // 1, 2, 9, 15, 17
};

struct ChildTax {
  Amount investmentIncome;   // 1
  Amount allowance;          // 2: $1,200
  Amount netInvestmentIncome;  // 3
  Amount taxableIncome;      // 4
  Amount smaller;            // 5
  Amount parentsTaxableIncome, otherChildrenIncome;  // 6, 7
  Amount combinedIncome;     // 8
  Amount tentativeTax;       // 9: at the parents' rates
  Amount parentsTax;         // 10
  Amount tentativeChildTax;  // 11
  Amount allChildrenIncome;  // 12a
  std::int32_t share;        // 12b: in ten-thousandths, to two decimals
  Amount childShare;         // 13
  Amount rest;               // 14
  Amount taxOnRest;          // 15
  Amount sum;                // 16
  Amount taxAtChildsRate;    // 17
  bool worksheetUsed;        // 17 is the Capital Gain Tax Worksheet amount
  Amount tax;                // 18: the larger of 16 and 17
};

ChildTax ComputeChildTax(const ChildTaxFacts& facts, char roundToDollars);

// Line 38: the tax on line 37 unless Form 8615 or the Capital Gain Tax Worksheet gives one,
// with the box of the method used, and the Form 8814 tax added.
struct TaxMethodChoice {
  Amount amount;
  char box;      // 'a' Tax Table, 'b' Tax Rate Schedules, 'c' the worksheet, 'd' Form 8615
  Amount electionTax;  // from Form 8814
  Amount total;
};

TaxMethodChoice ChooseTaxMethod(Amount taxableIncome, Amount plainTax, Amount childTax, Amount worksheetTax,
                                Amount electionTax);

}  // namespace kelvra::calc
