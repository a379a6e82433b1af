/*
 * Turns the offset between two rope points into a yaw for a flat mesh and the shader values that
 * draw the curve. After each frame RopeRenderer compares the points' local positions with the
 * recorded ones; a move or a setter raises needsUpdate, which leads to one UpdateRope call. That
 * call aligns the mesh first, because the end point it then sends is measured along the turned
 * mesh. RopeMeshView writes to its renderer's property block and does nothing while it has no
 * renderer. The world position that RopePoint caches plays no part in the drawing.
 */
#include "game/rendering/rope/RopeRenderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace hollowmere {
namespace {

constexpr float MOVE_THRESHOLD = 0.001f;
constexpr float ALIGN_EPSILON_SQR = 1e-4f;
constexpr float PIXEL_SCALE = 2;

const ShaderProperty START_POINT = "_StartPoint";
const ShaderProperty END_POINT = "_EndPoint";
const ShaderProperty LOOSENESS = "_Looseness";
const ShaderProperty THICKNESS = "_Thickness";
const ShaderProperty ROPE_COLOR = "_RopeColor";
const ShaderProperty EMISSION_INTENSITY = "_EmissionIntensity";
const ShaderProperty GRAVITY_STRENGTH = "_GravityStrength";
const ShaderProperty RESOLUTION = "_Resolution";
const ShaderProperty ANTI_ALIASING = "_AntiAliasing";
const ShaderProperty PIXEL_SCALE_NAME = "_PixelScale";

}  // namespace

// The parent, the cached position and the seen version are not listed, since OnCreate,
// OnFirstFrame and OnFrame rebuild them.
REFLECT(RopePoint, Behaviour) {
    FIELD(isStartPoint);
    FIELD(localOffset);
    FIELD(showGizmo);
    FIELD(gizmoColor);
    FIELD(gizmoSize);
}

REFLECT(RopeMeshView, Behaviour) {
    FIELD(lockRotation);
    FIELD(meshRenderer);
}

REFLECT(RopeRenderer, Behaviour) {
    FIELD(looseness);
    FIELD(ropeThickness);
    FIELD(ropeColor);
    FIELD(emissionIntensity);
    FIELD(gravityStrength);
    FIELD(startPoint);
    FIELD(endPoint);
    FIELD(textureResolution);
    FIELD(antiAliasing);
    FIELD(meshView);
}

void RopePoint::OnCreate() {
    parentRope = GetComponentInParent<RopeRenderer>();
    if (!parentRope) Log::Warning("RopePoint '" + GetSceneObject()->Name() + "' is not a child of a RopeRenderer!");
}

void RopePoint::OnFirstFrame() {
    RecomputeWorldPosition();
    seenTransformVersion = GetTransform()->Version();
}

// Only marks the cache stale. The position is worked out when GetWorldPosition next asks, so an
// unqueried point costs one version compare a frame.
void RopePoint::OnFrame() {
    const uint32_t version = GetTransform()->Version();
    if (version == seenTransformVersion) return;
    seenTransformVersion = version;
    positionDirty = true;
}

// The offset turns with the point but is not scaled. Without rotation, position (1, 2, 0) and
// offset (0, 0.5, 0) give (1, 2.5, 0).
void RopePoint::RecomputeWorldPosition() {
    cachedWorldPosition = GetTransform()->Position() + GetTransform()->Rotation() * localOffset;
    positionDirty = false;
}

Vector3 RopePoint::GetWorldPosition() {
    if (positionDirty) RecomputeWorldPosition();
    return cachedWorldPosition;
}

void RopePoint::SetLocalOffset(Vector3 offset) {
    localOffset = offset;
    positionDirty = true;
}

void RopePoint::SetGizmoSettings(bool show, Color color, float size) {
    showGizmo = show;
    gizmoColor = color;
    gizmoSize = size;
}

void RopeMeshView::EnsureInitialized() {
    if (!meshRenderer) meshRenderer = GetComponent<MeshRenderer>();
}

void RopeMeshView::AlignToEndPoint(Vector3 localEndPoint) {
    if (lockRotation) return;
    const Vector3 horizontal{localEndPoint.x, 0, localEndPoint.z};
    // A nearly vertical rope has no usable heading. Below 0.01 units of horizontal offset (0.0001
    // squared) the mesh is left unturned instead of following a near-zero vector.
    if (horizontal.SqrMagnitude() < ALIGN_EPSILON_SQR) {
        GetTransform()->SetLocalRotation(Quaternion::IDENTITY);
        return;
    }
    const Quaternion turn = Quaternion::FromToRotation(Vector3::LEFT, horizontal.Normalized());
    // fmod keeps the sign, so -90 stays -90 and the next line makes it 270. Only the yaw is used,
    // which keeps the mesh upright.
    float yaw = std::fmod(turn.EulerAngles().y, 360.0f);
    if (yaw < 0) yaw += 360;
    GetTransform()->SetLocalRotation(Quaternion::Euler(0, yaw, 0));
}

void RopeMeshView::UpdateRopeVisuals(int resolution, bool smooth, Vector2 start, Vector2 end, float looseness,
                                     float thickness, Color color, float emissionIntensity, float gravityStrength) {
    if (!meshRenderer) return;
    MaterialPropertyBlock& block = meshRenderer->PropertyBlock();
    block.SetVector(START_POINT, {start.x, start.y, 0, 0});
    block.SetVector(END_POINT, {end.x, end.y, 0, 0});
    UpdateRopeParameters(looseness, thickness, color, emissionIntensity, gravityStrength);
    UpdateQualitySettings(resolution, smooth);
}

void RopeMeshView::UpdateRopeParameters(float looseness, float thickness, Color color, float emissionIntensity,
                                        float gravityStrength) {
    if (!meshRenderer) return;
    MaterialPropertyBlock& block = meshRenderer->PropertyBlock();
    block.SetFloat(LOOSENESS, looseness);
    block.SetFloat(THICKNESS, thickness);
    block.SetColor(ROPE_COLOR, color);
    block.SetFloat(EMISSION_INTENSITY, emissionIntensity);
    block.SetFloat(GRAVITY_STRENGTH, gravityStrength);
}

void RopeMeshView::UpdateQualitySettings(int resolution, bool smooth) {
    if (!meshRenderer) return;
    MaterialPropertyBlock& block = meshRenderer->PropertyBlock();
    block.SetFloat(RESOLUTION, static_cast<float>(resolution));
    block.SetFloat(ANTI_ALIASING, smooth ? 1.0f : 0.0f);
    block.SetFloat(PIXEL_SCALE_NAME, PIXEL_SCALE);
}

void RopeRenderer::OnCreate() {
    if (!meshView) meshView = GetComponentInChildren<RopeMeshView>(Inactive::Include);
    if (meshView) meshView->EnsureInitialized();
}

void RopeRenderer::OnEnable() {
    ValidatePoints();
    UpdateRope();
}

void RopeRenderer::OnAfterFrame() {
    CheckForChanges();
    if (needsUpdate) UpdateRope();
    needsUpdate = false;
}

// Fills only the ends that are missing, in the order the children are found, inactive ones
// included. With fewer than two children a missing end stays null, and UpdateRope then returns
// early.
void RopeRenderer::ValidatePoints() {
    const List<Ref<RopePoint>> points = GetComponentsInChildren<RopePoint>(Inactive::Include);
    if (!startPoint && !points.IsEmpty()) {
        startPoint = points[0];
        Log::Warning("Start point was null, automatically assigned first found RopePoint child.");
    }
    if (!endPoint && points.Count() >= 2) {
        endPoint = points[1];
        Log::Warning("End point was null, automatically assigned second found RopePoint child.");
    }
    if (!startPoint || !endPoint) Log::Error("RopeRenderer requires two RopePoint child objects!");
}

void RopeRenderer::CheckForChanges() {
    if (!startPoint || !endPoint) return;
    // Local positions are compared, so moving the whole rope by its parent causes no update.
    const Vector3 start = startPoint->GetTransform()->LocalPosition();
    const Vector3 end = endPoint->GetTransform()->LocalPosition();
    // The recorded positions change only once the threshold is passed, so slow drift adds up: at
    // 0.0004 a frame, the third frame reaches 0.0012 and triggers an update.
    if (Vector3::Distance(start, lastStartPos) <= MOVE_THRESHOLD &&
        Vector3::Distance(end, lastEndPos) <= MOVE_THRESHOLD) {
        return;
    }
    lastStartPos = start;
    lastEndPos = end;
    needsUpdate = true;
}

void RopeRenderer::UpdateRope() {
    if (!meshView || !startPoint || !endPoint) return;
    const Vector3 delta = endPoint->GetTransform()->LocalPosition() - startPoint->GetTransform()->LocalPosition();
    meshView->AlignToEndPoint(delta);
    // After the turn the end lies along the mesh's negative x axis.
    const float along = meshView->LockRotation() ? delta.x : -Math::Sqrt(delta.x * delta.x + delta.z * delta.z);
    // The straight distance between the ends, without the sag. For delta (3, -1, 4) along is -5
    // and the length about 5.1; with locked rotation z is ignored, so along is 3 and the length
    // about 3.16.
    ropeLength = Math::Sqrt(along * along + delta.y * delta.y);
    const Vector3 scale = meshView->MeshScale();
    // The end is given in half mesh scales, so an offset of half the scale becomes 1. With scale
    // (10, 5), along -5 and y -1 give (-1, -0.4).
    const Vector2 end{2 * along / scale.x, 2 * delta.y / scale.y};
    meshView->UpdateRopeVisuals(textureResolution, antiAliasing, {}, end, looseness, ropeThickness, ropeColor,
                                emissionIntensity, gravityStrength);
}

// A value of 1.5 is kept as 1. The flag defers the work, so several setters called in one frame
// share a single redraw in OnAfterFrame.
void RopeRenderer::SetLooseness(float value) {
    looseness = Math::Clamp(value, 0.0f, 1.0f);
    needsUpdate = true;
}

void RopeRenderer::SetThickness(float value) {
    ropeThickness = Math::Clamp(value, 0.001f, 0.1f);
    needsUpdate = true;
}

void RopeRenderer::SetColor(Color value) {
    ropeColor = value;
    needsUpdate = true;
}

void RopeRenderer::SetEmission(float value) {
    emissionIntensity = Math::Clamp(value, 0.0f, 5.0f);
    needsUpdate = true;
}

void RopeRenderer::SetGravityStrength(float value) {
    gravityStrength = Math::Clamp(value, 1.0f, 10.0f);
    needsUpdate = true;
}

// Sends the fields as they stand, without the setters' clamping. The renderer is looked up first,
// so this works even before OnCreate has run.
void RopeRenderer::OnRopeParameterChanged() {
    if (meshView) {
        meshView->EnsureInitialized();
        meshView->UpdateRopeParameters(looseness, ropeThickness, ropeColor, emissionIntensity, gravityStrength);
    }
    needsUpdate = true;
}

void RopeRenderer::OnRopePointChanged() {
    needsUpdate = true;
    ValidatePoints();
}

// Raises no flag, because these values affect neither the mesh's turn nor the end point.
void RopeRenderer::OnQualityParameterChanged() {
    if (meshView) meshView->UpdateQualitySettings(textureResolution, antiAliasing);
}

}  // namespace hollowmere
