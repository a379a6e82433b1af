#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A point of a fighting line that the teams take from each other.
class FightingCapturePoint : public Behaviour {
public:
    float currentProgress = 0;  // 0 to 1 of the capture under way

private:
    REFLECTED(FightingCapturePoint);
};

}  // namespace hollowmere
