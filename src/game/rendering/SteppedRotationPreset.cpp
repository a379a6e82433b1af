/*
 * Turns a direction into an angle from -180 to 180, finds the sector that holds it and snaps it to
 * one of that sector's two bounds. The plain path snaps on each call, while the smooth path keeps
 * the last angle until enough drift has added up. Both write the same remembered sector and angle,
 * so calls for different characters on one preset affect each other's smoothing.
 */
#include "game/rendering/SteppedRotationPreset.h"

#include "game/foundation/MathUtilities.h"
#include "game/foundation/ValueExtensions.h"

namespace hollowmere {
namespace {

// The arc cosine gives only 0 to 180, so the sign comes from y: (0, -1) gives -90. A direction of
// almost no length counts as 0, which avoids dividing by zero, and the clamp keeps rounding from
// pushing the cosine outside the range of Acos.
float SignedAngleOf(Vector2 direction) {
    if (direction.SqrMagnitude() < 1e-30f) return 0;
    const float cosine = Math::Clamp(direction.x / direction.Magnitude(), -1.0f, 1.0f);
    const float angle = Math::Acos(cosine) * 57.29578f;
    return direction.y < 0 ? -angle : angle;
}

}  // namespace

// In the sector 0 to 90, an angle of 30 goes to 0 and 60 goes to 90; only 45 is decided by
// roundApproach.
float Sector::GetClosestAngleByGiven(float angle) const {
    if (ComparisonExtensions::EqualsTo(angle, Middle()))
        return roundApproach == RoundType::GetGreater ? angleG : angleL;
    return angleG - angle <= angle - angleL ? angleG : angleL;
}

const List<Sector>& SteppedRotationPreset::PossibleSectors() const {
    static const List<Sector> SECTORS = {{-180, -90}, {-90, 0}, {0, 180}};
    return SECTORS;
}

float SteppedRotationPreset::GetSteppedDirection(Direction direction) {
    return GetPossibleAngleByGiven(DirectionExtensions::ConvertToVector2XZ(direction));
}

Vector2 SteppedRotationPreset::ComputeDirection(Vector2 direction) {
    return MathUtilities::AngleToVector2(ComputeAngle(direction));
}

Vector2 SteppedRotationPreset::ComputeDirectionSmooth(Vector2 direction) {
    return MathUtilities::AngleToVector2(ComputeAngleSmooth(direction));
}

Direction SteppedRotationPreset::GetDirectionFromAngle(float angle) const {
    // Sectors leave out their upper bound, so none holds 180; both half turns take the facing of
    // the last sector, which must therefore name it.
    if (Math::Abs(angle) == 180) return PossibleSectors().Last().direction;
    const Sector* sector = FindSector(angle);
    return sector ? sector->direction : Direction::None;
}

float SteppedRotationPreset::ComputePossibleAnglesWithSmooth(Vector2 direction) {
    const float angle = SignedAngleOf(direction);
    // The outer ends are taken at once, without waiting for drift.
    if (angle == PossibleSectors().First().angleL || angle == PossibleSectors().Last().angleG) {
        currentAngle = angle;
        return currentAngle;
    }
    if (currentSubSector.Contains(angle)) {
        angleAccumThreshold = 0;
    } else {
        // Drift adds up per call, not per second. With the half sector 0 to 45, an input of 49
        // adds 4 each time, so the third call reaches 12, passes the threshold of 10 and snaps to
        // 90 in the four-facing preset. One input back inside the half sector resets the sum.
        angleAccumThreshold += Math::Abs(angle - currentSubSector.GetClosestAngleByGiven(angle));
    }
    if (angleAccumThreshold < angleThreshold) return currentAngle;
    angleAccumThreshold = 0;
    return GetPossibleAngleByGiven(direction);
}

float SteppedRotationPreset::GetPossibleAngleByGiven(Vector2 direction) {
    const float angle = SignedAngleOf(direction);
    const Sector* sector = FindSector(angle);
    // Reached by an angle of exactly 180, which becomes the lower bound of the first sector, -180:
    // the same half turn.
    if (!sector) {
        currentSector = PossibleSectors().First();
        currentAngle = currentSector.angleL;
        return currentAngle;
    }
    currentSector = *sector;
    currentAngle = sector->GetClosestAngleByGiven(angle);
    const bool inLowerHalf = currentAngle == sector->angleL;
    currentSubSector =
        inLowerHalf ? Sector{sector->angleL, sector->Middle()} : Sector{sector->Middle(), sector->angleG};
    return currentAngle;
}

// The pointer leads into the list itself, so an override of PossibleSectors must return a list
// that outlives the call, as the static ones do.
const Sector* SteppedRotationPreset::FindSector(float angle) const {
    for (const Sector& sector : PossibleSectors().Items()) {
        if (sector.Contains(angle)) return &sector;
    }
    return nullptr;
}

Ref<BasicNpcSteppedRotationPreset> BasicNpcSteppedRotationPreset::Instance() {
    static const Ref<BasicNpcSteppedRotationPreset> instance = New<BasicNpcSteppedRotationPreset>();
    return instance;
}

const List<Sector>& BasicNpcSteppedRotationPreset::PossibleSectors() const {
    using enum Sector::RoundType;
    static const List<Sector> SECTORS = {
        {-180, -90, GetLower, Direction::Left},  {-90, 0, GetGreater, Direction::Down},
        {0, 90, GetLower, Direction::Right},     {90, 180, GetGreater, Direction::Up},
        {180, 180, GetGreater, Direction::Left},  // holds no angle, but names the facing of a half turn
    };
    return SECTORS;
}

}  // namespace hollowmere
