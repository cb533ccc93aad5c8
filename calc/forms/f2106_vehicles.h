// Part II of Form 2106: one vehicle's expense by the standard mileage rate or by its actual
// expenses, the business part of them and the vehicle's depreciation, which the depreciation
// engine figures as 5-year listed property with the passenger-automobile limit.
#pragma once

#include <cstdint>

#include "calc/amount.h"
#include "calc/form_lines.h"

namespace kelvra::calc {

// The 1993 standard mileage rate, in cents a business mile.
inline constexpr Amount kStandardMileageCents = 28;

// The lines of one vehicle's column.
struct VehicleLines {
  std::uint8_t inService, totalMiles, businessMiles, businessUse, commutingMiles, personalMiles;
  std::uint8_t expenseMethod, standardMileage;
  std::uint8_t operating, rentals, inclusion, netRentals, employerVehicle, expenses, businessPart,
      depreciation, actualExpenses;
  std::uint8_t depreciationMethod, midQuarter, earlierReduction, cost, section179, basis, methodName, rate,
      rateDepreciation, withSection179, cap, businessCap, allowed;
};

// Vehicle 1 and vehicle 2.
const VehicleLines& VehicleColumn(int vehicle);

struct VehicleResult {
  Amount expense = 0;             // line 22 or line 29, for line 1
  Amount minimumTaxAdjustment = 0;
  bool before1987 = false;        // placed in service before 1987
};

// Computes the vehicle's column of the live copy.
VehicleResult ComputeVehicle(FormLines& lines, const VehicleLines& v, char roundToDollars);

}  // namespace kelvra::calc
