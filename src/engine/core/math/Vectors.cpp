/*
 * Implements the text, comparison and geometry operations of the float and integer vectors. Maths
 * that does not depend on the number of axes sits in templates in the unnamed namespace, to which
 * members of Vector2, Vector3 and Vector4 forward, so a change to one template reaches every size
 * that uses it. Only Vector3 turns directions, by way of Quaternion. No function here keeps state
 * between calls: SmoothDamp reads and updates a velocity that its caller holds.
 */
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2Int.h"
#include "engine/core/math/Vector3Int.h"
#include "engine/core/math/Vector4.h"

namespace engine {

namespace {

// Pointers to members turn an axis number into a field without relying on how the fields lie in
// memory. Their order decides what [0], [1] and so on mean.
constexpr float Vector2::* AXES_2[] = {&Vector2::x, &Vector2::y};
constexpr float Vector3::* AXES_3[] = {&Vector3::x, &Vector3::y, &Vector3::z};
constexpr float Vector4::* AXES_4[] = {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w};

// Runs before each table lookup, since an index outside AXES_2, AXES_3 or AXES_4 would be
// undefined behaviour. With a count of 3, axes 0 to 2 pass, while -1 and 3 throw.
int CheckedAxis(int axis, int count) {
    if (axis < 0 || axis >= count) throw ArgumentOutOfRangeException(Format("The vector has no axis {}.", axis));
    return axis;
}

std::string Describe(std::initializer_list<float> components, std::string_view pattern) {
    std::string text;
    for (const float component : components) text += (text.empty() ? "(" : ", ") + ToString(component, pattern);
    return text + ")";
}

// A vector no longer than the tolerance gives ZERO rather than a division by almost nothing, so a
// caller of Normalized must be ready for a result without a direction.
template <typename Vector>
Vector UnitOf(Vector vector) {
    const float length = vector.Magnitude();
    return length > Math::VECTOR_TOLERANCE ? vector / length : Vector::ZERO;
}

// Compares squares, so the root is taken only when the vector has to shrink. For (3, 4) and a
// limit of 2, 25 > 4 holds and the result is (3, 4) / 5 * 2 = (1.2, 1.6). A zero vector never
// reaches the division.
template <typename Vector>
Vector Shortened(Vector vector, float maxLength) {
    return vector.SqrMagnitude() > maxLength * maxLength ? vector / vector.Magnitude() * maxLength : vector;
}

template <typename Vector>
Vector StepTowards(Vector current, Vector target, float maxDistance) {
    const float distance = Vector::Distance(current, target);
    // Returning the target itself, not a sum that rounding could leave beside it, lets a caller
    // test for arrival. The zero test matters when maxDistance is negative: the second test then
    // fails and the step would divide by zero.
    if (distance == 0 || distance <= maxDistance) return target;
    return current + (target - current) / distance * maxDistance;
}

// Moves like a critically damped spring, solved in closed form rather than by adding up small
// forces. With current 10, target 0, velocity 0, smoothTime 1, deltaTime 0.5 and a high maxSpeed,
// stiffness is 2, decay 0.368, offset 10 and drift 10, so next is 20 * 0.368 = 7.36 and velocity
// becomes -7.36. The caller must pass the same velocity variable on each call for one motion.
template <typename Vector>
Vector Damp(Vector current, Vector target, Vector& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0) return current;
    // Keeps the division below from meeting zero.
    smoothTime = Math::Max(smoothTime, 0.0001f);
    const float stiffness = 2 / smoothTime;
    const float decay = Math::Exp(-stiffness * deltaTime);

    // Limits speed by limiting the distance that pulls: with maxSpeed 5 and smoothTime 0.2, at
    // most 1 unit counts. From here on, current - offset stands in for the target.
    const Vector offset = Shortened(current - target, maxSpeed * smoothTime);
    const Vector drift = (velocity + offset * stiffness) * deltaTime;
    const Vector next = current - offset + (offset + drift) * decay;
    // The product is positive when next lies beyond the real target as seen from current. The
    // result then snaps to the target and the velocity is cleared, so the motion does not swing
    // back.
    const bool overshoots = Vector::Dot(target - current, next - target) > 0;
    velocity = overshoots ? Vector::ZERO : (velocity - drift * stiffness) * decay;
    return overshoots ? target : next;
}

template <typename Vector>
float AngleBetween(Vector from, Vector to) {
    const float lengths = Math::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and the arc cosine
    // would then be NaN, hence the clamp. The angle has no sign and lies between 0 and 180
    // degrees.
    return Math::Acos(Math::Clamp(Vector::Dot(from, to) / lengths, -1.0f, 1.0f)) * Math::RAD_TO_DEG;
}

bool HasDirection(Vector3 vector) { return vector != Vector3::ZERO; }

// Gives a direction of unit length; the caller applies the length. The limit is put on the
// rotation, by going from no turn towards the whole turn.
Vector3 TurnedDirection(Vector3 from, Vector3 to, float maxDegrees) {
    const Quaternion wholeTurn = Quaternion::FromToRotation(from, to);
    return Quaternion::RotateTowards(Quaternion::IDENTITY, wholeTurn, maxDegrees) * from.Normalized();
}

}  // namespace

float& Vector2::operator[](int axis) { return this->*AXES_2[CheckedAxis(axis, 2)]; }
float Vector2::operator[](int axis) const { return this->*AXES_2[CheckedAxis(axis, 2)]; }
Vector2 Vector2::Normalized() const { return UnitOf(*this); }
std::string Vector2::ToString(std::string_view pattern) const { return Describe({x, y}, pattern); }
// Works on each axis alone, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)}; }
Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) { return Shortened(vector, maxLength); }
// The normal must have unit length, or the correction is scaled wrongly. For (1, -1) and normal
// (0, 1) the dot product is -1, which gives (1, 1).
Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}
float Vector2::Angle(Vector2 from, Vector2 to) { return AngleBetween(from, to); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return StepTowards(current, target, maxDistance);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

std::string Vector2Int::ToString() const { return Format("({}, {})", x, y); }

Vector2Int Vector2Int::Min(Vector2Int a, Vector2Int b) { return {Math::Min(a.x, b.x), Math::Min(a.y, b.y)}; }

Vector2Int Vector2Int::Max(Vector2Int a, Vector2Int b) { return {Math::Max(a.x, b.x), Math::Max(a.y, b.y)}; }

Vector2Int Vector2Int::RoundToInt(Vector2 vector) { return {Math::RoundToInt(vector.x), Math::RoundToInt(vector.y)}; }

Vector2Int Vector2Int::FloorToInt(Vector2 vector) { return {Math::FloorToInt(vector.x), Math::FloorToInt(vector.y)}; }

Vector2Int Vector2Int::CeilToInt(Vector2 vector) { return {Math::CeilToInt(vector.x), Math::CeilToInt(vector.y)}; }

float& Vector3::operator[](int axis) { return this->*AXES_3[CheckedAxis(axis, 3)]; }
float Vector3::operator[](int axis) const { return this->*AXES_3[CheckedAxis(axis, 3)]; }
Vector3 Vector3::Normalized() const { return UnitOf(*this); }
std::string Vector3::ToString(std::string_view pattern) const { return Describe({x, y, z}, pattern); }
Vector3 Vector3::Min(Vector3 a, Vector3 b) { return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)}; }
Vector3 Vector3::Max(Vector3 a, Vector3 b) { return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)}; }
Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) { return Shortened(vector, maxLength); }
Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}
float Vector3::Angle(Vector3 from, Vector3 to) { return AngleBetween(from, to); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return StepTowards(current, target, maxDistance);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

// The order of the arguments matters: swapping them flips the sign. The x axis crossed with the y
// axis gives (0, 0, 1), and parallel vectors give zero.
Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Dividing by the squared length lets the direction have any length but zero, for which the result
// is ZERO. Projecting (3, 4, 0) on (2, 0, 0) gives a factor of 6 / 4 = 1.5 and so (3, 0, 0).
Vector3 Vector3::Project(Vector3 vector, Vector3 direction) {
    const float squaredLength = direction.SqrMagnitude();
    return squaredLength > 0 ? direction * (Dot(vector, direction) / squaredLength) : ZERO;
}

// A zero normal leaves the vector unchanged, because Project then gives ZERO.
Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 normal) { return vector - Project(vector, normal); }

// Blends direction and length apart: halfway from (2, 0, 0) to (0, 4, 0) the length is 3 at 45
// degrees. Without a direction at both ends there is no turn to blend, so it falls back to a
// straight line.
Vector3 Vector3::Slerp(Vector3 from, Vector3 to, float t) {
    if (!HasDirection(from) || !HasDirection(to)) return Lerp(from, to, t);
    const Quaternion turn = Quaternion::Slerp(Quaternion::IDENTITY, Quaternion::FromToRotation(from, to), t);
    return turn * from.Normalized() * Math::Lerp(from.Magnitude(), to.Magnitude(), t);
}

// The two limits act independently, so the length can arrive before the direction or after it. If
// either vector is zero, only maxLengthChange counts.
Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxDegrees, float maxLengthChange) {
    if (!HasDirection(current) || !HasDirection(target)) return MoveTowards(current, target, maxLengthChange);
    const float length = Math::MoveTowards(current.Magnitude(), target.Magnitude(), maxLengthChange);
    return TurnedDirection(current, target, maxDegrees) * length;
}

std::string Vector3Int::ToString() const { return Format("({}, {}, {})", x, y, z); }

Vector3Int Vector3Int::Min(Vector3Int a, Vector3Int b) {
    return {Math::Min(a.x, b.x), Math::Min(a.y, b.y), Math::Min(a.z, b.z)};
}

Vector3Int Vector3Int::Max(Vector3Int a, Vector3Int b) {
    return {Math::Max(a.x, b.x), Math::Max(a.y, b.y), Math::Max(a.z, b.z)};
}

Vector3Int Vector3Int::RoundToInt(Vector3 vector) {
    return {Math::RoundToInt(vector.x), Math::RoundToInt(vector.y), Math::RoundToInt(vector.z)};
}

Vector3Int Vector3Int::FloorToInt(Vector3 vector) {
    return {Math::FloorToInt(vector.x), Math::FloorToInt(vector.y), Math::FloorToInt(vector.z)};
}

Vector3Int Vector3Int::CeilToInt(Vector3 vector) {
    return {Math::CeilToInt(vector.x), Math::CeilToInt(vector.y), Math::CeilToInt(vector.z)};
}

float& Vector4::operator[](int axis) { return this->*AXES_4[CheckedAxis(axis, 4)]; }
float Vector4::operator[](int axis) const { return this->*AXES_4[CheckedAxis(axis, 4)]; }
Vector4 Vector4::Normalized() const { return UnitOf(*this); }
std::string Vector4::ToString(std::string_view pattern) const { return Describe({x, y, z, w}, pattern); }

}  // namespace engine
