#pragma once

#include "engine/core/math/Curve.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace hollowmere {

class AnimationComponent;

// A villager's fishing line: each time it is shown the float is cast from the rod's tip to the target, dipping on
// the way, and splashes once it is a fifth of the way there.
class NpcFishingContainer : public Behaviour {
public:
    static constexpr std::string_view CAST_TRIGGER = "fish_cast";
    static constexpr std::string_view SPLASH_EFFECT = "fishing_catch";
    static constexpr std::string_view SPLASH_SOUND = "fishing_blop";
    static constexpr float SPLASH_AT = 0.2f;  // of the movement

    float MoveProgress() const { return moveProgress; }
    bool HasActivatedAtPeak() const { return hasActivatedAtPeak; }

private:
    REFLECTED(NpcFishingContainer);

    void OnEnable() override;
    void OnAfterFrame() override;
    void PlaceFloat(float movement, float dive);
    void Splash();

    Weak<LineRenderer> rope;
    Weak<Transform> castStartPoint;  // the rod's tip
    Weak<Transform> bob;             // the float, the line's far end
    Weak<AnimationComponent> animationComponent;
    Weak<Transform> target;            // where the float lands
    float bobMovementDuration = 0.1f;  // seconds
    float bobDivingAmount = 0.3f;
    Curve bobMovementCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve bobDivingCurve = Curve({{0, 0}, {0.5f, -1}, {1, 0}});
    float moveProgress = 1;
    Vector3 bobStartPos;
    bool hasActivatedAtPeak = false;
};

}  // namespace hollowmere
