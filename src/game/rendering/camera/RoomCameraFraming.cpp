/*
 * Adds up to two position corrections to a rig's camera state while the followed point is inside a
 * room. RoomAt finds the room, RoomFloor turns its boxes into one floor box, and the confiner's
 * correction brings the view onto that box. CorrectionClearOfTheHud then works from the state as
 * already corrected, so it must come second and may push the view past the floor's edge again.
 */
#include "game/rendering/camera/RoomCameraFraming.h"

#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "game/environment/IndoorAreaData.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/camera/CameraRigCustomConfiner.h"
#include "game/ui/hud/HUDKeepClear.h"

namespace hollowmere {
namespace {

constexpr float FLOOR_HALF_THICKNESS = 0.005f;

// Where a point of the world is drawn on the screen, in pixels from its bottom left, by a view in that state.
Vector2 OnScreen(const CameraState& state, float pixelsPerUnit, Vector3 point) {
    // The view is orthographic, so the distance along its right and up axes times the scale is the
    // offset from the screen's centre. At 1920 by 1080 and 100 pixels per unit, a point 2 units
    // right and 1 up is drawn at (1160, 640).
    const Quaternion orientation = state.CorrectedOrientation();
    const Vector3 fromCentre = point - state.CorrectedPosition();
    return {
        static_cast<float>(Screen::Width()) / 2 +
            Vector3::Dot(fromCentre, orientation * Vector3::RIGHT) * pixelsPerUnit,
        static_cast<float>(Screen::Height()) / 2 + Vector3::Dot(fromCentre, orientation * Vector3::UP) * pixelsPerUnit};
}

}  // namespace

REFLECT(RoomCameraFraming, RigExtension) {
    FIELD(applyOnStage);
    FIELD(farWallHeight);
    FIELD(nearWallDepth);
    FIELD(figureHeight);
    FIELD(figureHalfWidth);
}

void RoomCameraFraming::AfterStage(Ref<VirtualCamera> camera, RigStage stage, CameraState& state, float) {
    // Corrections are added to what the state already holds, so acting at one stage alone keeps
    // them from being added again at the others.
    if (stage != applyOnStage || !camera) return;
    const Ref<Transform> followed = camera->follow;
    if (!followed) return;
    const Vector3 point = followed->Position();
    const Ref<IndoorAreaData> room = RoomAt(point);
    // RoomFloor reads the first box without a check, so a room without boxes must stop here.
    if (!room || room->bounds.IsEmpty()) return;
    const Bounds floor = RoomFloor(*room, point.y);
    state.positionCorrection += CameraRigCustomConfiner::CorrectionOnto(state, floor);
    state.positionCorrection += CorrectionClearOfTheHud(state, point);
}

// Only the wheel and the bars count: the name of the place and a character's card come and go, and the view would
// jump with them.
Vector3 RoomCameraFraming::CorrectionClearOfTheHud(const CameraState& state, Vector3 feet) const {
    if (state.lens.orthographicSize <= 0 || Screen::Height() <= 0) return {};
    // The orthographic size is half the view's height: a size of 5.4 on 1080 pixels gives 100
    // pixels per unit. The check above keeps this from dividing by zero.
    const float pixelsPerUnit = static_cast<float>(Screen::Height()) / (2 * state.lens.orthographicSize);
    const Quaternion orientation = state.CorrectedOrientation();
    const Vector2 low = OnScreen(state, pixelsPerUnit, feet - orientation * Vector3::RIGHT * figureHalfWidth);
    const Vector2 high = OnScreen(state, pixelsPerUnit,
                                  feet + Vector3::UP * figureHeight + orientation * Vector3::RIGHT * figureHalfWidth);
    Rect figure = Rect::FromMinMax(Vector2::Min(low, high), Vector2::Max(low, high));
    Vector3 correction;
    for (const HUDPieceOnScreen& piece : HUDKeepClear::ShownWheelAndBars()) {
        const Vector3 shift = HUDKeepClear::ShiftOutOf(figure, piece);
        if (shift == Vector3::ZERO) continue;
        // The figure moves along with each shift, so the next piece is tested against where he
        // will then be drawn and the shifts add up.
        figure.x += shift.x;
        figure.y += shift.y;
        // The view moves against the wanted shift: to draw the figure 50 pixels further right at
        // 100 pixels per unit, it goes half a unit to the left.
        correction -= (orientation * Vector3::RIGHT * shift.x + orientation * Vector3::UP * shift.y) / pixelsPerUnit;
    }
    return correction;
}

// Takes the smallest box around all the room's boxes, so an angled room also gets the ground in
// its notch. Boxes spanning x 0 to 4 and 4 to 10 give a centre of 5 and an extent of 5.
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

// The first area that contains the point wins, in the order of the configs and then of their
// areas. Null means no room was found, and AfterStage then leaves the view alone.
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
