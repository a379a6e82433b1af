#pragma once

#include "game/Prelude.h"

namespace hollowmere {

namespace TemporaryEventDates {

inline constexpr int HalloweenStartMonth = 10;
inline constexpr int HalloweenStartDay = 24;
inline constexpr int HalloweenEndMonth = 11;
inline constexpr int HalloweenEndDay = 7;

// By the device's local date.
bool IsHalloweenEvent();
// A range that ends before it starts runs over the turn of the year.
bool IsMonthDayInInclusiveRange(DateTime date, int startMonth, int startDay, int endMonth, int endDay);

}  // namespace TemporaryEventDates

}  // namespace hollowmere
