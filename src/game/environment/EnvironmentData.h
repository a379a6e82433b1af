#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// The saved state of the clock.
class EnvironmentData : public Object {
public:
    int Day() const { return day; }

    std::string timeOfDayPresetName;

private:
    REFLECTED(EnvironmentData);
    int day = 0;
};

}  // namespace hollowmere
