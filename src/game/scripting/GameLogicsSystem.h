#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class GameLogicsSystemData;

// Fires the scheduled game logics when the clock reaches them.
class GameLogicsSystem : public Object, public ICustomUpdatable {
public:
    // The running game's schedules.
    static Ref<GameLogicsSystemData> Data();

    void CustomUpdate(float deltaTime) override;
};

}  // namespace hollowmere
