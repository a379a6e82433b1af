/*
 * Sets a blood puddle on the ground, turns it to a direction and lets a tween grow it along a
 * scale curve. SpawnDecal can be called again on the same object: it resets the age and the
 * progress and kills the earlier tween before starting a new one. Disabling the object stops the
 * growth through StopPresentation.
 */
#include "game/fights/flow/BloodPaddle.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/VisualConsts.h"
#include "game/navigation/physics/RaycastUtils.h"
#include "game/rendering/decals/FightDecalSettings.h"

namespace hollowmere {

namespace {

constexpr float GROUND_CAST_HEIGHT = 1;
constexpr float GROUND_CAST_DISTANCE = 10;
constexpr int PUDDLE_DRAW_LAYER = 2;
// The growth runs to this share of its duration in seconds: with ten seconds, to the end of the curve.
constexpr float PROGRESS_PER_SECOND_OF_GROWTH = 0.1f;

}  // namespace

REFLECT(BloodPaddle, Behaviour, IFightDecal) {
    FIELD(scaleCurve);
    FIELD(scaleDuration);
}

void BloodPaddle::OnCreate() { TimeToLive = FightDecalSettings::Get()->decalsLifeTime; }

// Keeps a running tween from scaling a puddle that is switched off.
void BloodPaddle::OnDisable() { StopPresentation(); }

Ref<Component> BloodPaddle::SpawnDecal(Vector3 position, Direction orientation, std::string) {
    const Vector3 ground = RaycastUtils::TrySnapToTheGround(position, GROUND_CAST_HEIGHT, GROUND_CAST_DISTANCE);
    GetTransform()->SetPosition(ground + VisualConsts::GetLayerOffset(PUDDLE_DRAW_LAYER));
    Orient(orientation);
    Lifetime = 0;
    scalingProgress = 0;
    Tweens::Kill(scaleTween);
    // The end value follows the duration: a scaleDuration of 5 gives 5 * 0.1 = 0.5, so the growth
    // ends halfway along the curve's time.
    scaleTween = Tweens::Value(scalingProgress, scaleDuration * PROGRESS_PER_SECOND_OF_GROWTH, scaleDuration,
                               {this, &BloodPaddle::SetScalingProgress})
                     ->SetTarget(this);
    return this;
}

void BloodPaddle::SetScalingProgress(float progress) {
    scalingProgress = progress;
    GetTransform()->SetLocalScale(Vector3::ONE * scaleCurve.Evaluate(progress));
}

// A sideways puddle is stretched, as the view foreshortens the ground.
void BloodPaddle::Orient(Direction orientation) {
    // An invalid direction leaves the rotation as it was.
    if (!DirectionExtensions::IsValid(orientation)) return;
    const Vector2 ground = DirectionExtensions::ConvertToVector2XZ(orientation);
    // The angle turns the puddle about the vertical axis: a ground vector of (1, 0) gives 0
    // degrees, (0, 1) gives 90.
    const float degrees = Math::Atan2(ground.y, ground.x) * Math::RAD_TO_DEG;
    GetTransform()->SetRotation(Quaternion::Euler(0, degrees, 0));
    const bool sideways = orientation == Direction::Right || orientation == Direction::Left;
    GetTransform()->SetLocalScale(sideways ? Vector3(X_SCALE, 1, Z_SCALE) : Vector3::ONE);
}

void BloodPaddle::StopPresentation() {
    Tweens::Kill(scaleTween);
    scaleTween = nullptr;
}

}  // namespace hollowmere
