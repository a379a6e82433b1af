#include "game/rendering/camera/RoomCameraFraming.h"

#include "engine/reflect/Reflect.h"
#include "game/environment/IndoorAreaData.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/camera/CameraRigCustomConfiner.h"

namespace hollowmere {
namespace {

constexpr float FLOOR_HALF_THICKNESS = 0.005f;

}  // namespace

REFLECT(RoomCameraFraming, RigExtension) {
    FIELD(applyOnStage);
    FIELD(farWallHeight);
    FIELD(nearWallDepth);
}

void RoomCameraFraming::AfterStage(Ref<VirtualCamera> camera, RigStage stage, CameraState& state, float) {
    if (stage != applyOnStage || !camera) return;
    const Ref<Transform> followed = camera->follow;
    if (!followed) return;
    const Vector3 point = followed->Position();
    const Ref<IndoorAreaData> room = RoomAt(point);
    if (!room || room->bounds.IsEmpty()) return;
    const Bounds floor = RoomFloor(*room, point.y);
    state.positionCorrection += CameraRigCustomConfiner::CorrectionOnto(state, floor);
}

Bounds RoomCameraFraming::RoomFloor(const IndoorAreaData& room, float groundY) const {
    Vector3 low = room.bounds[0].center - room.bounds[0].size / 2;
    Vector3 high = room.bounds[0].center + room.bounds[0].size / 2;
    for (const IndoorAreaBoundData& box : room.bounds) {
        low = Vector3::Min(low, box.center - box.size / 2);
        high = Vector3::Max(high, box.center + box.size / 2);
    }
    // The camera looks towards +z, so the far wall stands along the floor's high z edge.
    high.z += farWallHeight * CameraRigCustomConfiner::GROUND_DEPTH_PER_VIEW_HEIGHT;
    low.z -= nearWallDepth;
    Bounds floor;
    floor.center = {(low.x + high.x) / 2, groundY, (low.z + high.z) / 2};
    floor.extents = {(high.x - low.x) / 2, FLOOR_HALF_THICKNESS, (high.z - low.z) / 2};
    return floor;
}

Ref<IndoorAreaData> RoomCameraFraming::RoomAt(Vector3 point) {
    const Ref<MainGame> game = MainGame::Instance();
    if (!game) return nullptr;
    for (const Ref<GameSceneConfig>& config : game->gameSceneConfigs) {
        if (!config) continue;
        for (const Ref<IndoorAreaData>& area : config->IndoorAreas()) {
            if (area && area->ContainsXZ(point)) return area;
        }
    }
    return nullptr;
}

}  // namespace hollowmere
