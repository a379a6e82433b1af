/*
 * Rates a zombie's skill and tools for a craft and manages the level-ups it buys with tech points.
 * A studied level-up stays listed in its branch's studiedLevelUps; disabledTalentLevelUps marks
 * those switched off because RedSkulls() allows fewer than are studied, and these have given back
 * their perk and talent value. Buying, refunding, capping and syncing therefore have to keep the
 * lists, the perks and curTalentValue in step. Mastery then reads the result, adding
 * curTalentValue to the bonuses of tools and perks, and the craft checks compare it with the
 * craft's lock.
 */
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/TalentDef.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/roles/ZombieCrafterRole.h"

namespace hollowmere {

namespace {

// Gives null for an id the balance data doesn't hold, which callers use to skip or drop stale
// level-ups.
Ref<TalentLevelUpDef> LevelUpDef(std::string_view levelUpId) {
    return GameBalance::Me()->GetDataOrNull<TalentLevelUpDef>(levelUpId);
}

Ref<KnowledgeSystem> Knowledge() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : Ref<GameSave>();
    return save ? save->knowledgeSystem : nullptr;
}

// The points of each colour that a level-up costs, in the order red, green, blue.
struct Price {
    int red = 0;
    int green = 0;
    int blue = 0;
};

Price PriceOf(const TalentLevelUpDef& levelUp) { return {levelUp.techRed, levelUp.techGreen, levelUp.techBlue}; }

// Adds one PerkDef field over the craft's linked perks that the zombie also holds. With linked
// perks worth 2 and 3 of which it holds the first, the sum is 2; a null craft or a perk missing
// from the balance adds nothing.
template <class Value>
Value SumLinkedPerks(const ZombieWgoData& zombie, const Ref<CraftDefBase>& craftDef, Value PerkDef::* field) {
    Value sum{};
    if (!craftDef) return sum;
    for (const std::string& perkId : craftDef->linkedPerks) {
        if (!zombie.HasPerk(perkId)) continue;
        if (const Ref<PerkDef> perk = GameBalance::Me()->GetDataOrNull<PerkDef>(perkId)) sum += (*perk).*field;
    }
    return sum;
}

}  // namespace

// Branches and mastery

Ref<ZombieTalentData> ZombieWgoData::GetTalentBranch(std::string_view talentId) const {
    if (!talentData) return {};
    return talentData->Find([&](const Ref<ZombieTalentData>& branch) { return branch && branch->id == talentId; });
}

// Sums tool bonuses, linked perks and the branch's own value: a tool worth 2, perks worth 1 and a
// branch at 4 give 7. An empty talentId skips the tools, but perks still count.
int ZombieWgoData::GetMasteryLevelForTalentBranch(std::string_view talentId, const Ref<CraftDefBase>& craftDef) {
    int mastery = 0;
    if (!talentId.empty()) {
        for (const Ref<Item>& tool : WorkerToolInventory()->Data()->GetInventory()) {
            const Ref<ItemDef> definition = tool ? tool->Definition() : nullptr;
            if (definition && definition->talentIds.Contains(std::string(talentId))) mastery += definition->talentBonus;
        }
    }
    mastery += GetPerksCraftMasteryBonusValue(craftDef);
    if (const Ref<ZombieTalentData> branch = GetTalentBranch(talentId)) mastery += branch->curTalentValue;
    return mastery;
}

int ZombieWgoData::GetPerksCraftMasteryBonusValue(const Ref<CraftDefBase>& craftDef) const {
    return SumLinkedPerks(*this, craftDef, &PerkDef::craftMasteryBonus);
}

int ZombieWgoData::GetPerksCraftStartTicksBonusValue(const Ref<CraftDefBase>& craftDef) const {
    return SumLinkedPerks(*this, craftDef, &PerkDef::craftStartTicks);
}

int ZombieWgoData::GetPerksCraftAddTotalProgressTicksValue(const Ref<CraftDefBase>& craftDef) const {
    return SumLinkedPerks(*this, craftDef, &PerkDef::craftTotalProgressTicksBonus);
}

float ZombieWgoData::GetPerksEnergyBonusValue(const Ref<CraftDefBase>& craftDef) const {
    return SumLinkedPerks(*this, craftDef, &PerkDef::energyAdd);
}

float ZombieWgoData::GetPerksInsanityBonusValue(const Ref<CraftDefBase>& craftDef) const {
    return SumLinkedPerks(*this, craftDef, &PerkDef::insanityAdd);
}

// Tools

ItemType ZombieWgoData::NeededToolType(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef) const {
    const Ref<CraftDef> craft = As<CraftDef>(craftDef);
    // A craft's own tool wins over the station's, except for an automatic craft, which falls
    // through to the station's tool.
    if (craft && craft->customItemTypeAction != ItemType::None && !craft->isAuto) return craft->customItemTypeAction;
    const Ref<WGODef> stationDef = station ? station->Definition() : nullptr;
    return stationDef ? stationDef->toolAction.actionableTool : ItemType::None;
}

bool ZombieWgoData::HasToolForWork(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef) const {
    const ItemType needed = NeededToolType(station, craftDef);
    if (needed == ItemType::None || needed == ItemType::Hand) return true;
    return WorkerToolInventory()->Data()->HasItemsByItemType(needed);
}

// The craft activities ask it under the crafter's name.
bool ZombieWgoData::CrafterCanUseTool(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef) const {
    return HasToolForWork(station, craftDef);
}

// Answers for a station without a given craft. The first available craft that isn't automatic and
// names its own tool replaces the station's tool; later crafts aren't looked at. possibleTool is
// set on each path, so a caller getting false can tell which tool was looked for.
bool ZombieWgoData::HasToolForWork(const Ref<WgoData>& station, ItemType& possibleTool) const {
    const Ref<WGODef> stationDef = station ? station->Definition() : nullptr;
    possibleTool = stationDef ? stationDef->toolAction.actionableTool : ItemType::None;
    if (station && station->GetCraftComponent()) {
        for (const Ref<CraftDefBase>& available : station->GetCraftComponent()->AvailableCrafts()) {
            const Ref<CraftDef> craft = As<CraftDef>(available);
            if (!craft || craft->isAuto || craft->customItemTypeAction == ItemType::None) continue;
            possibleTool = craft->customItemTypeAction;
            break;
        }
    }
    if (possibleTool == ItemType::None) return true;
    return WorkerToolInventory()->Data()->HasItemsByItemType(possibleTool);
}

Ref<Item> ZombieWgoData::GetToolForWorkOnCraft(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef) const {
    const ItemType needed = NeededToolType(station, craftDef);
    if (needed == ItemType::Hand) return New<Item>("hand_tool", 1);
    for (const Ref<Item>& tool : WorkerToolInventory()->Data()->GetInventory()) {
        const Ref<ItemDef> definition = tool ? tool->Definition() : nullptr;
        if (definition && definition->type == needed) return tool;
    }
    return Item::Empty();
}

// The exempt craft kinds pass whatever the mastery; others need at least talentLock, so mastery 5
// meets a lock of 5. craftDef must not be null. Without a station the talent is empty, which
// leaves out tool bonuses.
bool ZombieWgoData::HasEnoughMasteryForCraft(const Ref<WgoData>& station, const Ref<CraftDefBase>& craftDef) {
    if (craftDef->isStarCraft || craftDef->isAutopsyCraft || craftDef->isPocketExtractCraft ||
        Is<SurveyDef>(craftDef)) {
        return true;
    }
    const Ref<WGODef> stationDef = station ? station->Definition() : nullptr;
    const std::string talent = stationDef ? stationDef->talent : std::string();
    return GetMasteryLevelForTalentBranch(talent, craftDef) >= craftDef->talentLock;
}

// Checks the tool before mastery, so a missing tool is the one reported when both fail. A common
// craft must reach MasteryLock, while star, autopsy and planting crafts need only 1: with mastery
// 3 and a lock of 4, a common craft gives NotEnoughMastery and a star craft OK. An element without
// params or definition passes.
CraftStatus ZombieWgoData::CheckWorkerDependentValues(const Ref<CraftElement>& element, float, bool, bool) {
    const Ref<CraftParamsData> params = element->ParamsData();
    const Ref<CraftDefBase> craft = element->Def();
    if (!params || !craft) return CraftStatus::OK;
    if (!params->HasRequiredTool()) return CraftStatus::DoesntHaveRequiredTool;
    const bool starOrAutopsy = craft->isStarCraft || craft->isAutopsyCraft;
    const bool common = params->craftParamsType == CraftParamsData::CraftParamsType::Common;
    if (!starOrAutopsy && common && params->MasteryValue() < params->MasteryLock())
        return CraftStatus::NotEnoughMastery;
    if (starOrAutopsy && params->MasteryValue() < 1) return CraftStatus::NotEnoughMastery;
    const bool planting = params->craftParamsType == CraftParamsData::CraftParamsType::GardenPlanting;
    if (planting && params->MasteryValue() < 1) return CraftStatus::NotEnoughMastery;
    return CraftStatus::OK;
}

// Tech points

void ZombieWgoData::DoTechPointsReward(Ref<WgoData> source, int r, int g, int b) {
    const Ref<ZombieWgoData> self = this;
    // Works on the passed field by reference and raises the event after the add, so listeners see
    // the new total. Amounts of zero or less change nothing and raise nothing: a reward of 3, 0
    // and 2 raises two events.
    const auto reward = [&](int amount, int& points, std::string key) {
        if (amount <= 0) return;
        points += amount;
        OnTechPointsAddedToZombie(source, self, std::move(key), amount);
    };
    reward(r, techRed, "tech_red");
    reward(g, techGreen, "tech_green");
    reward(b, techBlue, "tech_blue");
}

// Level-ups

bool ZombieWgoData::IsTalentLevelUpStudied(std::string_view levelUpId) const {
    if (!talentData) return false;
    return talentData->Any([&](const Ref<ZombieTalentData>& branch) {
        return branch && branch->studiedLevelUps.Contains(std::string(levelUpId));
    });
}

// Counts switched-off level-ups too, as they stay in studiedLevelUps. To get the active number,
// subtract the count of disabledTalentLevelUps, as CheckRedSkulls does.
int ZombieWgoData::GetUsedPerksCount() const {
    if (!talentData) return 0;
    return talentData->Sum(
        [](const Ref<ZombieTalentData>& branch) { return branch ? branch->studiedLevelUps.Count() : 0; });
}

bool ZombieWgoData::IsParentsUnlockedForTalentLevelUp(const Ref<TalentLevelUpDef>& levelUp) const {
    const Ref<ZombieTalentData> branch = GetTalentBranch(levelUp->talentId);
    // Parents are sought only in the level-up's own branch, and a switched-off parent still
    // counts. With no branch, none counts as studied.
    const auto studied = [&](const std::string& parent) { return branch && branch->studiedLevelUps.Contains(parent); };
    switch (levelUp->lockType) {
        case TalentLevelUpDef::LockType::All: return levelUp->parents.All(studied);
        case TalentLevelUpDef::LockType::Any: return levelUp->parents.Any(studied);
    }
    throw ArgumentOutOfRangeException(Format("lockType {0}", levelUp->lockType));
}

// Every priced colour must be covered, else a purchase would leave points below zero.
bool ZombieWgoData::IsEnoughResourcesToBuyTalentLevelUp(const Ref<TalentLevelUpDef>& levelUp) const {
    const Price price = PriceOf(*levelUp);
    return techRed >= price.red && techGreen >= price.green && techBlue >= price.blue;
}

bool ZombieWgoData::IsEnoughFreeSkullsToBuyTalentLevelUp(const Ref<TalentLevelUpDef>&) const {
    return GetUsedPerksCount() < RedSkulls();
}

TalentLevelUpDef::State ZombieWgoData::GetLevelUpState(const Ref<TalentLevelUpDef>& levelUp) const {
    using State = TalentLevelUpDef::State;
    const Ref<ZombieTalentData> branch = GetTalentBranch(levelUp->talentId);
    // Tested first, so a studied level-up shows as Unlocked even when the save lists it as hidden
    // or unknown.
    if (branch && branch->studiedLevelUps.Contains(levelUp->id)) return State::Unlocked;
    if (const Ref<KnowledgeSystem> knowledge = Knowledge()) {
        if (knowledge->hiddenTalentLevelUps.Contains(levelUp->id)) return State::Hidden;
        if (knowledge->unknownTalentLevelUps.Contains(levelUp->id)) return State::Unknown;
    }
    const bool available = IsParentsUnlockedForTalentLevelUp(levelUp) && IsEnoughResourcesToBuyTalentLevelUp(levelUp) &&
                           IsEnoughFreeSkullsToBuyTalentLevelUp(levelUp);
    return available ? State::Available : State::Visible;
}

// Applies a purchase without testing price, parents or skulls; those are preconditions, and the
// level-up must not be studied yet, or its value would count twice. A missing branch throws before
// anything has changed.
void ZombieWgoData::PurchaseTalentLevelUp(const Ref<TalentLevelUpDef>& levelUp, bool free) {
    const Ref<ZombieTalentData> branch = GetTalentBranch(levelUp->talentId);
    if (!branch) throw InvalidOperationException(Format("Zombie has no talent branch [{0}]", levelUp->talentId));
    branch->studiedLevelUps.Add(levelUp->id);
    branch->curTalentValue += levelUp->talentValueAdd;
    if (!levelUp->linkedPerk.empty()) AddPerk(levelUp->linkedPerk);
    if (!free) {
        const Price price = PriceOf(*levelUp);
        techRed -= std::max(price.red, 0);
        techGreen -= std::max(price.green, 0);
        techBlue -= std::max(price.blue, 0);
    }
    OnTalentLevelUpPurchased();
    // Runs after perks and value are updated, as the new mastery may let the current craft go
    // ahead.
    if (zombieType == ZombieType::Crafter) ZombieCrafterRole(*this).CrafterTryPlaceOrderForCurrentCraftOrStartIt();
    for (const Ref<MireExpression>& expression : levelUp->expressionsOnBuy) expression->Evaluate(this);
}

// Takes back zombie level-ups and returns their price; start level-ups, ones that aren't zombie
// perks and ids missing from the balance stay. The points go through DoTechPointsReward, so they
// raise the same events as other rewards.
void ZombieWgoData::RespecSpentTalents(Ref<WgoData> source) {
    Price refund;
    bool removedAny = false;
    for (const Ref<ZombieTalentData> branch : *talentData) {
        // Backwards, so that RemoveAt doesn't shift entries still to be visited.
        for (int index = branch->studiedLevelUps.Count() - 1; index >= 0; --index) {
            const Ref<TalentLevelUpDef> levelUp = LevelUpDef(branch->studiedLevelUps[index]);
            if (!levelUp || !levelUp->isZombiePerk || levelUp->availableAtStart) continue;
            // Remove returning true means the level-up was switched off and its perk and value are
            // already gone; undoing them again would take them twice.
            if (!disabledTalentLevelUps.Remove(levelUp->id)) {
                if (!levelUp->linkedPerk.empty()) RemovePerk(levelUp->linkedPerk);
                branch->curTalentValue = std::max(branch->curTalentValue - levelUp->talentValueAdd, 0);
            }
            branch->studiedLevelUps.RemoveAt(index);
            refund.red += levelUp->techRed;
            refund.green += levelUp->techGreen;
            refund.blue += levelUp->techBlue;
            removedAny = true;
        }
    }
    if (!removedAny) return;
    // Taking level-ups out frees skulls, so a switched-off one that stayed, such as a start
    // level-up, can come back before points and events go out.
    CheckRedSkulls(true);
    DoTechPointsReward(source, refund.red, refund.green, refund.blue);
    OnTalentLevelUpPurchased();
}

// Leaves the level-up studied but takes away its perk and value. SwitchOnLevelUp reverses exactly
// these three changes, so the two must be edited together, and neither may run twice in a row for
// one id.
void ZombieWgoData::SwitchOffLevelUp(const Ref<ZombieTalentData>& branch, const Ref<TalentLevelUpDef>& levelUp) {
    disabledTalentLevelUps.Add(levelUp->id);
    if (!levelUp->linkedPerk.empty()) RemovePerk(levelUp->linkedPerk);
    branch->curTalentValue -= levelUp->talentValueAdd;
}

void ZombieWgoData::SwitchOnLevelUp(const Ref<ZombieTalentData>& branch, const Ref<TalentLevelUpDef>& levelUp) {
    disabledTalentLevelUps.Remove(levelUp->id);
    if (!levelUp->linkedPerk.empty()) AddPerk(levelUp->linkedPerk);
    branch->curTalentValue += levelUp->talentValueAdd;
}

// Newest first when the cap shrinks, oldest first when it grows again.
void ZombieWgoData::CheckRedSkulls(bool addRedSkulls) {
    if (addRedSkulls) {
        if (disabledTalentLevelUps.IsEmpty()) return;
        // This equals the skulls minus the active level-ups: 5 studied with 2 off and 4 skulls
        // give 2 + 4 - 5 = 1, so one is switched on. Zero or less ends the walk at its first
        // entry.
        int budget = disabledTalentLevelUps.Count() + RedSkulls() - GetUsedPerksCount();
        for (const Ref<ZombieTalentData> branch : *talentData) {
            for (const std::string levelUpId : branch->studiedLevelUps) {
                if (budget <= 0) return;
                const Ref<TalentLevelUpDef> levelUp = LevelUpDef(levelUpId);
                if (!levelUp || !disabledTalentLevelUps.Contains(levelUpId)) continue;
                SwitchOnLevelUp(branch, levelUp);
                --budget;
            }
        }
        return;
    }
    // The number of active level-ups beyond the skulls: 5 studied, none off and 3 skulls give 2.
    // Branches are taken in list order and each is walked from its end, so the first branch gives
    // up its latest entries before the second is touched.
    int excess = GetUsedPerksCount() - RedSkulls() - disabledTalentLevelUps.Count();
    for (const Ref<ZombieTalentData> branch : *talentData) {
        for (int index = branch->studiedLevelUps.Count() - 1; index >= 0; --index) {
            if (excess <= 0) return;
            const Ref<TalentLevelUpDef> levelUp = LevelUpDef(branch->studiedLevelUps[index]);
            if (!levelUp || disabledTalentLevelUps.Contains(levelUp->id)) continue;
            SwitchOffLevelUp(branch, levelUp);
            --excess;
        }
    }
}

void ZombieWgoData::RemoveMissingTalentLevelUps(List<std::string>& levelUpIds) {
    for (int index = levelUpIds.Count() - 1; index >= 0; --index) {
        if (!LevelUpDef(levelUpIds[index])) levelUpIds.RemoveAt(index);
    }
}

void ZombieWgoData::SyncTalentLevelUpsFromBalance() {
    // CheckRedSkulls and RespecSpentTalents read through talentData, so the list has to exist even
    // for a zombie with no branches yet.
    if (!talentData) talentData = New<SharedList<Ref<ZombieTalentData>>>();
    for (const Ref<TalentDef>& talent : GameBalance::Me()->talentDefs) {
        if (talent && !talent->id.empty() && !GetTalentBranch(talent->id)) {
            talentData->Add(New<ZombieTalentData>(talent->id));
        }
    }
    RemoveMissingTalentLevelUps(disabledTalentLevelUps);
    for (int index = talentData->Count() - 1; index >= 0; --index) {
        if (!(*talentData)[index]) {
            talentData->RemoveAt(index);
            continue;
        }
        RemoveMissingTalentLevelUps((*talentData)[index]->studiedLevelUps);
    }
    if (!zombieItem) return;
    for (const Ref<TalentLevelUpDef>& levelUp : GameBalance::Me()->talentLevelUpDefs) {
        const Ref<ZombieTalentData> branch = levelUp->isZombiePerk ? GetTalentBranch(levelUp->talentId) : nullptr;
        if (!branch) continue;
        if (levelUp->availableAtStart && !branch->studiedLevelUps.Contains(levelUp->id)) {
            branch->studiedLevelUps.Add(levelUp->id);
            branch->curTalentValue += levelUp->talentValueAdd;
            // With 3 skulls, a start level-up that makes 4 active is recorded as off at once. Only
            // the value is taken back here, not a perk, since the step below gives perks to active
            // level-ups only.
            if (RedSkulls() < GetUsedPerksCount() - disabledTalentLevelUps.Count()) {
                disabledTalentLevelUps.Add(levelUp->id);
                branch->curTalentValue -= levelUp->talentValueAdd;
            }
        }
        // Also covers level-ups studied earlier whose perk is missing, for instance after
        // linkedPerk changed in the balance. HasPerk keeps a repeated sync from adding the perk
        // again.
        const bool active =
            branch->studiedLevelUps.Contains(levelUp->id) && !disabledTalentLevelUps.Contains(levelUp->id);
        if (active && !levelUp->linkedPerk.empty() && !HasPerk(levelUp->linkedPerk)) AddPerk(levelUp->linkedPerk);
    }
}

}  // namespace hollowmere
