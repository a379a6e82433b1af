#pragma once

#include "game/foundation/SGuid.h"

namespace hollowmere {

class CraftDefBase;
class Inventory;
class Item;
class WgoData;

// Whoever works a station or an object: the player or a zombie.
class IWorker {
public:
    virtual ~IWorker() = default;

    // None for the empty id and for a worker that is gone.
    static Ref<IWorker> FromId(SGuid id);

    virtual SGuid Id() const = 0;
    virtual Ref<Inventory> WorkerInventory() = 0;
    virtual int GetMasteryLevelForTalentBranch(std::string_view talentId, const Ref<CraftDefBase>& craftDef = {}) = 0;
    // What the worker's perks add to its mastery for the craft.
    virtual int GetPerksCraftMasteryBonusValue(const Ref<CraftDefBase>& craftDef) const = 0;
    // The tool the worker would use for the craft at the station; the empty item when it has none.
    virtual Ref<Item> GetToolForWorkOnCraft(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef) const = 0;

    // The worker's named values, which the rules of crafts read and change.
    virtual void AddRes(std::string_view type, float value) = 0;
    virtual void MultiplyRes(std::string_view type, float factor) = 0;
    virtual void SetRes(std::string_view type, float value) = 0;
    virtual float GetRes(std::string_view type, float defaultValue = 0) const = 0;
};

}  // namespace hollowmere
