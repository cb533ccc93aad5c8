// Money as the calculation works with it: a signed count of cents, 64 bits wide so that no sum
// or product of stored amounts can wrap. Line data, files and the figures copies publish keep
// 32 bits; a result that does not fit them is stored as the too-large mark of its side (see
// ui/amount_text.h). Rates are whole numbers in hundredths of a percent (1500 is 15%), ratios
// in ten-thousandths.
#pragma once

#include <cstdint>

namespace kelvra::calc {

using Amount = std::int64_t;

}  // namespace kelvra::calc
