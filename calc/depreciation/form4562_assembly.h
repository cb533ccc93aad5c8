// Form 4562 put together from its assets: each asset depreciated, placed on the row of its
// line (section 179 property, 1993 property by recovery class, listed property by business
// use), a line's overflow summed into its first row as "See Stmt", older property on the lines
// for earlier years, and the section 179 deduction limited by the dollar limit, the $200,000
// threshold and the business income, with its carryover. Pure: entries and assets in, lines out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/amount.h"
#include "calc/depreciation/asset_record.h"

namespace kelvra::calc {

// The rows of the form, by the line they belong to.
namespace f4562_rows {
constexpr int kSection179 = 0;        // line 6, two rows
constexpr int kGeneral = 2;           // line 14a-f: row kGeneral + class - 1
constexpr int kResidential = 8;       // line 14g, two rows
constexpr int kNonresidential = 10;   // line 14h, two rows (31.5 and 39 years)
constexpr int kAdsClassLife = 12;     // line 15a
constexpr int kAds12Year = 13;        // line 15b
constexpr int kAds40Year = 14;        // line 15c
constexpr int kListedOver50 = 15;     // line 22, three rows
constexpr int kListedHalfOrLess = 18; // line 23, three rows
constexpr int kCount = 21;
}  // namespace f4562_rows

struct Form4562Row {
  bool taken = false;
  std::string description;   // "See Stmt" when the line's assets did not fit its rows
  std::string inService;
  std::string method;
  std::string recoveryPeriod;
  std::string convention;
  Amount cost = 0;
  Amount basis = 0;
  std::int32_t businessUse = 0;
  Amount depreciation = 0;
  Amount section179 = 0;
};

// What the preparer enters on the form itself; an override of 0 leaves the figure computed.
struct Form4562Entries {
  Amount maximumOverride = 0;         // line 1
  Amount dollarLimitOverride = 0;     // line 5
  Amount carryoverFrom1992 = 0;       // line 10
  Amount businessIncomeLimit = -1;    // line 11; below 0 when not entered (line 5 then bounds it)
};

struct Form4562Lines {
  Amount maximum = 0;            // 1
  Amount section179Cost = 0;     // 2
  Amount threshold = 0;          // 3
  Amount reduction = 0;          // 4
  Amount dollarLimit = 0;        // 5
  Amount listedElected = 0;      // 7
  Amount totalElected = 0;       // 8
  Amount tentative = 0;          // 9
  Amount carryoverFrom1992 = 0;  // 10
  Amount incomeLimit = 0;        // 11
  Amount section179 = 0;         // 12
  Amount carryoverTo1994 = 0;    // 13
  Amount earlierMacrs = 0;       // 16: MACRS property of earlier years
  Amount acrsAndOther = 0;       // 18: ACRS and the older methods
  Amount listed = 0;             // 19 (the listed rows' depreciation, line 24)
  Amount listedSection179 = 0;   // line 25
  Amount total = 0;              // 20
  Amount minimumTaxAdjustment = 0;  // the assets' adjustments, for Form 6251
  Amount minimumTaxPreference = 0;  // the part of them from assets placed in service before 1987
  std::array<Form4562Row, f4562_rows::kCount> rows{};
};

// Depreciates every asset in place and assembles the form.
Form4562Lines AssembleForm4562(const Form4562Entries& entries, std::vector<AssetRecord>& assets,
                               char roundToDollars);

// The first row (f4562_rows) of the line a depreciated asset takes, or none for property of
// earlier years; section 179 property takes a section 179 row besides.
std::optional<int> Form4562LineOf(const AssetRecord& depreciated);
// Whether the depreciated asset is section 179 property on line 6 (not listed, an election
// allowed).
bool OnSection179Line(const AssetRecord& depreciated);

}  // namespace kelvra::calc
