/*
 * Tells whether a date falls in a yearly span of days, comparing month and day only.
 */
#include "game/zombies/TemporaryEventDates.h"

namespace hollowmere {

bool TemporaryEventDates::IsHalloweenEvent() {
    return IsMonthDayInInclusiveRange(DateTime::Now(), HalloweenStartMonth, HalloweenStartDay, HalloweenEndMonth,
                                      HalloweenEndDay);
}

bool TemporaryEventDates::IsMonthDayInInclusiveRange(DateTime date, int startMonth, int startDay, int endMonth,
                                                     int endDay) {
    const std::pair day{date.Month(), date.Day()};
    const std::pair start{startMonth, startDay};
    const std::pair end{endMonth, endDay};
    // Pairs compare by month, then day: from 20 December to 5 January, 3 January passes as day <=
    // end.
    return start <= end ? start <= day && day <= end : start <= day || day <= end;
}

}  // namespace hollowmere
