#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/crafting/GardenType.h"
#include "game/definitions/ItemType.h"
#include "game/foundation/GameRes.h"
#include "game/foundation/SGuid.h"
#include "game/world/data/SharedValue.h"

namespace hollowmere {

class CraftDefBase;
class Item;
class IWorker;
class NeedItemData;
class TalentDef;
class WgoData;
class PerkDef;

// How one run of a craft is set up: the quality its ingredients bring, the worker and the run's own values.
class CraftParamsData : public Object {
public:
    enum class CraftParamsType { Common = 0, GardenGrowing = 1, GardenPlanting = 2 };

    CraftParamsType craftParamsType = CraftParamsType::Common;
    GardenType gardenType = GardenType::None;
    std::string craftId;
    SGuid wgoUniqueId;
    int itemsCraftStartTicksBonusValue = 0;
    bool dev_isCraftFree = false;
    float totalPerks = 0;
    float totalTalentsAurasAndPerks = 0;
    float totalItemsQuality = 1;
    float totalTalentsAurasPerksAndItemQuality = 0;
    float total = 0;
    Ref<SharedValue<GameRes>> customRes;
    int customMasteryLock = -1;
    ItemType selectedOrganTypeForChange = ItemType::None;
    SGuid craftWorkerId;

    CraftParamsData();
    // For a craft of `craftId` on `craftable`; a mastery lock of -1 leaves it to the craft.
    void Construct(std::string craftId, Ref<WgoData> craftable, CraftParamsType type, int masteryLock);
    // For a craft that belongs to no station.
    void Construct(std::string craftId, Ref<SharedValue<GameRes>> res);
    // A copy that shares the run's values and leaves the developer switch and the chosen organ behind.
    void Construct(const Ref<CraftParamsData>& other);

    Ref<WgoData> GetWgoData() const;
    Ref<CraftDefBase> CraftDef() const;
    Ref<TalentDef> GetTalentDef() const;
    Ref<IWorker> WorkerOverride() const;
    void SetWorkerOverride(const Ref<IWorker>& worker);
    Ref<IWorker> WorkerForParams() const;
    ItemType RequiredToolType() const;
    // Whether the worker holds the tool that the craft needs.
    bool HasRequiredTool() const;
    // The worker's mastery for the craft, and the mastery that it demands.
    int MasteryValue() const;
    int MasteryLock() const;
    int CraftStartTicks() const;
    int FailedStartTicks() const;
    int PerksCraftStartTicksBonusValue() const;
    int PerksCraftAddTotalProgressTicksValue() const;
    int PerksCraftMasteryBonusValue() const;
    // A custom value of the run counts as set when it is 1.
    bool IsCustomSet(std::string_view key) const;

    void RecalculateParams(const List<Ref<NeedItemData>>& needItems, const Ref<IWorker>& worker = {});
    void RecalculateParams(const List<Ref<Item>>& needItems, const Ref<IWorker>& worker = {});
    void RecalculateItemsDependentParams(const List<Ref<NeedItemData>>& needItems);
    void RecalculateItemsDependentParams(const List<Ref<Item>>& needItems);
    void RecalculateItemsNotDependentParams(const Ref<IWorker>& worker = {});
    bool Equals(const Ref<CraftParamsData>& other) const;

private:
    REFLECTED(CraftParamsData);

    int SumStationPerks(int (*valueOf)(const PerkDef&)) const;

    mutable Ref<TalentDef> assignedTalentDef;
    mutable ItemType requiredToolType = ItemType::None;
};

}  // namespace hollowmere
