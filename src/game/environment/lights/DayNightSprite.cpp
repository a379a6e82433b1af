/*
 * Writes the mode into the sprite's property block and passes it on to a LightFaker found up the
 * hierarchy.
 */
#include "game/environment/lights/DayNightSprite.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/environment/lights/LightFaker.h"

namespace hollowmere {

REFLECT(DayNightSprite, DayNightLightBase) {}

void DayNightSprite::ApplyLightMode(LightMode newMode) {
    mode = newMode;
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    const Ref<SpriteRenderer> renderer = spriteRenderer;
    if (!renderer) return;
    renderer->PropertyBlock().SetFloat(LIGHT_MODE_PROPERTY, static_cast<float>(newMode));
    const Ref<LightFaker> faker = GetComponentInParent<LightFaker>(Inactive::Include);
    // A faker in custom mode keeps it, and one already in this mode is not called again.
    if (faker && faker->Mode() != LightMode::Custom && faker->Mode() != newMode) faker->ApplyLightMode(newMode);
}

}  // namespace hollowmere
