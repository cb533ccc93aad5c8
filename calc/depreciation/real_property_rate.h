// The 1993 percentage of a home office building (nonresidential real property, mid-month
// straight line) by the date it was placed in service, as the text Form 8829 shows.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelvra::calc {

// The percentage text for a building placed in service on day number inService (see
// day_number.h); empty for a building placed in service before 1987, whose rate the preparer
// enters.
std::string_view RealPropertyRate(std::int32_t inService);

// A percentage text such as " 3.175" as a rate in thousandths of a percent (3175).
std::int32_t RealPropertyRateThousandths(std::string_view text);

}  // namespace kelvra::calc
