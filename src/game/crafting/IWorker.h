#pragma once

#include "game/foundation/SGuid.h"

namespace hollowmere {

class CraftDefBase;
class Inventory;

// Whoever works a station or an object: the player or a zombie.
class IWorker {
public:
    virtual ~IWorker() = default;

    // None for the empty id and for a worker that is gone.
    static Ref<IWorker> FromId(SGuid id);

    virtual SGuid Id() const = 0;
    virtual Ref<Inventory> WorkerInventory() = 0;
    virtual int GetMasteryLevelForTalentBranch(std::string_view talentId, const Ref<CraftDefBase>& craftDef = {}) = 0;
};

}  // namespace hollowmere
