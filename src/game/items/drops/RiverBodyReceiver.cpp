/*
 * Answers questions about a river's splines for the code that floats bodies along them: the
 * nearest point on spline 0, the position at a given t, and the lengths. Init ties the receiver to
 * its owner and then reports it to the river drop system, which can show bodies already afloat
 * there. Without a container the spline count is zero, and the queries fail or come back empty.
 */
#include "game/items/drops/RiverBodyReceiver.h"

#include "engine/animation/Spline.h"
#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/RiverDropSystem.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

Ref<Wgo> RiverBodyReceiver::GetWgo() const { return wgo.Get(); }

REFLECT(RiverBodyReceiver, Behaviour) {
    FIELD(splineContainer);
    FIELD(throwHeightCurve);
    FIELD(throwDuration);
    FIELD(flowSpeed);
    FIELD(fallSpeed);
    FIELD(bubbleHeight);
}

void RiverBodyReceiver::Init(const Ref<Wgo>& owner) {
    if (!owner) return;
    wgo = owner;
    RecacheSplineLengths();
    const Ref<MainGame> game = MainGame::Instance();
    // The owner has to be set by now, because HandleReceiverReady gives up when GetWgo returns
    // nothing.
    if (game && game->riverDropSystem) game->riverDropSystem->HandleReceiverReady(this);
}

void RiverBodyReceiver::DeInit() {
    wgo = nullptr;
    useDynamicBubble = false;
}

int RiverBodyReceiver::SplineCount() const {
    const Ref<SplineContainer> container = splineContainer.Get();
    return container ? container->SplineCount() : 0;
}

bool RiverBodyReceiver::HasFlowSpline() const {
    // One knot makes no line to float along. The count is tested first because it also proves that
    // the container exists.
    return SplineCount() > 0 && splineContainer.Get()->Splines()[0].KnotCount() > 1;
}

void RiverBodyReceiver::RecacheSplineLengths() {
    cachedSplineWorldLengths.Clear();
    for (int index = 0; index < SplineCount(); ++index)
        cachedSplineWorldLengths.Add(splineContainer.Get()->CalculateLength(index));
}

List<float> RiverBodyReceiver::CopySplineWorldLengths() {
    // Measured afresh, so changes to the splines since Init are taken in.
    RecacheSplineLengths();
    return cachedSplineWorldLengths;
}

bool RiverBodyReceiver::GetNearestFlowPoint(Vector3 position, Vector3& point, float& t) const {
    point = position;
    t = 0;
    if (!HasFlowSpline()) return false;
    const SplinePoint nearest = splineContainer.Get()->NearestPoint(0, position);
    point = nearest.position;
    t = nearest.t;
    return true;
}

bool RiverBodyReceiver::TryEvaluatePose(int splineIndex, float t, Vector3& position) const {
    position = Vector3::ZERO;
    if (splineIndex < 0 || splineIndex >= SplineCount()) return false;
    // A t beyond the ends is held there, so 1.2 gives the position at 1.
    position = splineContainer.Get()->EvaluatePosition(splineIndex, Math::Clamp01(t));
    return true;
}

Vector3 RiverBodyReceiver::GetDynamicBubblePos(Vector3 playerPosition) const {
    return playerPosition + Vector3::UP * bubbleHeight;
}

}  // namespace hollowmere
