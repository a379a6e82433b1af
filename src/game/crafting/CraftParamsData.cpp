/*
 * Holds the settings of one craft run and answers questions about it: which worker counts, which
 * tool and mastery the craft asks for, and how many ticks it starts with. Construct stores ids,
 * and the getters look up station, craft and worker from them when asked, so answers follow the
 * current state of the world. Without a station most getters fall back to a neutral value such as
 * null, 0 or true. Item quality is computed first and the totals are then copied from it, which is
 * why the RecalculateParams pair runs its two steps in that order.
 */
#include "game/crafting/CraftParamsData.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/TalentDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerController.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT_ENUM(CraftParamsData::CraftParamsType);
REFLECT_ENUM(GardenType);

// The two mutable members, assignedTalentDef and requiredToolType, are not listed because they are
// caches that the getters fill again from the station and the craft.
REFLECT(CraftParamsData, Object) {
    FIELD(craftId);
    FIELD(wgoUniqueId);
    FIELD(itemsCraftStartTicksBonusValue);
    FIELD(dev_isCraftFree);
    FIELD(totalPerks);
    FIELD(totalTalentsAurasAndPerks);
    FIELD(totalItemsQuality);
    FIELD(totalTalentsAurasPerksAndItemQuality);
    FIELD(total);
    FIELD(customRes);
    FIELD(customMasteryLock);
    FIELD(craftParamsType);
    FIELD(gardenType);
    FIELD(selectedOrganTypeForChange);
    FIELD(craftWorkerId);
}

namespace {

int StartTicksOf(const PerkDef& perk) { return perk.craftStartTicks; }
int MasteryBonusOf(const PerkDef& perk) { return perk.craftMasteryBonus; }
int ProgressTicksOf(const PerkDef& perk) { return perk.craftTotalProgressTicksBonus; }

// The worker that perks and tools are asked of: the one of the run, else the player.
Ref<PlayerController> PlayerAsWorker() { return MainGame::GetPlayerController(); }

}  // namespace

// customRes starts as an empty shared value, so a Construct that is given no res still leaves
// something to read.
CraftParamsData::CraftParamsData() : customRes(New<SharedValue<GameRes>>()) {}

// The craftable must not be null, since its id is read at once.
void CraftParamsData::Construct(std::string id, Ref<WgoData> craftable, CraftParamsType type, int masteryLock) {
    craftId = std::move(id);
    wgoUniqueId = craftable->UniqueId();
    customMasteryLock = masteryLock;
    craftParamsType = type;

    const Ref<GameBalance> balance = GameBalance::Me();
    // The lookups use craftId because id has been moved from by now. Only a Common craft is turned
    // into GardenGrowing; a type that the caller chose otherwise stays, even if the balance lists
    // the craft.
    if (type == CraftParamsType::Common && balance && balance->gardenGrowingCrafts.Contains(craftId)) {
        craftParamsType = CraftParamsType::GardenGrowing;
        balance->gardenGrowingCraftTypes.TryGet(craftId, gardenType);
    }
}

void CraftParamsData::Construct(std::string id, Ref<SharedValue<GameRes>> res) {
    craftId = std::move(id);
    if (res) customRes = std::move(res);
}

// customRes is shared and not cloned, so a value written through one copy shows in the other. The
// cached talent and tool may be carried over because craft and station ids are the same in both.
void CraftParamsData::Construct(const Ref<CraftParamsData>& other) {
    craftParamsType = other->craftParamsType;
    gardenType = other->gardenType;
    craftId = other->craftId;
    wgoUniqueId = other->wgoUniqueId;
    itemsCraftStartTicksBonusValue = other->itemsCraftStartTicksBonusValue;
    totalPerks = other->totalPerks;
    totalTalentsAurasAndPerks = other->totalTalentsAurasAndPerks;
    totalItemsQuality = other->totalItemsQuality;
    totalTalentsAurasPerksAndItemQuality = other->totalTalentsAurasPerksAndItemQuality;
    total = other->total;
    customRes = other->customRes;
    customMasteryLock = other->customMasteryLock;
    craftWorkerId = other->craftWorkerId;
    assignedTalentDef = other->assignedTalentDef;
    requiredToolType = other->requiredToolType;
}

Ref<WgoData> CraftParamsData::GetWgoData() const {
    if (wgoUniqueId.IsEmpty()) return {};
    return WgoDataHelpers::FindWgo(wgoUniqueId);
}

Ref<CraftDefBase> CraftParamsData::CraftDef() const { return GameBalance::GetCraftDefBase(craftId); }

// The talent comes from the station's definition, not from the craft. A lookup that finds nothing
// is not remembered and is repeated on the next call.
Ref<TalentDef> CraftParamsData::GetTalentDef() const {
    const Ref<WgoData> station = GetWgoData();
    if (!station) return {};
    if (!assignedTalentDef)
        assignedTalentDef = GameBalance::Me()->GetDataOrNull<TalentDef>(station->Definition()->talent);
    return assignedTalentDef;
}

Ref<IWorker> CraftParamsData::WorkerOverride() const { return IWorker::FromId(craftWorkerId); }

// A null worker clears the override by storing an empty id.
void CraftParamsData::SetWorkerOverride(const Ref<IWorker>& worker) { craftWorkerId = worker ? worker->Id() : SGuid(); }

// A zombie at the station wins over the override, and the override wins over any other station
// worker. Changing this order changes whose tools and mastery are asked.
Ref<IWorker> CraftParamsData::WorkerForParams() const {
    const Ref<WgoData> station = GetWgoData();
    const Ref<IWorker> stationWorker = station ? station->Worker() : nullptr;
    if (Is<ZombieWgoData>(stationWorker)) return stationWorker;
    if (const Ref<IWorker> overridden = WorkerOverride()) return overridden;
    return stationWorker;
}

// The answer is cached once it is something other than None; a None is worked out again on each
// call.
ItemType CraftParamsData::RequiredToolType() const {
    if (requiredToolType != ItemType::None) return requiredToolType;
    const Ref<WgoData> station = GetWgoData();
    if (!station) return ItemType::None;

    // The class name is qualified because inside this class CraftDef means the method.
    const Ref<hollowmere::CraftDef> craft = As<hollowmere::CraftDef>(CraftDef());
    // An automatic craft ignores its custom tool and takes the one from the station's toolAction.
    const bool hasOwnTool = craft && craft->customItemTypeAction != ItemType::None && !craft->isAuto;
    requiredToolType = hasOwnTool ? craft->customItemTypeAction : station->Definition()->toolAction.actionableTool;
    return requiredToolType;
}

// A craft without a station needs no tool. Any worker that is not a zombie, or none at all, leads
// to the player being asked, and a missing player counts as having no tool.
bool CraftParamsData::HasRequiredTool() const {
    const Ref<WgoData> station = GetWgoData();
    if (!station) return true;
    const Ref<IWorker> worker = WorkerForParams();
    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(worker)) return zombie->HasToolForWork(station, CraftDef());
    const Ref<PlayerController> player = PlayerAsWorker();
    return player && player->HasToolForWork(station, CraftDef());
}

// Any custom lock from 0 up replaces the craft's own, so 0 is a real lock and only a negative
// value means unset. A craft that cannot be found demands 1.
int CraftParamsData::MasteryLock() const {
    if (customMasteryLock >= 0) return customMasteryLock;
    const Ref<CraftDefBase> craft = CraftDef();
    return craft ? craft->talentLock : 1;
}

// The level is 1 when no talent applies and 0 when there is nobody to ask. Station perks are added
// on top: a level of 3 with linked perks worth 2 gives 5.
int CraftParamsData::MasteryValue() const {
    const Ref<IWorker> worker = WorkerForParams();
    const Ref<ZombieWgoData> dataWorker = As<ZombieWgoData>(worker);
    const Ref<WgoData> station = GetWgoData();

    int level = 1;
    // A growing garden reads the player's base resource for its garden type, while a zombie there
    // is still judged by the station's talent.
    if (!dataWorker && station && craftParamsType == CraftParamsType::GardenGrowing) {
        const char* base = gardenType == GardenType::Vineyard ? "g_vineyard_farming_base" : "g_garden_farming_base";
        const Ref<PlayerController> player = PlayerAsWorker();
        level = player ? static_cast<int>(player->GetRes(base)) : 0;
    } else if (const Ref<TalentDef> talent = GetTalentDef()) {
        const Ref<IWorker> asked = dataWorker ? Ref<IWorker>(dataWorker) : Ref<IWorker>(PlayerAsWorker());
        level = asked ? asked->GetMasteryLevelForTalentBranch(talent->id, CraftDef()) : 0;
    }
    return level + PerksCraftMasteryBonusValue();
}

// A perk counts when the craft links it, the station has it and its definition exists. If a craft
// links perks worth 2 and 3 and the station has only the first, the sum is 2.
int CraftParamsData::SumStationPerks(int (*valueOf)(const PerkDef&)) const {
    const Ref<WgoData> station = GetWgoData();
    const Ref<CraftDefBase> craft = CraftDef();
    if (!station || !craft) return 0;

    int sum = 0;
    for (const std::string& perkId : craft->linkedPerks) {
        if (!station->HasPerk(perkId)) continue;
        if (const Ref<PerkDef> perk = GameBalance::Me()->GetDataOrNull<PerkDef>(perkId)) sum += valueOf(*perk);
    }
    return sum;
}

// Adds the worker's perks to the station's. A zombie worker brings no bonus of its own here, so
// just the station part is left; any other worker that is not a player is replaced by the player.
int CraftParamsData::PerksCraftStartTicksBonusValue() const {
    if (!GetWgoData()) return 0;
    const Ref<IWorker> worker = WorkerForParams();
    const Ref<PlayerController> player = As<PlayerController>(worker) ? As<PlayerController>(worker) : PlayerAsWorker();
    const int workerBonus =
        player && !Is<ZombieWgoData>(worker) ? player->GetPerksCraftStartTicksBonusValue(CraftDef()) : 0;
    return workerBonus + SumStationPerks(&StartTicksOf);
}

// Follows the same worker rule as PerksCraftStartTicksBonusValue, but for the ticks added to the
// craft's total progress.
int CraftParamsData::PerksCraftAddTotalProgressTicksValue() const {
    if (!GetWgoData()) return 0;
    const Ref<IWorker> worker = WorkerForParams();
    const Ref<PlayerController> player = As<PlayerController>(worker) ? As<PlayerController>(worker) : PlayerAsWorker();
    const int workerBonus =
        player && !Is<ZombieWgoData>(worker) ? player->GetPerksCraftAddTotalProgressTicksValue(CraftDef()) : 0;
    return workerBonus + SumStationPerks(&ProgressTicksOf);
}

int CraftParamsData::PerksCraftMasteryBonusValue() const { return SumStationPerks(&MasteryBonusOf); }

// Planting starts from 0 whatever the items and perks give. A growing craft also gets one tick for
// each succeeded cell: a bonus of 2 with 5 cells starts at 7.
int CraftParamsData::CraftStartTicks() const {
    const int bonus = craftParamsType == CraftParamsType::GardenPlanting
                          ? 0
                          : itemsCraftStartTicksBonusValue + PerksCraftStartTicksBonusValue();
    const Ref<WgoData> station = GetWgoData();
    if (craftParamsType == CraftParamsType::GardenGrowing && station) {
        // The key must keep this spelling, as it has to match the name the station's resource is
        // stored under.
        return bonus + station->GetGameResInt("succeded_cells");
    }
    return bonus;
}

int CraftParamsData::FailedStartTicks() const {
    const Ref<WgoData> station = GetWgoData();
    if (craftParamsType != CraftParamsType::GardenGrowing || !station) return 0;
    return station->GetGameResInt("failed_cells");
}

bool CraftParamsData::IsCustomSet(std::string_view key) const { return customRes && customRes->Get(key) == 1; }

// Need items go through a quality sum, while the Item overload below takes an average. Qualities 1
// and 3 give 4 here and 2 there, so the overloads are not interchangeable.
void CraftParamsData::RecalculateItemsDependentParams(const List<Ref<NeedItemData>>& needItems) {
    totalItemsQuality = NeedItemData::GetQualitySum(needItems);
    itemsCraftStartTicksBonusValue = NeedItemData::GetCraftStartTicksBonusValue(needItems);
}

void CraftParamsData::RecalculateItemsDependentParams(const List<Ref<Item>>& needItems) {
    totalItemsQuality = Item::GetQualityAverage(needItems);
    itemsCraftStartTicksBonusValue = Item::GetCraftStartTicksBonusValue(needItems);
}

// Copies totalItemsQuality into the totals, so it must run after the item step. The worker does
// not affect the result.
void CraftParamsData::RecalculateItemsNotDependentParams(const Ref<IWorker>&) {
    totalPerks = 0;
    totalTalentsAurasAndPerks = 0;
    totalTalentsAurasPerksAndItemQuality = totalItemsQuality;
    total = totalItemsQuality;
}

void CraftParamsData::RecalculateParams(const List<Ref<NeedItemData>>& needItems, const Ref<IWorker>& worker) {
    // A growing craft keeps the item quality and start ticks it already holds, whatever list is
    // passed in.
    if (craftParamsType != CraftParamsType::GardenGrowing) RecalculateItemsDependentParams(needItems);
    RecalculateItemsNotDependentParams(worker);
}

void CraftParamsData::RecalculateParams(const List<Ref<Item>>& needItems, const Ref<IWorker>& worker) {
    if (craftParamsType != CraftParamsType::GardenGrowing) RecalculateItemsDependentParams(needItems);
    RecalculateItemsNotDependentParams(worker);
}

// Station, worker and craft type are not compared directly; the perk bonus is worked out afresh
// for both sides, so the result can change when perks do. The float totals must match exactly.
bool CraftParamsData::Equals(const Ref<CraftParamsData>& other) const {
    if (!other) return false;
    return craftId == other->craftId && totalItemsQuality == other->totalItemsQuality &&
           totalPerks == other->totalPerks && totalTalentsAurasAndPerks == other->totalTalentsAurasAndPerks &&
           totalTalentsAurasPerksAndItemQuality == other->totalTalentsAurasPerksAndItemQuality &&
           total == other->total && itemsCraftStartTicksBonusValue == other->itemsCraftStartTicksBonusValue &&
           PerksCraftStartTicksBonusValue() == other->PerksCraftStartTicksBonusValue();
}

}  // namespace hollowmere
