/*
 * Tells whether a place lies on a capture point, and which sector of a line a team meets first
 * that it does not own.
 */
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLine.h"

// What the fighters ask of the lines and points.

namespace hollowmere {

bool FightingCapturePoint::IsOnCapturePoint(Vector3 position) const {
    // Before the radius is measured, no position counts as on the point.
    if (radius <= 0) return false;
    const Vector3 centre = GetTransform()->Position();
    const float dx = position.x - centre.x;
    const float dz = position.z - centre.z;
    return Math::Sqrt(dx * dx + dz * dz) < radius;
}

Ref<FightingSector> FightingLine::FindNearestEnemySectorBy(MireConsts::Fighting::TeamType teamType) const {
    const auto ownedBy = [&](int index) {
        const Ref<FightingSector> sector = sectors[index];
        const Ref<FightingCapturePoint> point = sector ? Ref<FightingCapturePoint>(sector->point) : nullptr;
        return point && point->ownedByTeamInGame == teamType;
    };
    // The player scans upwards and other teams downwards. With owners Player, Player, WildZombie,
    // the player gets sector 2 and WildZombie gets sector 1.
    if (teamType == MireConsts::Fighting::TeamType::Player) {
        for (int index = 0; index < sectors.Count(); index++) {
            if (!ownedBy(index)) return sectors[index];
        }
        return nullptr;
    }
    for (int index = sectors.Count() - 1; index >= 0; index--) {
        if (!ownedBy(index)) return sectors[index];
    }
    return nullptr;
}

}  // namespace hollowmere
