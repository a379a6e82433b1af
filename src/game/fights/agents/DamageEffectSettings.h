#pragma once

#include "engine/animation/Ease.h"
#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// How an entity shows the hits it takes and what its death leaves behind.
class DamageEffectSettings : public Asset {
public:
    std::string fxName;  // played at the hit point; empty for none
    bool useAdditiveTintColor = false;
    Gradient colorGradient;      // the blink's colour over its time, 0 to 1
    float blinkDuration = 0.3f;  // seconds
    Ease blinkEase = Ease::OutBounce;
    bool spawnBloodPaddle = false;
    bool spawnGutsDecals = false;
    bool spawnBonesDecals = false;

private:
    REFLECTED(DamageEffectSettings);
};

}  // namespace hollowmere
