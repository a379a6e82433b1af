#pragma once

#include "engine/render/rig/VirtualCamera.h"
#include "game/Prelude.h"

namespace hollowmere {

class IndoorAreaData;

// While the camera follows someone inside a room narrower than the view, keeps the room in the middle of the view
// across and the view on the room in depth, instead of letting the room slide to one side with black beside it.
// Rooms wider than the view, and the outdoors, are followed freely.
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
