#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The saved state of the weather.
class WeatherData : public Object {};

}  // namespace hollowmere
