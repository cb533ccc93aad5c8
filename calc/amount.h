// Money as the whole system holds it: a signed 32-bit count of cents in line data, files and
// computations. Rates are whole numbers in hundredths of a percent (1500 is 15%), ratios in
// ten-thousandths.
#pragma once

#include <cstdint>

namespace kelvra::calc {

using Amount = std::int32_t;

}  // namespace kelvra::calc
