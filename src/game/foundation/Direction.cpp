/*
 * Converts between facings, ground vectors and signed angles. Vectors and angles become facings
 * through the shared stepped rotation preset, so its steps decide where one facing gives way to
 * the next. The way back uses plain switches.
 */
#include "game/foundation/Direction.h"

#include "game/rendering/SteppedRotationPreset.h"

namespace hollowmere {

REFLECT_ENUM(Direction);

namespace DirectionExtensions {
namespace {

void WarnOfInvalid(Direction direction) {
    Log::Warning("DirectionExtensions Error: no direction [{0}] setup.", direction);
}

}  // namespace

Vector3 ConvertToVector3(Direction direction) {
    switch (direction) {
        case Direction::Right: return Vector3::RIGHT;
        case Direction::Up: return Vector3::FORWARD;
        case Direction::Left: return Vector3::LEFT;
        case Direction::Down: return Vector3::BACK;
        default: WarnOfInvalid(direction); return Vector3::ZERO;
    }
}

Vector2 ConvertToVector2XZ(Direction direction) { return ConvertToVector3(direction).XZ(); }

float ConvertToSignedAngle(Direction direction) {
    switch (direction) {
        case Direction::Right: return 0;
        case Direction::Up: return 90;
        case Direction::Left: return 180;
        case Direction::Down: return -90;
        default: WarnOfInvalid(direction); return 0;
    }
}

Direction ConvertFromVector2(Vector2 ground) {
    return ConvertFromSignedAngle(BasicNpcSteppedRotationPreset::Instance()->ComputeAngle(ground));
}

Direction ConvertFromVector3(Vector3 vector) { return ConvertFromVector2(vector.XZ()); }

Direction ConvertFromSignedAngle(float degrees) {
    return BasicNpcSteppedRotationPreset::Instance()->GetDirectionFromAngle(degrees);
}

Direction ClockwiseDir(Direction direction) {
    switch (direction) {
        case Direction::Up: return Direction::Right;
        case Direction::Right: return Direction::Down;
        case Direction::Down: return Direction::Left;
        case Direction::Left: return Direction::Up;
        // Unlike the conversions to vectors and angles, this gives None for an invalid facing
        // without a warning.
        default: return Direction::None;
    }
}

Direction OppositeDir(Direction direction) {
    // Two quarter turns make a half turn: Up goes to Right, then to Down. The check hands an
    // invalid value back as it is, where ClockwiseDir would make it None.
    return IsValid(direction) ? ClockwiseDir(ClockwiseDir(direction)) : direction;
}

// Relies on the enum's order: the four facings lie together from Right to Down, with None before
// them.
bool IsValid(Direction direction) { return direction >= Direction::Right && direction <= Direction::Down; }

Vector2 ConvertVector3DirectionToVector2XZ(Vector3 vector) { return {vector.XY().Normalized().x, 0}; }

}  // namespace DirectionExtensions
}  // namespace hollowmere
