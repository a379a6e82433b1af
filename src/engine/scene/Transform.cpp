/*
 * Keeps the local position, rotation and scale as the truth and derives the world pose from them
 * on demand. A setter stores a local value and marks the transform and its descendants stale
 * through Invalidate; world getters go through Refresh, which brings the parents up to date first
 * and caches the result. World setters convert their value with the parent's current pose.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// An axis that is squashed flat has no inverse; it gives zero.
Vector3 Unscale(Vector3 vector, Vector3 scale) {
    const auto divide = [](float value, float factor) { return factor == 0 ? 0 : value / factor; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

Vector3 SignsOf(Vector3 scale) {
    const auto sign = [](float factor) { return factor < 0 ? -1.0f : 1.0f; };
    return {sign(scale.x), sign(scale.y), sign(scale.z)};
}

// A rotation as it appears below a parent that mirrors some of its axes.
Quaternion Mirrored(Quaternion rotation, Vector3 signs) {
    // With signs (-1, 1, 1) a turn about x stays and turns about y and z are reversed. Applied
    // twice it gives the rotation back, so SetRotation can undo what Refresh does.
    return {rotation.x * signs.y * signs.z, rotation.y * signs.x * signs.z, rotation.z * signs.x * signs.y, rotation.w};
}

}  // namespace

REFLECT(Transform, Component) {
    FIELD(localPosition);
    FIELD(localRotation);
    FIELD(localScale);
    // Loading and field edits write past the setters, so the cached pose is marked stale here.
    AFTER_LOAD(Invalidate);
    AFTER_FIELD_SET(Invalidate);
}

Vector3 Transform::LocalEulerAngles() const { return localRotation.EulerAngles(); }

void Transform::StoreLocalPosition(Vector3 value) {
    if (value.Equals(localPosition)) return;
    localPosition = value;
    Invalidate();
}

void Transform::SetLocalPosition(Vector3 value) {
    // An equal value changes nothing here, yet the hook below still runs.
    StoreLocalPosition(value);
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(Quaternion value) {
    if (value.Equals(localRotation)) return;
    localRotation = value;
    Invalidate();
}

void Transform::SetLocalEulerAngles(Vector3 value) { SetLocalRotation(Quaternion::Euler(value)); }

void Transform::SetLocalScale(Vector3 value) {
    if (value.Equals(localScale)) return;
    localScale = value;
    Invalidate();
}

Vector3 Transform::Position() const { return LocalToWorld().Position(); }

Quaternion Transform::Rotation() const {
    Refresh();
    return worldRotation;
}

Vector3 Transform::EulerAngles() const { return Rotation().EulerAngles(); }

Vector3 Transform::WorldScale() const {
    if (!parent) return localScale;
    const Matrix4& world = LocalToWorld();
    // Measures each transformed axis along the rotated one, which keeps the sign: under an
    // unrotated parent scaled (-2, 1, 1), x gives -2. LocalToWorld has just refreshed
    // `worldRotation`.
    const auto along = [&](Vector3 axis) { return Vector3::Dot(world.MultiplyVector(axis), worldRotation * axis); };
    return {along(Vector3::RIGHT), along(Vector3::UP), along(Vector3::FORWARD)};
}

void Transform::SetPosition(Vector3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

void Transform::SetRotation(Quaternion value) {
    if (parent) value = Mirrored(parent->Rotation().Inverse() * value, parent->MirrorSigns());
    SetLocalRotation(value);
}

void Transform::SetEulerAngles(Vector3 value) { SetRotation(Quaternion::Euler(value)); }

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetWorldScale(Vector3 value) {
    // With a local scale of one, WorldScale gives the parent's share alone: for a parent scale of
    // 2 and a wanted 6 the local scale becomes 3. That share depends on the rotation, so the
    // rotation must be set before.
    SetLocalScale(Vector3::ONE);
    SetLocalScale(Unscale(value, WorldScale()));
}

Vector3 Transform::Right() const { return Rotation() * Vector3::RIGHT; }

Vector3 Transform::Up() const { return Rotation() * Vector3::UP; }

Vector3 Transform::Forward() const { return Rotation() * Vector3::FORWARD; }

void Transform::LookAt(Vector3 target, Vector3 up) {
    if (target != Position()) SetRotation(Quaternion::LookRotation(target - Position(), up));
}

Vector3 Transform::TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint3x4(point); }

Vector3 Transform::TransformVector(Vector3 vector) const { return LocalToWorld().MultiplyVector(vector); }

Vector3 Transform::TransformDirection(Vector3 direction) const { return Rotation() * direction; }

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // The outermost pose is undone first. For a root at x = 1 with scale 2 and no rotation, x = 5
    // becomes 4, then 2.
    if (parent) point = parent->InverseTransformPoint(point);
    return Unscale(localRotation.Inverse() * (point - localPosition), localScale);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    if (parent) vector = parent->InverseTransformVector(vector);
    return Unscale(localRotation.Inverse() * vector, localScale);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }

const Matrix4& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld;
}

Matrix4 Transform::WorldToLocal() const {
    const Matrix4 own = Matrix4::Scale(Unscale(Vector3::ONE, localScale)) * Matrix4::Rotate(localRotation.Inverse()) *
                        Matrix4::Translate(-localPosition);
    return parent ? own * parent->WorldToLocal() : own;
}

uint32_t Transform::Version() const {
    Refresh();
    return version;
}

Vector3 Transform::MirrorSigns() const {
    Refresh();
    return mirrorSigns;
}

void Transform::Invalidate() {
    // The descendants of a stale transform are stale already, so the walk can stop. Watchers
    // therefore hear of one change and then nothing more until something refreshes the pose.
    if (stale) return;
    stale = true;
    for (const Ref<SceneObject>& child : children) child->transform->Invalidate();
    if (watched && host) host->TellComponents(&Component::OnTransformChanged);
}

void Transform::Refresh() const {
    if (!stale) return;
    localToWorld = Matrix4::TRS(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    mirrorSigns = SignsOf(localScale);
    if (parent) {
        // This call must come first: it refreshes the parent, whose cached rotation and signs are
        // read directly below.
        localToWorld = parent->LocalToWorld() * localToWorld;
        worldRotation = parent->worldRotation * Mirrored(localRotation, parent->mirrorSigns);
        mirrorSigns = Vector3::Scale(mirrorSigns, parent->mirrorSigns);
    }
    // After 4294967295 the counter wraps to 0 and moves on to 1, as 0 is never handed out.
    if (++version == 0) version = 1;
    stale = false;
}

}  // namespace engine
