#pragma once

#include <array>

#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Direction.h"
#include "game/rendering/decals/DecalLayerBand.h"

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

class BloodPaddle;
class GroundDecalsCollection;
class SortedDecals;

// What a fight leaves on the ground: the decals of blood, bones and guts, and the puddles where fighters died. Both
// age away, also after the fight that made them.
class FightEffectsManager : public Behaviour {
public:
    static constexpr int PREWARMED_PADDLES = 5;
    static constexpr int PADDLE_RAY_HITS = 10;
    static constexpr int PADDLE_RAY_MASK = 257;  // the ground (0) and the world objects (8)
    static constexpr int IGNORED_PADDLE_LAYER = 8;

    Weak<GroundDecalsCollection> bloodDecalsCollection;
    Weak<GroundDecalsCollection> bonesDecalsCollection;
    Weak<GroundDecalsCollection> gutsDecalsCollection;

    FightEffectsManager();

    // Nothing where a puddle already lies.
    void SpawnBloodPaddle(Vector3 position, Direction orientation);
    void ClearBloodPuddles();
    void ClearDecalBand(DecalLayerBand band);

    const List<Ref<BloodPaddle>>& ActivePaddles() const { return activePaddles; }
    Ref<SortedDecals> GetSortedDecals() const { return sortedDecals; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    REFLECTED(FightEffectsManager);

    bool IsPuddleBelow(Vector3 position);
    void AgePuddles(float deltaTime);
    List<Ref<GroundDecalsCollection>> Collections() const;

    Ref<BloodPaddle> bloodPaddleTemplate;
    Weak<Transform> bloodPaddlesParent;
    Ref<Pool> bloodPaddlePool;
    List<Ref<BloodPaddle>> activePaddles;  // oldest first
    std::array<RaycastHit, PADDLE_RAY_HITS> hits;
    Ref<SortedDecals> sortedDecals;
};

}  // namespace hollowmere
