#pragma once

#include "engine/render/rig/VirtualCamera.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
}

namespace hollowmere {

// Keeps the ground that the view shows inside the bottom face of a box; build mode gives it the box.
class CameraRigCustomConfiner : public RigExtension {
public:
    // Under the pitched camera one unit of view height covers this much ground depth.
    static constexpr float GROUND_DEPTH_PER_VIEW_HEIGHT = 1.25f;

    Ref<Collider> BoundingCollider() const { return boundingCollider; }
    void SetBoundingCollider(const Ref<Collider>& collider) { boundingCollider = collider; }
    bool IsValid() const;

    void AfterStage(Ref<VirtualCamera> camera, RigStage stage, CameraState& state, float deltaTime) override;
    // How far the view must move to stay inside the box.
    Vector3 ComputeCorrection(const CameraState& state) const;
    // How far the view must move for the ground it shows to stay on a flat floor: a floor narrower or shallower than
    // the view is centred that way, and in the other directions the view stops at its edges.
    static Vector3 CorrectionOnto(const CameraState& state, const Bounds& floor);
    static bool ViewSpansAcross(const Bounds& floor, const Lens& lens);

private:
    REFLECTED(CameraRigCustomConfiner);

    RigStage applyOnStage = RigStage::Body;
    Weak<Collider> boundingCollider;
};

}  // namespace hollowmere
