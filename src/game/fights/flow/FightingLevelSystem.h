#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class FightingLevel;
class WorldZone;

// Loads and unloads the levels on which fights take place.
class FightingLevelSystem : public Object {
public:
    void PrepareForGame();
    void UnPrepareFromGame();
    Ref<FightingLevel> GetFightingLevel(std::string_view id) const;
    bool TryGetExistingWorldZone(std::string_view zoneId, Ref<WorldZone>& zone) const;
};

}  // namespace hollowmere
