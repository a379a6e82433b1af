#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;
class WgoData;

// Where a flag sits on a stand, or where a barricade or tower holds a planted one. When the holding object is
// destroyed in a fight, a one-time stand goes up at the spawn marker and takes the flag.
class FlagPlacementPoint : public Behaviour {
public:
    static constexpr std::string_view FLAG_STAND_ONE_TIME_ID = "flag_stand_one_time";

    void Init(const Ref<WgoData>& wgoData);
    void DeInit();
    void TrySpawnPlacementPointAndAttachFlag();

    Ref<Wgo> FlagWgo() const { return flagWgo; }
    void SetFlagWgo(const Ref<Wgo>& flag) { flagWgo = flag; }
    Vector3 FlagStandSpawnPosition() const { return flagStandSpawnPosition; }

    Weak<Wgo> flagWgo;  // the flag planted here

private:
    REFLECTED(FlagPlacementPoint);

    bool WasInitialised() const;
    void SpawnOneTimeStand();

    Weak<Transform> flagStandSpawnTransform;  // its own position when unset
    Vector3 flagStandSpawnPosition;           // zero until Init
    Ref<WgoData> parentWgoData;
};

}  // namespace hollowmere
