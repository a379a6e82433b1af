#pragma once

#include "game/foundation/Direction.h"

namespace hollowmere {

// The angles from `angleL` up to, but without, `angleG`.
struct Sector {
    enum class RoundType { GetLower, GetGreater };

    float angleL = 0;
    float angleG = 0;
    RoundType roundApproach = RoundType::GetLower;  // where the exact middle goes
    Direction direction = Direction::None;

    bool Contains(float angle) const { return angleL <= angle && angle < angleG; }
    float Middle() const { return (angleL + angleG) / 2; }
    // The nearer bound.
    float GetClosestAngleByGiven(float angle) const;
};

// Snaps a direction on the ground to one of the few angles that a character has sprites for. Angles run from +x
// towards +z. A preset remembers its last snapping, on behalf of all its users.
class SteppedRotationPreset : public Object {
public:
    virtual const List<Sector>& PossibleSectors() const;
    virtual float GetSteppedDirection(Direction direction);

    float ComputeAngle(Vector2 direction) { return GetPossibleAngleByGiven(direction); }
    Vector2 ComputeDirection(Vector2 direction);

    // These keep the last angle until the input has strayed far enough, against flicker at a border.
    float ComputeAngleSmooth(Vector2 direction) { return ComputePossibleAnglesWithSmooth(direction); }
    Vector2 ComputeDirectionSmooth(Vector2 direction);

    Direction GetDirectionFromAngle(float angle) const;

protected:
    virtual float ComputePossibleAnglesWithSmooth(Vector2 direction);

private:
    float GetPossibleAngleByGiven(Vector2 direction);
    const Sector* FindSector(float angle) const;

    Sector currentSector;
    Sector currentSubSector;        // the half of `currentSector` on the side of `currentAngle`
    float angleAccumThreshold = 0;  // the drift so far
    float angleThreshold = 10;
    float currentAngle = 0;
};

// Four facings; diagonals go to the horizontal ones.
class BasicNpcSteppedRotationPreset : public SteppedRotationPreset {
public:
    static Ref<BasicNpcSteppedRotationPreset> Instance();

    const List<Sector>& PossibleSectors() const override;
};

}  // namespace hollowmere
