#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class PerkSystemData;

// Runs the active perks down.
class PerkSystem : public Object, public ICustomUpdatable {
public:
    static Ref<PerkSystemData> Data();

    void CustomUpdate(float deltaTime) override;
};

}  // namespace hollowmere
