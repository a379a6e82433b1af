#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AnimationComponent;
class FishUnderwaterGfx;
class RopeRenderer;

// What the player holds while fishing: the rope from the rod's tip to the bob, the fish beneath, and the sign
// that tells him to pull.
class FishingContainer : public Behaviour {
public:
    Ref<RopeRenderer> Rope() const { return rope; }
    Ref<Transform> CastStartPoint() const { return castStartPoint; }
    Ref<Transform> Bob() const { return bob; }
    Ref<AnimationComponent> GetAnimationComponent() const { return animationComponent; }
    Ref<FishUnderwaterGfx> GetFishUnderwaterGfx() const { return fishUnderwaterGfx; }

    void SetSignVisible(bool visible);
    // The rope's colour at no tension.
    void ResetColor();
    void SetRopeColor(Color color);
    void SetRopeEmission(float intensity);

private:
    REFLECTED(FishingContainer);
    void OnEnable() override;

    Weak<RopeRenderer> rope;
    Weak<Transform> castStartPoint;  // the rod's tip
    Weak<Transform> bob;             // the rope's far end
    Weak<AnimationComponent> animationComponent;
    Weak<FishUnderwaterGfx> fishUnderwaterGfx;
    Weak<SceneObject> signGgameObject;
};

}  // namespace hollowmere
