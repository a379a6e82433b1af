/*
 * Lets the player act as a worker for crafts and other work on world objects. Tools, resources and
 * inventories come from the player's record, perks and talents from Progression, and the craft
 * definitions say which tool, perks and limits apply. CheckWorkerDependentValues only judges
 * whether work may go on and spends nothing. The current activity ties the player to one object,
 * and every change of it keeps that object's worker in step. Except for Id,
 * GetMasteryLevelForTalentBranch and the perk bonuses, most calls here need the record to be set.
 */
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHPActivity.h"
#include "game/player/PlayerResSystems.h"
#include "game/player/work/PlayerCraftActivity.h"
#include "game/progression/PerkData.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentData.h"
#include "game/progression/TalentSystemData.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {
namespace {

// The tool that work on the object needs: the craft's own, for a worked craft that names one, else the object's.
ItemType ToolTypeFor(const Ref<WgoData>& wgo, const Ref<CraftDefBase>& craftDef) {
    const Ref<CraftDef> craft = As<CraftDef>(craftDef);
    // An auto craft, one that names no tool, or a definition that is not a CraftDef falls through
    // to the object's own tool, which may be None.
    if (craft && craft->customItemTypeAction != ItemType::None && !craft->isAuto) return craft->customItemTypeAction;
    return wgo->Definition()->toolAction.actionableTool;
}

// Adds up a field of the definitions of the craft's linked perks that the player has active.
template <class T>
T SumOfActivePerks(const Ref<CraftDefBase>& craftDef, T PerkDef::* field) {
    T sum{};
    if (!craftDef) return sum;
    const Ref<PerkSystemData> perks = Progression::Perks();
    for (const std::string& perkId : craftDef->linkedPerks) {
        const Ref<PerkData> active =
            perks->activePerks.Find([&](const Ref<PerkData>& perk) { return perk->id == perkId; });
        if (active && active->Definition()) sum += (*active->Definition()).*field;
    }
    return sum;
}

// A rule counts as present if it has either an expression or a plain value. Callers test this
// before evaluating, so an absent rule sets no limit.
bool HasRule(const Ref<MireExpression>& rule) { return rule && (rule->HasExpression() || rule->HasPureValue()); }

}  // namespace

SGuid PlayerController::Id() const { return playerData ? playerData->GetGuid() : SGuid(); }

Ref<MultiInventory> PlayerController::WorkerMultiInventory() const { return New<MultiInventory>(playerData, true); }

Ref<Inventory> PlayerController::WorkerInventory() { return playerData->inventory; }

Ref<Inventory> PlayerController::WorkerToolInventory() const { return playerData->toolBeltInventory; }

int PlayerController::GetMasteryLevelForTalentBranch(std::string_view talentId, const Ref<CraftDefBase>& craftDef) {
    // Before a record is bound, the game's own player record stands in for it.
    return MasteryLevelOf(playerData ? playerData : MainGame::GetPlayerData(), talentId, craftDef);
}

// Sums the perk bonus, the bonuses of belt tools that list the talent, and the talent branch's
// value: 2 from perks, 1 from a tool and 3 from the branch make 6. Only the tools come from
// `record`; perks and talents are read from Progression whoever the record belongs to.
int PlayerController::MasteryLevelOf(const Ref<PlayerData>& record, std::string_view talentId,
                                     const Ref<CraftDefBase>& craftDef) const {
    const int perkBonus = GetPerksCraftMasteryBonusValue(craftDef);
    // Work tied to no talent ignores tools and branches and starts from 1, so with no perks the
    // result is 1, not 0.
    if (talentId.empty()) return perkBonus + 1;
    int mastery = perkBonus;
    if (record) {
        for (const Ref<Item>& tool : record->toolBeltInventory->Data()->GetInventory()) {
            const Ref<ItemDef> definition = tool ? tool->Definition() : nullptr;
            // Matching tools add up; it is not the best one that counts.
            if (definition && definition->talentIds.Contains(std::string(talentId))) mastery += definition->talentBonus;
        }
    }
    if (const Ref<TalentData> branch = Progression::Talents()->GetTalentBranch(talentId))
        mastery += branch->curTalentValue;
    return mastery;
}

bool PlayerController::HasToolForWork(const Ref<WgoData>& wgo, const Ref<CraftDefBase>& craftDef) const {
    const ItemType toolType = ToolTypeFor(wgo, craftDef);
    // Work that needs no tool passes without a look at the belt.
    return toolType == ItemType::None || playerData->EquippedItemOfType(toolType);
}

// Unlike the other perk bonuses, this one asks HasPerk by id and reads the definition from
// GameBalance instead of going through the active perk entry.
int PlayerController::GetPerksCraftMasteryBonusValue(const Ref<CraftDefBase>& craftDef) const {
    if (!craftDef) return 0;
    const Ref<PerkSystemData> perks = Progression::Perks();
    int bonus = 0;
    for (const std::string& perkId : craftDef->linkedPerks) {
        if (!perks->HasPerk(perkId)) continue;
        if (const Ref<PerkDef> perk = GameBalance::Me()->GetData<PerkDef>(perkId)) bonus += perk->craftMasteryBonus;
    }
    return bonus;
}

int PlayerController::GetPerksCraftStartTicksBonusValue(const Ref<CraftDefBase>& craftDef) const {
    return SumOfActivePerks(craftDef, &PerkDef::craftStartTicks);
}

int PlayerController::GetPerksCraftAddTotalProgressTicksValue(const Ref<CraftDefBase>& craftDef) const {
    return SumOfActivePerks(craftDef, &PerkDef::craftTotalProgressTicksBonus);
}

float PlayerController::GetPerksEnergyBonusValue(const Ref<CraftDefBase>& craftDef) const {
    return SumOfActivePerks(craftDef, &PerkDef::energyAdd);
}

float PlayerController::GetPerksInsanityBonusValue(const Ref<CraftDefBase>& craftDef) const {
    return SumOfActivePerks(craftDef, &PerkDef::insanityAdd);
}

// Asks about the object as a whole rather than one craft. `possibleTool` is filled in even when
// the answer is false, so the caller can tell which tool is lacking.
bool PlayerController::HasToolForWork(const Ref<WgoData>& wgo, ItemType& possibleTool) const {
    possibleTool = wgo->Definition()->toolAction.actionableTool;
    if (const Ref<CraftComponent> crafts = wgo->GetCraftComponent()) {
        for (const Ref<CraftDefBase>& available : crafts->AvailableCrafts()) {
            const Ref<CraftDef> craft = As<CraftDef>(available);
            if (!craft || craft->isAuto || craft->customItemTypeAction == ItemType::None) continue;
            // The first worked craft that names its own tool decides, so the order of the
            // available crafts matters; later ones are not looked at.
            possibleTool = craft->customItemTypeAction;
            break;
        }
    }
    return possibleTool == ItemType::None || playerData->EquippedItemOfType(possibleTool);
}

// The checks come in this order: sanity, then the tool, then energy, then mastery.
CraftStatus PlayerController::CheckWorkerDependentValues(const Ref<CraftElement>& element, float deltaTime,
                                                         bool skipEnergyCheck, bool skipInsanityCheck) const {
    using ParamsType = CraftParamsData::CraftParamsType;
    const Ref<CraftDef> craft = element->Definition();
    const Ref<CraftParamsData> params = element->ParamsData();
    const Ref<PlayerInsanityGameResSystem> insanity = PlayerInsanityGameResSystem::GetSystem();
    // The lock is a threshold on the current value and applies even when skipInsanityCheck is set;
    // that flag skips only the per-tick cost below.
    if (HasRule(craft->insanityLock) && !insanity->IsEnoughValue(craft->insanityLock->EvaluateFloat()))
        return CraftStatus::NotEnoughInsanity;
    // The cost is scaled to the step: a rate of 2 over a deltaTime of 0.5 asks for room for a
    // change of 1.
    if (!skipInsanityCheck && HasRule(craft->insanityPerTick) &&
        !insanity->CanChangeInsanity(craft->insanityPerTick->EvaluateFloat() * deltaTime))
        return CraftStatus::NotEnoughInsanity;
    // Planting that has not begun is let through without the tool; once the element has started,
    // the tool is required as for other work.
    const bool plantingNotStarted = !element->IsStarted() && params->craftParamsType == ParamsType::GardenPlanting;
    if (!plantingNotStarted && !params->HasRequiredTool()) return CraftStatus::DoesntHaveRequiredTool;
    if (!skipEnergyCheck && HasRule(craft->energyPerTick) &&
        !PlayerEnergyGameResSystem::GetSystem()->IsEnoughValue(craft->energyPerTick->EvaluateFloat() * deltaTime))
        return CraftStatus::NotEnoughEnergy;
    const int mastery = params->MasteryValue();
    // Star and autopsy crafts need a mastery of 1 and ignore the lock, while Common ones must
    // reach it: a lock of 3 with mastery 2 gives NotEnoughMastery. Other types pass, except garden
    // planting, which needs at least 1 as well.
    bool masteryHolds = true;
    if (craft->isStarCraft || craft->isAutopsyCraft) {
        masteryHolds = mastery >= 1;
    } else if (params->craftParamsType == ParamsType::Common) {
        masteryHolds = mastery >= params->MasteryLock();
    }
    if (params->craftParamsType == ParamsType::GardenPlanting && mastery < 1) masteryHolds = false;
    return masteryHolds ? CraftStatus::OK : CraftStatus::NotEnoughMastery;
}

// A missing tool comes back as the empty item, not null, so callers test IsEmpty.
Ref<Item> PlayerController::GetToolForWorkOnCraft(const Ref<WgoData>& wgo, const Ref<CraftDefBase>& craftDef) const {
    const Ref<Item> tool = playerData->EquippedItemOfType(ToolTypeFor(wgo, craftDef));
    return tool ? tool : Item::Empty();
}

void PlayerController::AddRes(std::string_view type, float value) { playerData->AddRes(type, value); }

void PlayerController::MultiplyRes(std::string_view type, float factor) { playerData->MultiplyRes(type, factor); }

void PlayerController::SetRes(std::string_view type, float value) { playerData->SetRes(type, value); }

float PlayerController::GetRes(std::string_view type, float defaultValue) const {
    return playerData->GetRes(type, defaultValue);
}

// Work activities

void PlayerController::ReplaceWorkActivity(const Ref<PlayerActivity>& activity) {
    // The old object is released before the new one is claimed. When both are the same object, the
    // reverse order would leave it without a worker.
    if (curWorkActivity) curWorkActivity->GetWgoData()->ClearWorker();
    curWorkActivity = activity;
    activity->GetWgoData()->TrySetWorker(this);
}

void PlayerController::SetHPActivity(const Ref<WgoData>& wgo) {
    // The new activity is built before ReplaceWorkActivity runs, so the previous one is still
    // current during its construction.
    ReplaceWorkActivity(New<PlayerHPActivity>(playerData, wgo));
}

void PlayerController::SetCraftActivity(const Ref<WgoData>& wgo) {
    ReplaceWorkActivity(New<PlayerCraftActivity>(playerData, wgo));
}

// Releases the object before dropping the activity, since the activity is the way to reach it. A
// repeated call does nothing.
void PlayerController::ClearWorkActivity() {
    if (!curWorkActivity) return;
    curWorkActivity->GetWgoData()->ClearWorker();
    curWorkActivity = {};
}

}  // namespace hollowmere
