#pragma once

#include "game/environment/lights/DayNightLightBase.h"

namespace hollowmere {

class DayNightLight;
class DayNightSprite;
class LightFaker;

// Gives a lamp's light, fake light and glowing sprite one mode.
class LightSourceGroup : public DayNightLightBase {
public:
    void ApplyLightMode(LightMode newMode) override;

    Weak<DayNightLight> dayNightLight;
    Weak<LightFaker> lightFaker;
    Weak<DayNightSprite> dayNightSprite;

protected:
    void OnCreate() override { ApplyLightMode(mode); }

private:
    REFLECTED(LightSourceGroup);
};

}  // namespace hollowmere
