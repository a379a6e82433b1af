/*
 * Gives the fishing code one place to reach the rope, bob, fish and sign, and changes the rope's
 * look and the sign's visibility. Its links are weak, so each setter does nothing when its target
 * is gone.
 */
#include "game/player/fishing/FishingContainer.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/player/fishing/FishUnderwaterGfx.h"
#include "game/player/fishing/FishingSettings.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/rope/RopeRenderer.h"

namespace hollowmere {

REFLECT(FishingContainer, Behaviour) {
    FIELD(rope);
    FIELD(castStartPoint);
    FIELD(bob);
    FIELD(animationComponent);
    FIELD(fishUnderwaterGfx);
    FIELD(signGgameObject);
}

// A container switched on again starts without the sign, whatever was showing before.
void FishingContainer::OnEnable() { SetSignVisible(false); }

void FishingContainer::SetSignVisible(bool visible) {
    if (const Ref<SceneObject> sign = signGgameObject) sign->SetActive(visible);
}

void FishingContainer::ResetColor() {
    const Ref<FishingSettings> settings = FishingSettings::Instance();
    // Without settings the rope keeps the colour it has.
    if (settings) SetRopeColor(settings->ropeGradient.Evaluate(0));
}

void FishingContainer::SetRopeColor(Color color) {
    if (const Ref<RopeRenderer> line = rope) line->SetColor(color);
}

void FishingContainer::SetRopeEmission(float intensity) {
    if (const Ref<RopeRenderer> line = rope) line->SetEmission(intensity);
}

}  // namespace hollowmere
