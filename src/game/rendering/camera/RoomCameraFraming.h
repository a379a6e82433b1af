#pragma once

#include "engine/render/rig/VirtualCamera.h"
#include "game/Prelude.h"

namespace hollowmere {

class IndoorAreaData;

// While the camera follows someone inside a room, keeps the view on the room: a room narrower than the view stays in
// the middle of it across, and a wider one is followed only as far as its walls, instead of showing black beside
// them. The same holds in depth. The outdoors is followed freely. Stood in a corner where the day wheel or the bars
// would be drawn over him, the view goes on past the wall as far as keeps him clear of them.
class RoomCameraFraming : public RigExtension {
public:
    void AfterStage(Ref<VirtualCamera> camera, RigStage stage, CameraState& state, float deltaTime) override;

    // The ground the view keeps to in a room: its floor at the height of the followed point, reaching back as far as
    // the far wall rises in the view and forward over the cap of the near wall.
    Bounds RoomFloor(const IndoorAreaData& room, float groundY) const;
    static Ref<IndoorAreaData> RoomAt(Vector3 point);
    // How far the view must move on for the figure standing at that point to be drawn clear of the HUD's corners.
    Vector3 CorrectionClearOfTheHud(const CameraState& state, Vector3 feet) const;

private:
    REFLECTED(RoomCameraFraming);

    RigStage applyOnStage = RigStage::Aim;
    float farWallHeight = 1.6f;    // in view units: how high the wall along a room's far side stands
    float nearWallDepth = 0.3f;    // in ground units: how far the near wall's cap lies beyond the floor
    float figureHeight = 2.0f;     // in world units: how far above his feet the followed figure is drawn, hat included
    float figureHalfWidth = 0.5f;  // in world units
};

}  // namespace hollowmere
