// The 1993 alternative minimum tax, figured on a work area of Form 6251's lines: the same
// computation serves a return that holds the form (its lines are loaded into the work area,
// what the preparer overrode or entered stays, and the results are written back) and a return
// without one (the test run that decides whether the form is needed). No line of the return is
// read here: the facts come in figured, so the rules can be tested on their own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "calc/amount.h"
#include "forms/f6251_fields.h"

namespace kelvra::calc {

// One value per line of Form 6251, and whether the line stands as it is (its state byte is
// not 0: overridden, or an entry the calculation does not make).
struct MinimumTaxWork {
  std::array<Amount, forms::f6251::kFieldCount> value{};
  std::array<bool, forms::f6251::kFieldCount> locked{};

  Amount Get(forms::f6251::Field line) const { return value[line]; }
  // A computed line, written unless it stands; what it holds after.
  Amount Put(forms::f6251::Field line, Amount v) {
    if (!locked[line]) value[line] = v;
    return value[line];
  }
};

// What the computation takes from the rest of the return.
struct MinimumTaxFacts {
  char filingStatus = '1';
  bool itemized = false;            // Schedule A is used (the box of Form 1040 line 34)
  Amount standardDeduction = 0;     // Form 1040 line 34
  Amount adjustedGrossIncome = 0;   // Form 1040 line 32
  Amount medicalExpenses = 0;       // Schedule A line 1, after the health insurance credit
  Amount medicalDeduction = 0;      // Schedule A line 4
  Amount taxes = 0;                 // Schedule A line 8
  Amount mortgageInterest = 0;      // Schedule A: the interest the minimum tax does not allow
  Amount miscellaneous = 0;         // Schedule A line 24
  Amount taxRefund = 0;             // Form 1040 line 10
  Amount depreciation = 0;          // property placed in service after 1986, with the K-1 adjustments
  Amount olderDepreciation = 0;     // the preference of property placed in service before 1987
  Amount k1AdjustedGain = 0;
  Amount beneficiaries = 0;         // K-1 minimum-tax items of estates and trusts
  Amount k1OtherItems = 0;          // K-1 depletion and other items of partnerships and S corporations
  Amount incomeAfterDeductions = 0; // Form 1040 line 35
  Amount netOperatingLoss = 0;      // the other-income statement's, as a positive amount
  Amount itemizedLimitation = 0;    // the itemized deductions worksheet's reduction (its line 9)
  std::optional<Amount> foreignTaxCredit;  // the minimum tax foreign tax credit of the Forms 1116; none: as entered
  Amount regularTax = 0;            // Form 1040 line 38, and line 39 when it holds Form 4970's tax
  Amount regularForeignTaxCredit = 0;  // Form 1040 line 43
};

struct MinimumTaxResult {
  Amount beforeForeignCredit = 0;  // line 25
  Amount tentative = 0;            // line 27, which limits the credits
  Amount tax = 0;                  // line 29, Form 1040 line 48
};

// Married filing separately: above $165,000 of alternative minimum taxable income, 25% of the
// excess, at most $22,500, is added to it.
Amount SeparateReturnAddition(char filingStatus, Amount income, char roundToDollars);
// The exemption of the filing status, less 25% of the income above its threshold.
Amount MinimumTaxExemption(char filingStatus, Amount income, char roundToDollars);
// 26% of the amount after the exemption up to $175,000 ($87,500 married filing separately),
// 28% of the rest.
Amount TentativeMinimumTaxOn(char filingStatus, Amount amount, char roundToDollars);

// Figures every computed line of the work area from the facts and the lines that stand.
MinimumTaxResult FigureMinimumTax(const MinimumTaxFacts& facts, MinimumTaxWork& work, char roundToDollars);

}  // namespace kelvra::calc
