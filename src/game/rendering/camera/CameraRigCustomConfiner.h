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
    Ref<Collider> BoundingCollider() const { return boundingCollider; }
    void SetBoundingCollider(const Ref<Collider>& collider) { boundingCollider = collider; }
    bool IsValid() const;

    void AfterStage(Ref<VirtualCamera> camera, RigStage stage, CameraState& state, float deltaTime) override;
    // How far the view must move to stay inside the box.
    Vector3 ComputeCorrection(const CameraState& state) const;

private:
    REFLECTED(CameraRigCustomConfiner);

    RigStage applyOnStage = RigStage::Body;
    Weak<Collider> boundingCollider;
};

}  // namespace hollowmere
