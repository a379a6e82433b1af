#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;
class WgoData;

// A place where a flag stand is put up.
class FlagPlacementPoint : public Behaviour {
public:
    void Init(const Ref<WgoData>& parent);
    void DeInit();

    Weak<Wgo> flagWgo;  // the flag planted here

private:
    REFLECTED(FlagPlacementPoint);
    Weak<Transform> standSpawnTransform;  // its own when unset
};

}  // namespace hollowmere
