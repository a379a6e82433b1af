/*
 * Moves a fishing float along its cast, frame by frame. OnEnable restarts the progress,
 * OnAfterFrame advances it and places float and line, and Splash fires once per cast.
 */
#include "game/town/NpcFishingContainer.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "game/audio/MireAudio.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/effects/FXContainer.h"

namespace hollowmere {

REFLECT(NpcFishingContainer, Behaviour) {
    FIELD(rope);
    FIELD(castStartPoint);
    FIELD(bob);
    FIELD(animationComponent);
    FIELD(target);
    FIELD(bobMovementDuration);
    FIELD(bobDivingAmount);
    FIELD(bobMovementCurve);
    FIELD(bobDivingCurve);
}

void NpcFishingContainer::OnEnable() {
    // Despite its name this is the landing spot, read once per cast, whereas the rod's tip is read
    // anew each frame.
    if (const Ref<Transform> landing = target) bobStartPos = landing->Position();
    moveProgress = 0;
    hasActivatedAtPeak = false;
    if (const Ref<AnimationComponent> villager = animationComponent) villager->SetTrigger(CAST_TRIGGER);
}

void NpcFishingContainer::OnAfterFrame() {
    if (moveProgress >= 1) return;
    // With a duration of 0.1 seconds, a frame of 0.02 adds 0.2, so a cast takes about five frames.
    moveProgress += Time::DeltaTime() / bobMovementDuration;
    // The last step may overshoot 1; clamping ends the curves exactly at their end.
    const float t = Math::Clamp01(moveProgress);
    const float movement = bobMovementCurve.Evaluate(t);
    PlaceFloat(movement, bobDivingCurve.Evaluate(t) * bobDivingAmount);
    if (!hasActivatedAtPeak && movement >= SPLASH_AT) Splash();
}

void NpcFishingContainer::PlaceFloat(float movement, float dive) {
    const Ref<Transform> tip = castStartPoint;
    const Ref<Transform> fishingFloat = bob;
    if (!tip || !fishingFloat) return;
    const Vector3 from = tip->Position();
    const Vector3 position = from + (bobStartPos - from) * Math::Clamp01(movement) + Vector3::UP * dive;
    fishingFloat->SetPosition(position);
    if (const Ref<LineRenderer> line = rope) line->positions = {from, position};
}

void NpcFishingContainer::Splash() {
    const Ref<AnimationComponent> villager = animationComponent;
    const Ref<FXContainerEventListener> effects =
        villager ? villager->GetComponent<FXContainerEventListener>() : nullptr;
    if (effects) {
        effects->PlayFx(std::string(SPLASH_EFFECT));
        MireAudio::PlayAtGameObject(SPLASH_SOUND, GetTransform());
    }
    // Set even without effects, so the lookup is not repeated each frame.
    hasActivatedAtPeak = true;
}

}  // namespace hollowmere
