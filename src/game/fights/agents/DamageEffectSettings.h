#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// How an entity shows the hits it takes and what its death leaves behind.
class DamageEffectSettings : public Asset {
public:
    std::string fxName;  // played at the hit point; empty for none
    bool useAdditiveTintColor = false;
    Gradient colorGradient;
    float blinkDuration = 0.3f;  // seconds
    bool spawnBloodPaddle = false;
    bool spawnGutsDecals = false;
    bool spawnBonesDecals = false;

private:
    REFLECTED(DamageEffectSettings);
};

}  // namespace hollowmere
