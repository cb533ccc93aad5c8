#include "calc/depreciation/real_property_rate.h"

#include <array>

#include "calc/day_number.h"

namespace kelvra::calc {

std::string_view RealPropertyRate(std::int32_t inService) {
  struct Step {
    const char* through;  // last day of service of the step
    std::string_view rate;
  };
  // 31.5 years before 05-13-93 (a full year before 1993), then 39 years, each by the month of
  // service under the mid-month convention.
  static constexpr std::array<Step, 13> kSteps = {{{"12-31-92", " 3.175"},
                                                   {"01-31-93", " 3.042"},
                                                   {"02-28-93", " 2.778"},
                                                   {"03-31-93", " 2.513"},
                                                   {"04-30-93", " 2.249"},
                                                   {"05-12-93", " 1.984"},
                                                   {"05-31-93", " 1.605"},
                                                   {"06-30-93", " 1.391"},
                                                   {"07-31-93", " 1.177"},
                                                   {"08-31-93", "  .963"},
                                                   {"09-30-93", "  .749"},
                                                   {"10-31-93", "  .535"},
                                                   {"11-30-93", "  .321"}}};
  if (inService < DayNumber("01-01-87")) return {};
  for (const Step& s : kSteps)
    if (inService <= DayNumber(s.through)) return s.rate;
  return "  .107";
}

std::int32_t RealPropertyRateThousandths(std::string_view text) {
  std::int32_t whole = 0;
  std::int32_t fraction = 0;
  int fractionDigits = 0;
  bool afterPoint = false;
  for (const char c : text) {
    if (c == '.') {
      afterPoint = true;
    } else if (c >= '0' && c <= '9') {
      if (!afterPoint) {
        whole = whole * 10 + (c - '0');
      } else if (fractionDigits < 3) {
        fraction = fraction * 10 + (c - '0');
        ++fractionDigits;
      }
    }
  }
  for (; fractionDigits < 3; ++fractionDigits) fraction *= 10;
  return whole * 1000 + fraction;
}

}  // namespace kelvra::calc
