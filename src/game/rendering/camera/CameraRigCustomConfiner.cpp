/*
 * Shifts the camera so that the ground in view stays on the bottom face of a box. After the chosen
 * rig stage, the box is flattened to a thin floor and two view corners are projected onto it along
 * the view direction. An axis on which the view covers the whole floor is centred; on the others
 * the corners are pulled back to the nearest floor point.
 */
#include "game/rendering/camera/CameraRigCustomConfiner.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {
namespace {

constexpr float PLANE_HALF_THICKNESS = 0.005f;
constexpr float MIN_CORNER_MOVE = 1e-4f;

// The view must not be level, since forward.y is the divisor.
Vector3 OntoPlane(Vector3 point, Vector3 forward, float planeY) {
    return point + forward * ((planeY - point.y) / forward.y);
}

Bounds BottomFaceOf(const Bounds& box) {
    Bounds floor;
    floor.center = {box.center.x, box.center.y - box.extents.y, box.center.z};
    floor.extents = {box.extents.x, PLANE_HALF_THICKNESS, box.extents.z};
    return floor;
}

// A floor 12 deep equals 12 / 1.25 = 9.6 units of view height, so an orthographic size of 5, which
// shows 10, spans it and the view is centred in depth.
bool ViewSpansInDepth(const Bounds& floor, const Lens& lens) {
    return 2 * floor.extents.z / CameraRigCustomConfiner::GROUND_DEPTH_PER_VIEW_HEIGHT <= 2 * lens.orthographicSize;
}

}  // namespace

REFLECT(CameraRigCustomConfiner, RigExtension) {
    FIELD(applyOnStage);
    FIELD(boundingCollider);
}

// A disabled or inactive collider counts as no box, and the camera then moves freely.
bool CameraRigCustomConfiner::IsValid() const {
    return boundingCollider && boundingCollider->IsEnabled() &&
           boundingCollider->GetSceneObject()->IsActiveInHierarchy();
}

void CameraRigCustomConfiner::AfterStage(Ref<VirtualCamera>, RigStage stage, CameraState& state, float) {
    if (stage != applyOnStage || !IsValid()) return;
    state.positionCorrection += ComputeCorrection(state);
}

// The bounds are read on each call, so a box that moves or changes size takes effect at the next
// update.
Vector3 CameraRigCustomConfiner::ComputeCorrection(const CameraState& state) const {
    return CorrectionOnto(state, BottomFaceOf(boundingCollider->GetBounds()));
}

bool CameraRigCustomConfiner::ViewSpansAcross(const Bounds& floor, const Lens& lens) {
    return 2 * lens.orthographicSize * lens.aspect >= 2 * floor.extents.x;
}

Vector3 CameraRigCustomConfiner::CorrectionOnto(const CameraState& state, const Bounds& floor) {
    const Quaternion orientation = state.CorrectedOrientation();
    const Vector3 position = state.CorrectedPosition();
    const float halfHeight = state.lens.orthographicSize;
    const float halfWidth = halfHeight * state.lens.aspect;
    const Vector3 right = orientation * Vector3::RIGHT;
    const Vector3 up = orientation * Vector3::UP;
    const Vector3 forward = orientation * Vector3::FORWARD;

    Vector3 correction;
    const float distance = (floor.center.y - position.y) / forward.y;
    bool clampHorizontally = true;
    bool clampDepth = true;
    if (ViewSpansAcross(floor, state.lens)) {
        correction.x = floor.center.x - (position.x + forward.x * distance);
        clampHorizontally = false;
    }
    if (ViewSpansInDepth(floor, state.lens)) {
        correction.z = floor.center.z - (position.z + forward.z * distance);
        clampDepth = false;
    }

    // Upper right and lower left: for a camera that is pitched but not turned, these give the
    // largest and smallest x and z on the ground.
    const Vector3 corners[] = {position + up * halfHeight + right * halfWidth,
                               position - up * halfHeight - right * halfWidth};
    for (const Vector3 corner : corners) {
        const Vector3 onFloor = OntoPlane(corner, forward, floor.center.y);
        const Vector3 move = floor.ClosestPoint(onFloor) - onFloor;
        // Skips tiny moves, so float error at the edge does not nudge the camera. A corner 0.5
        // past the right edge gives a move of -0.5 on x.
        if (move.Magnitude() <= MIN_CORNER_MOVE) continue;
        if (clampHorizontally) correction.x += move.x;
        correction.y += move.y;
        if (clampDepth) correction.z += move.z;
    }
    return correction;
}

}  // namespace hollowmere
