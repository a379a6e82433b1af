/*
 * Moves an object part of the way towards a random target on each frame and rolls a new target
 * whenever the period has run out. Positions are local, so the drift follows the parent.
 */
#include "game/foundation/RandomCoordinate.h"

#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {
namespace {

constexpr float LONGEST_STEP = 0.05f;
constexpr float FARTHEST_PULL = 10000;

float IgnoreIfFar(float distance) { return distance > FARTHEST_PULL ? 0 : distance; }

}  // namespace

REFLECT(RandomCoordinate, Behaviour) {
    FIELD(random);
    FIELD(speed);
    FIELD(rollPeriodSec);
    FIELD(animateZ);
}

REFLECT(RoundPos, Behaviour) {}

void RandomCoordinate::OnFrame() {
    const float deltaTime = Math::Min(Time::DeltaTime(), LONGEST_STEP);
    RollTargetWhenDue(deltaTime);

    const Vector3 position = GetTransform()->LocalPosition();
    Vector3 pull = curTarget - position;
    if (!animateZ) pull = {IgnoreIfFar(pull.x), IgnoreIfFar(pull.y), 0};
    // The factor stops at 1 so that a step never overshoots: with a step of 0.05, speed 10 covers
    // half the way and speed 40 lands on the target.
    GetTransform()->SetLocalPosition(position + pull * Math::Min(deltaTime * speed, 1.0f));
}

void RandomCoordinate::RollTargetWhenDue(float deltaTime) {
    time += deltaTime;
    if (time <= rollPeriodSec) return;
    // Without a positive period each frame that takes time rolls a target. The loop below must
    // then be skipped, since subtracting 0 would never end it.
    if (rollPeriodSec <= 0) time = 0;
    while (rollPeriodSec > 0 && time > rollPeriodSec) time -= rollPeriodSec;
    for (int axis = 0; axis < 3; ++axis) curTarget[axis] = Random::Range(-random[axis], random[axis]);
}

void RoundPos::OnCreate() { Destroy(this); }

}  // namespace MirelightTechnology
