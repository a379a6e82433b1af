#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

class DamageEffectSettings;

// How the projectiles of one weapon fly and what their hits look like.
class ProjectileStats : public Asset {
public:
    float speed = 40;               // world units a second
    float maxLifeTime = 8;          // seconds after the launch
    std::string onDamageHitFxName;  // played where spit deals damage; empty for none
    Ref<DamageEffectSettings> damageEffectOverride;

private:
    REFLECTED(ProjectileStats);
};

}  // namespace hollowmere
