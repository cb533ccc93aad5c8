// One depreciable asset as the depreciation engine works on it: what the preparer entered
// (date, method, class, cost, business use...) and what the engine computes for 1993. The
// engine takes a copy, fills the computed fields and gives it back; the form that keeps the
// asset stores it.
#pragma once

#include <cstdint>
#include <string>

#include "calc/amount.h"

namespace kelvra::calc {

// The depreciation methods, numbered as the asset stores them.
enum AssetMethod : int {
  kMethod150DB = 1,      // MACRS 150% declining balance
  kMethod200DB = 2,      // MACRS 200% declining balance
  kMethodMacrsSL = 3,    // MACRS straight line
  kMethodAdsSL = 4,      // alternative depreciation system, straight line
  kMethodAcrs = 5,       // ACRS from its table
  kMethodOldSL = 6,      // straight line, property placed in service before 1987
  kMethodOld125DB = 7,   // 125% declining balance, before 1987
  kMethodOld150DB = 8,   // 150% declining balance, before 1987
};

// The recovery classes, numbered as the asset stores them. 0 and 10 are blank.
enum AssetClass : int {
  kClassNone = 0,
  kClassMacrs3 = 1,
  kClassMacrs5 = 2,
  kClassMacrs7 = 3,
  kClassMacrs10 = 4,
  kClassMacrs15 = 5,
  kClassMacrs20 = 6,
  kClassResidential = 7,      // 27.5 years
  kClassNonresidential = 8,   // 31.5 years
  kClassMacrs39 = 9,
  kClassAcrs3 = 11,
  kClassAcrs5 = 12,
  kClassAcrs10 = 13,
  kClassAcrs15 = 14,
  kClassAcrs18 = 15,
  kClassAcrs19 = 16,
  kClassAcrsLowIncome = 17,   // 15-year low-income housing
};

constexpr int kLastAssetClass = 17;

struct AssetRecord {
  // Entered.
  std::string description;        // up to 12 characters
  std::string inService;          // "MM-DD-YY"
  int method = kMethod200DB;
  int assetClass = kClassNone;
  char midQuarter = ' ';          // 'Y' when the mid-quarter convention applies to the year's property
  char listed = ' ';              // 'Y' for listed property
  // 'Y' for a passenger automobile, 'N' for other listed property (a computer, a boat...).
  // Blank follows the listed mark: listed property is taken for an automobile unless the
  // preparer says otherwise. Only passenger automobiles have the yearly cap.
  char passengerAutomobile = ' ';
  char disposed = ' ';            // 'Y' when disposed of during 1993
  int disposalMonth = 0;          // 1..12 when disposed
  Amount cost = 0;
  std::int32_t businessUse = 0;   // hundredths of a percent; 0 means 100%
  Amount earlierBasisReduction = 0;
  Amount section179 = 0;          // elected; the engine writes back the amount allowed
  Amount salvage = 0;
  std::string adsPeriod;          // ADS recovery period, for the minimum tax adjustment

  // Computed.
  std::string convention;         // "HY", "MQ", "MM" or blank
  std::string methodName;         // as Form 4562 shows it
  std::string recoveryPeriod;     // the class's period text ("5", "27.5")
  Amount businessBasis = 0;
  Amount basis = 0;               // basis for depreciation
  Amount basisLessSalvage = 0;
  std::int32_t rate = 0;          // 1993 percentage in hundredths of a percent
  Amount automobileLimit = 0;
  Amount depreciation = 0;
  Amount minimumTaxAdjustment = 0;
};

}  // namespace kelvra::calc
