/*
 * Passes trigger enter and exit events on to the capture point that the volume belongs to, and
 * keeps the point it has found.
 */
#include "engine/reflect/Reflect.h"
#include "game/fights/flow/FightingCapturePoint.h"

namespace hollowmere {

REFLECT(FightingCapturePointCollider, Behaviour) { FIELD(capturePoint); }

void FightingCapturePointCollider::OnCreate() { CapturePoint(); }

Ref<FightingCapturePoint> FightingCapturePointCollider::CapturePoint() {
    // Inactive parents are searched too, because a hidden point has switched off its own object.
    if (!capturePoint) capturePoint = GetComponentInParent<FightingCapturePoint>(Inactive::Include);
    return capturePoint;
}

void FightingCapturePointCollider::OnTriggerEnter(const Ref<Collider>& other) {
    if (const Ref<FightingCapturePoint> point = CapturePoint()) point->HandleTriggerEnter(other);
}

void FightingCapturePointCollider::OnTriggerExit(const Ref<Collider>& other) {
    if (const Ref<FightingCapturePoint> point = CapturePoint()) point->HandleTriggerExit(other);
}

}  // namespace hollowmere
