/*
 * Works out the costs, mastery and medals shown for a craft at a station, from definitions, the
 * save's active perks, the worker and the tool. Nothing is stored between calls; the results feed
 * one another. DisplayableWorker picks who works, ToolFor and LinkedActivePerks gather what
 * changes the price, CostPerTick combines them, and CostIconId turns the sum into an icon.
 * TickChances does the same for mastery. Missing workers and stations mostly give null or 0, but
 * CostPerTick needs an expression and StarMark needs a craft.
 */
#include "game/ui/windows/stations/CraftEntryValues.h"

#include "game/crafting/IWorker.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/TalentDef.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/progression/PerkData.h"
#include "game/progression/PerkSystemData.h"
#include "game/saves/GameSave.h"
#include "game/ui/tooltips/widgets/UIProgressCellsInfoWidget.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"

namespace hollowmere::CraftEntryValues {

namespace {

// Perk and tool shares smaller than this change nothing.
constexpr float NO_CHANGE = 0.00001f;

// A constant that is not found reads as 0, and as a border in CostIconId it is then met by a cost
// of 0 or more.
float ConstFloat(const std::string& id) {
    const Ref<ConstDef> constant = ConstDef::Get(id);
    return constant ? constant->FloatValue() : 0;
}

}  // namespace

// The instance is checked first, so callers may ask before the game runs and get null.
Ref<PlayerController> Player() { return MainGame::Instance() ? MainGame::GetPlayerController() : nullptr; }

Ref<IWorker> DisplayableWorker(const Ref<WgoData>& station) {
    const Ref<IWorker> worker = station ? station->Worker() : nullptr;
    if (worker) return worker;
    return Player();
}

List<Ref<PerkData>> LinkedActivePerks(const Ref<CraftDefBase>& craft) {
    List<Ref<PerkData>> perks;
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    if (!craft || !save || !save->perkSystemData) return perks;
    const List<Ref<PerkData>>& active = save->perkSystemData->activePerks;
    // Walking the craft's links, not the active perks, keeps the craft's order. A linked id that
    // is not active is skipped, and an id linked twice adds its perk twice, so CostPerTick would
    // count it twice.
    for (const std::string& perkId : craft->linkedPerks) {
        const Ref<PerkData> perk = active.Find([&](const Ref<PerkData>& candidate) { return candidate->id == perkId; });
        if (perk) perks.Add(perk);
    }
    return perks;
}

Ref<Item> ToolFor(const Ref<IWorker>& worker, const Ref<WgoData>& station, const Ref<CraftDefBase>& craft) {
    return worker ? worker->GetToolForWorkOnCraft(station, craft) : nullptr;
}

float ToolOnUse(const Ref<Item>& tool, std::string_view resourceId) {
    if (!tool || tool->IsEmpty()) return 0;
    const Ref<ItemDef> definition = tool->Definition();
    return definition ? definition->GetGameResOnUse(resourceId) : 0;
}

float CostPerTick(std::string_view resourceId, const Ref<MireExpression>& perTick, const List<Ref<PerkData>>& perks,
                  const Ref<Item>& tool) {
    // Any resource other than "energy" takes the perks' insanity share.
    const bool isEnergy = resourceId == "energy";
    float cost = perTick->EvaluateFloat();
    for (const Ref<PerkData>& perk : perks) {
        const Ref<PerkDef> definition = perk ? perk->Definition() : nullptr;
        const float add = definition ? (isEnergy ? definition->energyAdd : definition->insanityAdd) : 0;
        if (Math::Abs(add) > NO_CHANGE) cost += add;
    }
    const float toolShare = ToolOnUse(tool, resourceId);
    // A per-tick cost of 3 with a perk of -0.5 and a tool share of 1 gives 3 - 0.5 - 1 = 1.5. The
    // result is not held at 0, so strong perks or tools can make it negative.
    if (Math::Abs(toolShare) > NO_CHANGE) cost -= toolShare;
    return cost;
}

std::string CostIconId(std::string_view resourceId, float costPerTick) {
    const std::string prefix(resourceId);
    // The higher border is tested first, since a cost that reaches it normally reaches the lower
    // one too. With borders 2 and 5, a cost of 5 gives "_3", 2 gives "_2" and 1.9 gives "_1".
    if (costPerTick >= ConstFloat(prefix + "_craft_border_2")) return prefix + "_3";
    if (costPerTick >= ConstFloat(prefix + "_craft_border_1")) return prefix + "_2";
    return prefix + "_1";
}

Ref<TalentDef> StationTalent(const Ref<WgoData>& station) {
    const Ref<WGODef> definition = station ? station->Definition() : nullptr;
    if (!definition || definition->talent.empty()) return nullptr;
    return GameBalance::Me()->GetDataOrNull<TalentDef>(definition->talent);
}

int WorkerMastery(const Ref<IWorker>& worker, const Ref<WgoData>& station, const Ref<CraftDefBase>& craft) {
    const Ref<WGODef> definition = station ? station->Definition() : nullptr;
    if (!worker || !definition) return 0;
    return worker->GetMasteryLevelForTalentBranch(definition->talent, craft);
}

int WorkerPerksMasteryBonus(const Ref<IWorker>& worker, const Ref<CraftDefBase>& craft) {
    return worker ? worker->GetPerksCraftMasteryBonusValue(craft) : 0;
}

bool IsStarStyled(const Ref<CraftDefBase>& craft) {
    return craft && (craft->isStarCraft || craft->isAutopsyCraft || craft->isPocketExtractCraft);
}

// Only the start of the id counts, so the rule rests on how recipes are named.
bool IsMixCraft(const Ref<CraftDefBase>& craft) { return craft && craft->id.starts_with("mix"); }

int StarMark(const Ref<CraftDef>& craft, int level) {
    if (!craft->isStarCraft) return -1;
    // Gold is tested before silver and bronze, so where two medals share a level the better one is
    // shown.
    if (level == craft->goldLevel) return 3;
    if (level == craft->silverLevel) return 2;
    if (level == craft->bronzeLevel) return 1;
    return -1;
}

Ref<UIProgressCellsInfoWidgetData> TickChances(const Ref<CraftDef>& craft, const Ref<IWorker>& worker,
                                               const Ref<WgoData>& station) {
    if (!craft || craft->isAuto) return nullptr;
    const int mastery = WorkerMastery(worker, station, craft);
    const bool isStar = IsStarStyled(craft);
    // The partial header is only for star-styled crafts below their lock: with a lock of 4,
    // mastery 3 gives "tt_craft_tick_part" and mastery 4 gives "tt_craft_tick".
    const std::string header = isStar && mastery < craft->talentLock ? "tt_craft_tick_part" : "tt_craft_tick";
    return New<UIProgressCellsInfoWidgetData>(mastery, craft->talentLock, StationTalent(station), isStar, header,
                                              WorkerPerksMasteryBonus(worker, craft));
}

}  // namespace hollowmere::CraftEntryValues
