#pragma once

namespace hollowmere {

// The bed that is shown on the dark screen.
enum class SleepAnimType { None = 0, StrawBed = 1, RegularBed = 2 };

}  // namespace hollowmere
