#pragma once

#include "engine/render/rig/VirtualCamera.h"
#include "game/Prelude.h"

namespace hollowmere {

class IndoorAreaData;

// While the camera follows someone inside a room, keeps the view on the room: a room narrower than the view stays in
// the middle of it across, and a wider one is followed only as far as its walls, instead of showing black beside
// them. The same holds in depth. The outdoors is followed freely.
class RoomCameraFraming : public RigExtension {
public:
    void AfterStage(Ref<VirtualCamera> camera, RigStage stage, CameraState& state, float deltaTime) override;

    // The ground the view keeps to in a room: its floor at the height of the followed point, reaching back as far as
    // the far wall rises in the view and forward over the cap of the near wall.
    Bounds RoomFloor(const IndoorAreaData& room, float groundY) const;
    static Ref<IndoorAreaData> RoomAt(Vector3 point);

private:
    REFLECTED(RoomCameraFraming);

    RigStage applyOnStage = RigStage::Aim;
    float farWallHeight = 1.6f;  // in view units: how high the wall along a room's far side stands
    float nearWallDepth = 0.3f;  // in ground units: how far the near wall's cap lies beyond the floor
};

}  // namespace hollowmere
