#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"
#include "game/rendering/decals/GroundDecal.h"

namespace engine {
class Tween;
}

namespace hollowmere {

// A puddle of blood where a fighter bled. It grows from nothing, and its fight's effects manager ages it and takes it
// back into its pool.
class BloodPaddle : public Behaviour, public IFightDecal {
public:
    static constexpr float X_SCALE = 1.25f;
    static constexpr float Z_SCALE = 0.8f;

    float Lifetime = 0;     // seconds since it was placed
    float TimeToLive = 10;  // seconds; the fights' decal lifetime once it is created

    Ref<Component> SpawnDecal(Vector3 position, Direction orientation, std::string customDeathEffectId) override;
    void StopPresentation();
    float ScalingProgress() const { return scalingProgress; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    REFLECTED(BloodPaddle);

    void SetScalingProgress(float progress);
    void Orient(Direction orientation);

    Curve scaleCurve = Curve::EaseInOut(0, 0, 1, 1);
    float scaleDuration = 10;  // seconds
    float scalingProgress = 0;
    Ref<Tween> scaleTween;
};

}  // namespace hollowmere
