#pragma once

#include "engine/render/rig/VirtualCamera.h"
#include "game/Prelude.h"

namespace hollowmere {

class CameraController;
enum class RenderMode;

// Moves the camera onto the pixel grid after every update, so that the world moves on screen in whole pixels. With
// the cheap renderer it also limits how fast the build-mode camera may travel.
class CameraRigCorrectPixelExtension : public RigExtension {
public:
    static constexpr float PLANE_INTERSECTION_DIR_EPSILON = 1e-5f;
    static constexpr float LightweightBuildModeMaxDeltaPerSecond = 8;  // world units

    void AfterStage(Ref<VirtualCamera> camera, RigStage stage, CameraState& state, float deltaTime) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECTED(CameraRigCorrectPixelExtension);

    void OnRenderModeChanged(RenderMode mode);
    Ref<CameraController> Controller();
    void CorrectPixels(VirtualCamera& camera, CameraState& state, Vector3 direction, float groundY, bool active);
    void LimitSpeed(const Ref<Transform>& follow, CameraState& state, Vector3 direction, float groundY, float deltaTime,
                    bool active);

    RigStage applyCorrectionOnStage = RigStage::Body;
    bool applyMaxDeltaConstraint = false;
    float maxDeltaPerSecond = 0;  // world units per second
    bool isActiveExtension = true;
    Weak<Transform> cachedFollowTarget;
    bool cachedWasActiveCamera = false;
    Vector3 lastClampedGroundPos;
    bool hasLastClampedGroundPos = false;
    Weak<CameraController> cameraController;
};

}  // namespace hollowmere
