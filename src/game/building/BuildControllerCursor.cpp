/*
 * Turns mouse or pad input into a screen point, and that point into a snapped spot for the build
 * pointer. GetCursorPosition gives the point; UpdatePointerAtPos casts it onto the ground, snaps
 * the hit and moves the pointer if the spot changed. The pad moves relative to the last result, so
 * lastCursorPos, lastSnappedCursorPos and curPosVisualCenter carry state from one frame to the
 * next.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildController.h"
#include "game/building/BuildMoveHelper.h"
#include "game/building/BuildPointer.h"
#include "game/building/BuildPointerObject.h"
#include "game/building/WgoBuildPointer.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/VisualConsts.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Wgo.h"

// How the cursor of the mouse or the pad becomes a snapped spot on the build grid.

namespace hollowmere {
namespace {

constexpr float GROUND_RAY_LENGTH = 100;
constexpr float PIXEL_DEPTH = 0.0125f;  // one graphical pixel on z
// Compared with squared lengths, so input shorter than about 0.003 counts as released.
constexpr float PAD_DEAD_ZONE = 1e-5f;
constexpr float MOVE_EPSILON_XZ = 1e-5f;
constexpr float MOVE_EPSILON_Y = 0.001f;

// Gives one direction at a time: up wins over down, then left, then right, so the keys make no
// diagonals.
Vector2 PadDirection() {
    if (MireInput::GetKey(GameKey::DpadUp)) return {0, 1};
    if (MireInput::GetKey(GameKey::DpadDown)) return {0, -1};
    if (MireInput::GetKey(GameKey::DpadLeft)) return {-1, 0};
    if (MireInput::GetKey(GameKey::DpadRight)) return {1, 0};
    return {};
}

}  // namespace

Vector3 BuildController::GetCursorPosition(float deltaTime) {
    if (!MireInput::IsGamepadActive()) {
        const Vector2 mouse = Input::MousePosition();
        return {mouse.x, mouse.y, 0};
    }
    const Vector2 pad = PadDirection();
    if (pad.SqrMagnitude() <= PAD_DEAD_ZONE) {
        dpadPressedOnce = false;
        const Vector2 stick = MireInput::GetDirection();
        if (stick.SqrMagnitude() > PAD_DEAD_ZONE) return MoveCursorContinuously(stick, deltaTime, true);
        // With the pad at rest the next push starts slow again. Placement returns to the snapped
        // world spot, which holds the preview on its cell while the camera moves; the free cursor
        // keeps its screen pixel.
        gamepadCursorSpeed = GetGamepadCursorMinSpeed();
        return ClampToScreen(IsFreeCursorMode() ? lastCursorPos : ScreenPointOfWorld(lastSnappedCursorPos));
    }
    // In placement the first frame of a press jumps one whole cell, and the frames after it glide
    // until the key is released.
    if (IsFreeCursorMode() || dpadPressedOnce) return MoveCursorContinuously(pad, deltaTime, false);

    dpadPressedOnce = true;
    const Vector2 cell = BuildConsts::BUILD_GRID_SIZE_WORLD_UNIT;
    const Vector3 next = curPosVisualCenter + Vector3(cell.x * pad.x, 0, cell.y * pad.y);
    return ClampToScreen(ScreenPointOfWorld(next));
}

Vector3 BuildController::MoveCursorContinuously(Vector2 direction, float deltaTime, bool isStick) {
    Vector2 move;
    if (IsFreeCursorMode()) {
        // Speed here is in UI-scaled pixels per second: with the default fields it climbs from 250
        // to 400 in 2 seconds. The clamp also lifts a much lower speed left over from placement.
        gamepadCursorSpeed = std::clamp(gamepadCursorSpeed + gamepadRemoveCursorAcceleration * deltaTime,
                                        gamepadRemoveCursorMinSpeed, gamepadRemoveCursorMaxSpeed);
        move = direction * gamepadCursorSpeed * MireUI::ScaleFactor() * deltaTime;
    } else {
        const float length = direction.Magnitude();
        // Dividing by the tilt lets a half-tilted stick gain speed faster: 6 / 0.5 = 12, the upper
        // limit, against 6 at full tilt. The move itself is still scaled by the tilt.
        const float acceleration =
            isStick && length > 0 ? gamepadCursorAcceleration / length : gamepadCursorAcceleration;
        const float clamped = std::clamp(acceleration, gamepadCursorAcceleration, gamepadCursorMaxAcceleration);
        gamepadCursorSpeed =
            std::clamp(gamepadCursorSpeed + clamped * deltaTime, gamepadCursorMinSpeed, gamepadCursorMaxSpeed);
        move = direction * gamepadCursorSpeed;  // screen pixels per frame
    }
    return ClampToScreen(lastCursorPos + Vector3(move.x, move.y, 0));
}

Vector3 BuildController::ClampToScreen(Vector3 cursor) const {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp does
    // not allow: at width 80 and offset 50 it gives 50, not 30.
    const float x = std::clamp(cursor.x, gamepadCursorScreenOffsetX,
                               std::max(gamepadCursorScreenOffsetX, width - gamepadCursorScreenOffsetX));
    const float y = std::clamp(cursor.y, gamepadCursorScreenOffsetY,
                               std::max(gamepadCursorScreenOffsetY, height - gamepadCursorScreenOffsetY));
    return {x, y, 0};
}

Vector3 BuildController::ScreenPointOfWorld(Vector3 worldPoint) const {
    const Vector3 screen = CameraSystem::WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y, 0};
}

// From a screen point to the grid

void BuildController::UpdatePointerAtPos(Vector3 screenPosition, bool forceUpdate) {
    // Stored before the ray is cast, so the pad continues from here even when no ground is found
    // and the pointer stays where it was.
    lastCursorPos = screenPosition;
    const Ray ray = CameraSystem::ScreenPointToRay(screenPosition);
    const QueryFilter ground(MireConsts::Layers::GROUND_MASK, Triggers::Collide,
                             static_cast<int>(groundRayHits.size()));
    const int count = Physics::RaycastNonAlloc(ray.origin, ray.direction, GROUND_RAY_LENGTH, groundRayHits, ground);

    const RaycastHit* nearest = nullptr;
    for (int i = 0; i < count; ++i) {
        if (IsIgnoredBuildRayCollider(groundRayHits[i].collider)) continue;
        if (!nearest || groundRayHits[i].distance < nearest->distance) nearest = &groundRayHits[i];
    }
    if (!nearest) return;

    Vector3 hit = nearest->point;
    hit.z = SnapGroundHitZ(hit.z);
    const Vector3 visualCenter = VisualCenterFromGroundHit(hit);
    lastSnappedCursorPos = visualCenter;
    const bool changed = std::abs(visualCenter.x - curPosVisualCenter.x) > MOVE_EPSILON_XZ ||
                         std::abs(visualCenter.z - curPosVisualCenter.z) > MOVE_EPSILON_XZ ||
                         std::abs(visualCenter.y - curPosVisualCenter.y) > MOVE_EPSILON_Y;
    if (changed || forceUpdate) MovePointerObject(visualCenter);
}

// For example, 0.02 / 0.0125 = 1.6 rounds to 2 pixels, which gives 0.025.
float BuildController::SnapGroundHitZ(float z) { return std::round(z / PIXEL_DEPTH) * PIXEL_DEPTH; }

// True for colliders the ray must see through. Temporary and lifted objects are among them, or the
// pointer could climb onto the very thing being placed. A collider outside any Wgo counts as
// ground.
bool BuildController::IsIgnoredBuildRayCollider(const Ref<Collider>& collider) {
    if (!collider) return true;
    const Ref<Wgo> view = collider->GetComponentInParent<Wgo>(Inactive::Include);
    if (!view) return false;
    if (view->IsLiftedForMove()) return true;
    const Ref<WgoData> record = view->Data();
    return record && (record->isTempObject || BuildMoveHelper::IsLifted(record->UniqueId()));
}

Vector3 BuildController::SnapToGrid(Vector3 position) const {
    return VisualConsts::GetRoundedPosXZ(position, gridStep);
}

Vector3 BuildController::VisualCenterFromGroundHit(Vector3 groundPoint) const {
    const Ref<WorldZone> zone = currentWorldZone;
    Vector3 point = groundPoint;
    // Hits on raised ground are brought to the zone's ground plane first, so that all heights
    // share one grid.
    if (zone) point = VisualConsts::ProjectElevationPointToGround(point, zone->GroundPlaneY());

    const Ref<BuildPointer> pointer = buildPointer;
    const Vector3 shift = pointer ? pointer->ShiftToVisualCenter() : Vector3();
    // The shift comes off before rounding and goes back on after, so the pointer's origin lands on
    // the grid, not its centre: with a shift of 0.5, x = 3.2 rounds 2.7 and then regains 0.5.
    Vector3 center = SnapToGrid(point - shift) + shift + BuildCursorGroundLift;

    float elevationY = 0;
    // Looked up at the snapped spot, since its elevation can differ from that under the cursor.
    if (zone && zone->TryGetBuildElevationY(center.x, center.z, elevationY))
        center = VisualConsts::ProjectGroundPointToElevation(center, elevationY);
    return center;
}

Vector3 BuildController::AlignPlacedPosition(Vector3 worldPosition) const {
    const Ref<BuildPointer> pointer = buildPointer;
    Vector3 point = worldPosition;
    if (const Ref<WgoBuildPointer> placing = pointer ? As<WgoBuildPointer>(pointer->PointerObject()) : nullptr)
        point = point - placing->PreviewOffset();

    const Ref<WorldZone> zone = currentWorldZone;
    if (zone) {
        const float groundY = zone->GroundPlaneY();
        // The position already contains the lift, so it is projected against the lifted plane and
        // set to ground level; the lift is added back once below.
        point = VisualConsts::ProjectElevationPointToGround(point, groundY + BuildCursorGroundLift.y).WithY(groundY);
    } else {
        point.y -= BuildCursorGroundLift.y;
    }
    const Vector3 shift = pointer ? pointer->ShiftToVisualCenter() : Vector3();
    // Unlike a ground hit, this point stands for the object's origin, so the shift is added only
    // after rounding.
    Vector3 center = SnapToGrid(point) + BuildCursorGroundLift + shift;

    float elevationY = 0;
    if (zone && zone->TryGetBuildElevationY(center.x, center.z, elevationY))
        center = VisualConsts::ProjectGroundPointToElevation(center, elevationY);
    return center;
}

void BuildController::MovePointerObject(Vector3 visualCenter) {
    const Ref<BuildPointer> pointer = buildPointer;
    curPosVisualCenter = visualCenter;
    curPosActual = visualCenter - (pointer ? pointer->ShiftToVisualCenter() : Vector3());
    if (!pointer) return;
    // The order matters: availability and the ghosts are both worked out from the pointer at its
    // new position.
    pointer->UpdatePos(curPosActual);
    pointer->UpdateAvailability();
    UpdateFullCoverSoftBuildAreaHints();
}

}  // namespace hollowmere
