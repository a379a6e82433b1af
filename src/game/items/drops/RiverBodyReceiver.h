#pragma once

#include "engine/core/math/Curve.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class SplineContainer;
}

namespace hollowmere {

class Wgo;

// The splines laid along a river: spline 0 on the water where a thrown body floats, then each further spline (a fall,
// a chute) in turn. Positions are in world space.
class RiverBodyReceiver : public Behaviour {
public:
    void Init(const Ref<Wgo>& owner);
    void DeInit();
    void SetDynamicBubbleEnabled(bool enabled) { useDynamicBubble = enabled; }
    // While set, the river's bubble stands above the player.
    bool UseDynamicBubble() const { return useDynamicBubble; }
    int SplineCount() const;
    bool HasFlowSpline() const;
    void RecacheSplineLengths();
    List<float> CopySplineWorldLengths();
    bool GetNearestFlowPoint(Vector3 position, Vector3& point, float& t) const;
    bool TryEvaluatePose(int splineIndex, float t, Vector3& position) const;
    Vector3 GetDynamicBubblePos(Vector3 playerPosition) const;

    Ref<Wgo> GetWgo() const;
    const Curve& ThrowHeightCurve() const { return throwHeightCurve; }
    float ThrowDuration() const { return throwDuration; }
    float FlowSpeed() const { return flowSpeed; }
    float FallSpeed() const { return fallSpeed; }

private:
    REFLECTED(RiverBodyReceiver);

    Weak<SplineContainer> splineContainer;
    Curve throwHeightCurve{{0, 0}, {0.5F, 1}, {1, 0}};  // added to the straight throw by its progress
    float throwDuration = 0.45F;                        // seconds
    float flowSpeed = 1.5F;                             // units a second along spline 0
    float fallSpeed = 4;                                // units a second along every later spline
    float bubbleHeight = 1;
    List<float> cachedSplineWorldLengths;
    Weak<Wgo> wgo;
    bool useDynamicBubble = false;
};

}  // namespace hollowmere
