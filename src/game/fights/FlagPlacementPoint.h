#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// A place where a flag stand is put up.
class FlagPlacementPoint : public Behaviour {
public:
    void Init(const Ref<WgoData>& parent);
    void DeInit();

private:
    REFLECTED(FlagPlacementPoint);
    Weak<Transform> standSpawnTransform;  // its own when unset
};

}  // namespace hollowmere
