#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// A rule that runs on its own every so many game days.
class GameLogicData : public Object {
public:
    std::string id;

private:
    REFLECTED(GameLogicData);
};

// The saved state of the scheduled game logics.
class GameLogicsSystemData : public Object {
public:
    List<Ref<GameLogicData>> gameLogics;

private:
    REFLECTED(GameLogicsSystemData);
};

}  // namespace hollowmere
