// Form 4136, the credit for the federal excise tax paid on fuels put to a use the tax does
// not apply to: each fuel's gallons, bought before and after the rise of 10/1/93, times the
// rate the form prints, and the total for Form 1040 line 59.
#pragma once

#include <array>
#include <cstdint>

#include "calc/amount.h"
#include "core/system.h"

namespace kelvra::calc {

// The credit per gallon of a fuel in tenths of a cent, for fuel bought before 10/1/93 and
// for fuel bought after 9/30/93: the excise tax of the time less the 0.1 cent of it that
// goes to the leaking-underground-storage-tank fund and is not refunded.
struct FuelRates {
  std::int32_t before = 0;
  std::int32_t after = 0;
};
inline constexpr int kFuelLines = 5;
inline constexpr std::array<FuelRates, kFuelLines> kFuelCreditRates = {{
    {140, 183},  // gasoline: 14.1 and 18.4 cents
    {140, 183},  // aviation gasoline: as gasoline
    {140, 183},  // special motor fuels: as gasoline
    {200, 243},  // diesel fuel: 20.1 and 24.4 cents
    {175, 218},  // aviation fuel other than gasoline: 17.6 and 21.9 cents
}};

// The credit for a number of gallons at a rate in tenths of a cent, to the nearest cent.
Amount FuelCredit(Amount gallons, std::int32_t rateTenthCents);

void CalcForm4136(core::System& sys, int copy);

}  // namespace kelvra::calc
