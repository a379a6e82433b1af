#pragma once

#include <cstdint>
#include <vector>

#include "game/Prelude.h"

namespace hollowmere {

class ICombatEntity;

// The enemies sorted out of one set of candidates. Idle allies decide again every frame, so the decisions of one
// frame that see the same candidates share these, and so do the stop conditions copied from them. They also keep
// where the enemies without dock points stand, so that a choice of target can pass over the far ones without
// reading each of them.
class AllyEnemyTargets : public Object {
public:
    void Construct(List<Weak<ICombatEntity>> targets);

    const List<Weak<ICombatEntity>>& Enemies() const { return enemies; }
    bool IsEmpty() const { return enemies.IsEmpty(); }

    // Into `near`, in their order: the enemies whose distance from `from` may be below `maxDistance`. Those left
    // out are exactly those that the choice of target would rule out by their distance.
    void CollectPossiblyWithin(Vector3 from, float maxDistance, List<Weak<ICombatEntity>>& near);

private:
    // Where an enemy stood when the world objects last moved; `isPlain` when its distance is the one to that spot.
    struct Spot {
        Vector3 position;
        bool isPlain = false;
    };

    void RefreshSpots();

    List<Weak<ICombatEntity>> enemies;
    std::vector<Spot> spots;
    std::uint64_t spotsRevision = 0;
    bool hasSpots = false;
};

}  // namespace hollowmere
