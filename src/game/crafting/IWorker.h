#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class CraftDefBase;

// Whoever works a station or an object: the player or a zombie.
class IWorker {
public:
    virtual ~IWorker() = default;

    virtual int GetMasteryLevelForTalentBranch(std::string_view talentId, const Ref<CraftDefBase>& craftDef = {}) = 0;
};

}  // namespace hollowmere
