/*
 * Hands one light mode to a day-night light, a light faker and a sprite, skipping those not set.
 */
#include "game/environment/lights/LightSourceGroup.h"

#include "engine/reflect/Reflect.h"
#include "game/environment/lights/DayNightLight.h"
#include "game/environment/lights/DayNightSprite.h"
#include "game/environment/lights/LightFaker.h"

namespace hollowmere {

REFLECT(LightSourceGroup, DayNightLightBase) {
    FIELD(dayNightLight);
    FIELD(lightFaker);
    FIELD(dayNightSprite);
}

void LightSourceGroup::ApplyLightMode(LightMode newMode) {
    mode = newMode;
    if (const Ref<DayNightLight> light = dayNightLight) light->ApplyLightMode(newMode);
    if (const Ref<LightFaker> faker = lightFaker) faker->ApplyLightMode(newMode);
    // The faker passes modes to its child sprites but leaves out Custom, so this direct call is
    // what carries Custom to the sprite.
    if (const Ref<DayNightSprite> sprite = dayNightSprite) sprite->ApplyLightMode(newMode);
}

}  // namespace hollowmere
