#include "calc/tax/rate_schedules.h"

namespace kelvra::calc {

RateSchedule ScheduleFor(RateYear year, char filingStatus) {
  const bool y1994 = year == RateYear::k1994;
  switch (filingStatus) {
    case '2':
    case '5':
      return y1994 ? RateSchedule(rate_data::k1994Joint) : RateSchedule(rate_data::k1993Joint);
    case '3':
      return y1994 ? RateSchedule(rate_data::k1994Separate) : RateSchedule(rate_data::k1993Separate);
    case '1':
      return y1994 ? RateSchedule(rate_data::k1994Single) : RateSchedule(rate_data::k1993Single);
    default:
      return y1994 ? RateSchedule(rate_data::k1994HeadOfHousehold) : RateSchedule(rate_data::k1993HeadOfHousehold);
  }
}

const RateRow& FindRateRow(RateSchedule schedule, Amount income) {
  std::size_t i = 0;
  while (i < schedule.size() && schedule[i].threshold != kSentinelRow.threshold && schedule[i].threshold <= income) ++i;
  return schedule[i == 0 ? 0 : i - 1];
}

}  // namespace kelvra::calc
