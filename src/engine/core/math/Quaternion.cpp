/*
 * Builds, combines, blends and reads back rotations held as quaternions. Four-component sums are
 * handed to NormalizedFrom, which brings them back to length 1, so the formulas may leave out a
 * common factor. The two products do not normalize, and turning a point counts on length 1.
 */
#include "engine/core/math/Quaternion.h"

#include "engine/core/Format.h"
#include "engine/core/math/Vector4.h"

namespace engine {

namespace {

Vector4 AsVector(Quaternion rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

Quaternion NormalizedFrom(Vector4 vector) {
    const float length = vector.Magnitude();
    // Written as a negation so that a NaN length gives the identity too.
    if (!(length > 0)) return Quaternion::IDENTITY;
    return {vector.x / length, vector.y / length, vector.z / length, vector.w / length};
}

// A quaternion and its negative are one rotation; blending with the nearer of the two takes the short way round.
Vector4 NearestForm(Quaternion rotation, Quaternion reference) {
    return AsVector(rotation) * Math::Sign(Quaternion::Dot(rotation, reference));
}

Vector3 AnyPerpendicular(Vector3 direction) {
    // Up without its part along the direction. Within about half a degree of vertical too little
    // is left to normalize, and x serves instead.
    const Vector3 upright = Vector3::ProjectOnPlane(Vector3::UP, direction);
    return upright.SqrMagnitude() > 1e-4f ? upright.Normalized() : Vector3::RIGHT;
}

// Each case divides by the largest component, which keeps the result accurate.
Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // For a rotation, 1 + trace is 4w² and `spin` is 4w times (x, y, z). A quarter turn about y
    // has trace 1 and spin (0, 2, 0), and (0, 2, 0, 2) normalizes to about (0, 0.707, 0, 0.707).
    const float trace = right.x + up.y + forward.z;
    const Vector3 spin(up.z - forward.y, forward.x - right.z, right.y - up.x);
    if (trace > 0) return NormalizedFrom(Vector4(spin, 1 + trace));

    const float xy = right.y + up.x;
    const float xz = forward.x + right.z;
    const float yz = up.z + forward.y;
    // A half turn about y has trace -1 and no spin, so w is useless as a divisor. Here up.y is the
    // largest, and (0, 4, 0, 0) gives (0, 1, 0, 0).
    if (right.x >= up.y && right.x >= forward.z) return NormalizedFrom({1 + 2 * right.x - trace, xy, xz, spin.x});
    if (up.y >= forward.z) return NormalizedFrom({xy, 1 + 2 * up.y - trace, yz, spin.y});
    return NormalizedFrom({xz, yz, 1 + 2 * forward.z - trace, spin.z});
}

// Rounding noise just below zero must not come out as 360.
float PositiveDegrees(float radians) {
    const float degrees = radians * Math::RAD_TO_DEG;
    return degrees < -1e-4f ? degrees + 360 : Math::Max(degrees, 0.0f);
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    return AngleAxis(y, Vector3::UP) * AngleAxis(x, Vector3::RIGHT) * AngleAxis(z, Vector3::FORWARD);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    if (axis == Vector3::ZERO) return IDENTITY;
    const float half = degrees * Math::DEG_TO_RAD / 2;
    const Vector3 scaled = axis.Normalized() * Math::Sin(half);
    return {scaled.x, scaled.y, scaled.z, Math::Cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from.Normalize();
    to.Normalize();
    const float cosine = Vector3::Dot(from, to);
    // For opposite directions the cross product and 1 + cosine both vanish and leave no axis, so
    // one is picked. Otherwise their ratio is the tangent of half the angle, which is what a
    // quaternion needs.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    return NormalizedFrom(Vector4(Vector3::Cross(from, to), 1 + cosine));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward.Normalize();
    const Vector3 right = Vector3::Cross(up, forward).Normalized();
    // `up` runs along `forward`, or one of them is zero, so there is no sideways axis to build on.
    if (right == Vector3::ZERO) return FromToRotation(Vector3::FORWARD, forward);
    return FromAxes(right, Vector3::Cross(forward, right), forward);
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion unit = Normalized();
    const Vector3 right = unit * Vector3::RIGHT;
    const Vector3 up = unit * Vector3::UP;
    const Vector3 forward = unit * Vector3::FORWARD;
    const float level = forward.XZ().Magnitude();
    const float pitch = PositiveDegrees(Math::Atan2(-forward.y, level));

    // Looking straight up or down, y and z turn about the same line, and y takes the whole turn.
    if (level < 1e-4f) return {pitch, PositiveDegrees(Math::Atan2(-right.z, right.x)), 0};
    // The cosine of the pitch scales both arguments of each Atan2 and cancels out, which is why it
    // must not be near zero here.
    return {pitch, PositiveDegrees(Math::Atan2(forward.x, forward.z)), PositiveDegrees(Math::Atan2(right.y, up.y))};
}

Quaternion Quaternion::Normalized() const { return NormalizedFrom(AsVector(*this)); }

std::string Quaternion::ToString() const { return AsVector(*this).ToString("F5"); }

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // The vector part holds the sine of half the angle and w its cosine. Abs folds a turn of 270
    // degrees into the shorter 90, and Atan2 stays accurate for tiny angles.
    return 2 * Math::Atan2(AsVector(turn).XYZ().Magnitude(), Math::Abs(turn.w)) * Math::RAD_TO_DEG;
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    return NormalizedFrom(Vector4::Lerp(AsVector(from), NearestForm(to, from), t));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    const Vector4 start = AsVector(from);
    const Vector4 end = NearestForm(to, from);
    // Two quaternions lie half as far apart as the rotations they stand for.
    const float arc = Angle(from, to) * Math::DEG_TO_RAD / 2;
    if (arc < 1e-4f) return NormalizedFrom(Vector4::LerpUnclamped(start, end, t));
    // NormalizedFrom replaces the usual division by the sine of `arc`. Near zero both weights
    // would vanish, hence the straight blend above.
    return NormalizedFrom(start * Math::Sin((1 - t) * arc) + end * Math::Sin(t * arc));
}

Quaternion Quaternion::RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = Angle(current, target);
    // The test for 0 matters when the limit is negative, as the division below would fail. With 90
    // degrees to go and a limit of 30, t is a third.
    if (angle == 0 || angle <= maxDegrees) return target;
    return SlerpUnclamped(current, target, maxDegrees / angle);
}

Quaternion Quaternion::operator*(Quaternion other) const {
    const Vector3 own(x, y, z);
    const Vector3 others(other.x, other.y, other.z);
    const Vector3 axis = others * w + own * other.w + Vector3::Cross(own, others);
    return {axis.x, axis.y, axis.z, w * other.w - Vector3::Dot(own, others)};
}

Vector3 Quaternion::operator*(Vector3 point) const {
    const Vector3 axis(x, y, z);
    const Vector3 swing = Vector3::Cross(axis, point) * 2;
    return point + swing * w + Vector3::Cross(axis, swing);
}

}  // namespace engine
