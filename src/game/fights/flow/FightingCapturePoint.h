#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/definitions/MireConsts.h"

namespace hollowmere {

// A point of a fighting line that the teams take from each other.
class FightingCapturePoint : public Behaviour {
public:
    using TeamType = MireConsts::Fighting::TeamType;

    // Raised after every change of owner.
    Event<Ref<FightingCapturePoint>> OnCapturedByTeam;

    bool isBasePoint = false;  // the level's own point, next to the player's base; it belongs to no line
    TeamType ownedByTeam = TeamType::WildZombie;  // as placed in the level
    TeamType ownedByTeamInGame = TeamType::WildZombie;
    float currentProgress = 0;  // 0 to 1: the current owner's hold

private:
    REFLECTED(FightingCapturePoint);
};

}  // namespace hollowmere
