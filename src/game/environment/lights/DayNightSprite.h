#pragma once

#include "game/environment/lights/DayNightLightBase.h"

namespace engine {
class SpriteRenderer;
}

namespace hollowmere {

// Tells a sprite's shader whether it glows by night, by day or always.
class DayNightSprite : public DayNightLightBase {
public:
    void ApplyLightMode(LightMode newMode) override;

protected:
    void OnCreate() override { ApplyLightMode(mode); }

private:
    REFLECTED(DayNightSprite);

    Weak<SpriteRenderer> spriteRenderer;
};

}  // namespace hollowmere
