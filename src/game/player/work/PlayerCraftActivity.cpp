/*
 * Turns uses of a tool into progress on a station's current craft. The checks decide whether work
 * may start or go on, the cost methods price one tick in energy and insanity, and UseTool passes
 * the computed progress to the craft component. A station whose queue is delayed has its own path:
 * the work is allowed if a queued craft could start, costs nothing, and OnStartActivity pushes the
 * queue on. The current craft is looked up anew on each call, so no answer outlives a change of
 * craft.
 */
#include "game/player/work/PlayerCraftActivity.h"

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/SerializedItemProperty.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerResSystems.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {
namespace {

bool IsRolledCraft(const Ref<CraftDefBase>& craft) { return craft->isStarCraft || craft->isAutopsyCraft; }

// Keeps one hit within the configured limit: with a limit of 4, a hit worth 6 ticks counts as 4,
// and a negative one as 0.
int ClampToCellsPerHit(int ticks) { return Math::Clamp(ticks, 0, ConstDef::Get("max_cells_per_one_hit")->IntValue()); }

}  // namespace

void PlayerCraftActivity::Construct(const Ref<PlayerData>& player, const Ref<WgoData>& workedObject) {
    PlayerActivity::Construct(player, workedObject);
    // May be null for an object without crafting; CurrentCraft and the queue checks then answer as
    // if there were no craft.
    craftComponent = workedObject->GetCraftComponent();
}

Ref<CraftElementBase> PlayerCraftActivity::CurrentCraft() const {
    return craftComponent ? craftComponent->CurrentCraftElement() : nullptr;
}

Ref<CraftDefBase> PlayerCraftActivity::CurrentCraftDef() const {
    const Ref<CraftElementBase> craft = CurrentCraft();
    return craft ? craft->Def() : nullptr;
}

bool PlayerCraftActivity::IsQueueDelayed() const { return craftComponent && craftComponent->IsQueueDelayed(); }

// A queued craft that could start now lets the work begin before it has started.
bool PlayerCraftActivity::HasStartableQueuedCraft() const {
    if (!craftComponent) return false;
    const Ref<MultiInventory> ingredients = wgoData->GetCraftableMultiInventory();
    for (const Ref<CraftElementBase>& queued : craftComponent->CraftElementsQueue()) {
        if (craftComponent->GetStartCraftStatus(queued, ingredients) == CraftStatus::OK) return true;
    }
    return false;
}

// The craft may be null, as it is when IsEnoughMastery asks about an object with no current craft.
int PlayerCraftActivity::Mastery(const Ref<CraftDefBase>& craft) const {
    return MainGame::GetPlayerController()->GetMasteryLevelForTalentBranch(wgoData->Definition()->talent, craft);
}

// A tool without a durability property passes. Otherwise more must be left than one use takes: at
// 5 per use, 6 left is enough and 5 is not.
bool PlayerCraftActivity::IsEnoughDurability(const Ref<Item>& tool) {
    const auto wear = tool->GetProperty<DurabilitySerializedItemProperty>();
    return !wear || wear->Durability() > tool->Definition()->durDecreaseOnUse;
}

// A rolled craft below its lock succeeds now and then, the more often the nearer the mastery is to the lock.
int PlayerCraftActivity::GetActionDamage(const Ref<Item>&) {
    const Ref<CraftDefBase> craft = CurrentCraftDef();
    if (!craft) return 0;
    const int mastery = Mastery(craft);
    const int lock = craft->talentLock;
    if (IsRolledCraft(craft)) {
        // The chance in percent is mastery over lock: mastery 10 against lock 40 gives 25, so a
        // roll of 25 or less earns one tick. Mastery 0 never succeeds, since the lowest roll is 1.
        if (mastery < lock) return 100.0f / static_cast<float>(lock) * mastery >= Random::Range(1, 100) ? 1 : 0;
        // Integer division gives one tick for each full multiple of the lock: mastery 70 over lock
        // 30 makes 2. The lock is tested first to avoid dividing by zero.
        return ClampToCellsPerHit(lock == 0 ? 0 : mastery / lock);
    }
    if (mastery < lock) return 0;
    // Raising both sides to at least 1 avoids a division by zero and grants a tick at mastery 0
    // with lock 0. Mastery 7 over lock 3 gives 2.
    return ClampToCellsPerHit(Math::Max(1, mastery) / Math::Max(1, lock));
}

// An automatic craft refuses manual work even when the queue is delayed. Without a current craft,
// only a delayed queue gives a reason to start.
bool PlayerCraftActivity::CanStartActivity() {
    const Ref<CraftDefBase> craft = CurrentCraftDef();
    if (craft && craft->isAuto) return false;
    return craft || IsQueueDelayed();
}

void PlayerCraftActivity::OnStartActivity() {
    if (!craftComponent) return;
    // A craft already under way is left alone, so repeated start attempts don't push the queue.
    if (craftComponent->Status() == CraftComponentStatus::ReadyToStartCraft || IsQueueDelayed())
        craftComponent->TryContinueFromQueue(false);
}

bool PlayerCraftActivity::IsEnoughMastery() {
    const Ref<CraftElementBase> craft = CurrentCraft();
    if (!craft) return Mastery({}) >= wgoData->Definition()->MasteryLock();
    const Ref<CraftDefBase> definition = craft->Def();
    // Rolled crafts pass below their lock because GetActionDamage turns the shortfall into a
    // chance of failure.
    if (IsRolledCraft(definition) || Is<SurveyDef>(definition) || Is<CraftElementMix>(craft)) return true;
    return Mastery(definition) >= definition->talentLock;
}

bool PlayerCraftActivity::CanUseTool(const Ref<Item>&) {
    if (IsQueueDelayed()) return HasStartableQueuedCraft();
    if (!CurrentCraft()) return false;
    return craftComponent->Status() != CraftComponentStatus::FinishDelayed;
}

void PlayerCraftActivity::UseTool(const Ref<Item>& tool, int) {
    // A failed roll passes 0 here, and the object is still notified that the tool was used.
    craftComponent->UpdateManual(GetActionDamage(tool));
    wgoData->NotifyApplyTool(false);
}

// Until the craft has started the work only begins it, and costs nothing.
bool PlayerCraftActivity::IsEnoughEnergy(const Ref<Item>&, float energyPerTick) {
    if (!CurrentCraft() && HasStartableQueuedCraft()) return true;
    if (PlayerEnergyGameResSystem::GetSystem()->IsEnoughValue(energyPerTick)) return true;
    OnNotEnoughResOccurred(PlayerEnergyGameResSystem::RES_ID);
    return false;
}

bool PlayerCraftActivity::CanChangeInsanity(const Ref<Item>&, float insanityPerTick) {
    // Mirrors the energy check: beginning a queued craft is free, so no limit may block it.
    if (!CurrentCraft() && HasStartableQueuedCraft()) return true;
    if (PlayerInsanityGameResSystem::GetSystem()->CanChangeInsanity(insanityPerTick)) return true;
    OnNotEnoughResOccurred(PlayerInsanityGameResSystem::RES_ID);
    return false;
}

void PlayerCraftActivity::ConsumeEnergy(const Ref<Item>&, float energyPerTick) {
    // The cost is negated because it is taken from the energy, whereas ChangeInsanity adds its
    // amount as it stands.
    PlayerEnergyGameResSystem::GetSystem()->Add(-energyPerTick);
}

void PlayerCraftActivity::ChangeInsanity(const Ref<Item>&, float insanityPerTick) {
    PlayerInsanityGameResSystem::GetSystem()->Add(insanityPerTick);
}

float PlayerCraftActivity::GetEnergyCostPerTick(const Ref<Item>& tool) {
    const Ref<CraftDefBase> craft = CurrentCraftDef();
    if (IsQueueDelayed() || !craft) return 0;
    // The perk value is added, so a negative one makes the work cheaper, while what the tool gives
    // on use is subtracted. A craft cost of 3, perks of -1 and a tool value of 0.5 come to 1.5 per
    // tick.
    const float perks = MainGame::GetPlayerController()->GetPerksEnergyBonusValue(craft);
    return craft->energyPerTick->EvaluateFloat() + perks -
           tool->Definition()->GetGameResOnUse(PlayerEnergyGameResSystem::RES_ID);
}

float PlayerCraftActivity::GetInsanityCostPerTick(const Ref<Item>& tool) {
    const Ref<CraftDefBase> craft = CurrentCraftDef();
    // Must return before the craft is read, as there may be none while the queue waits.
    if (IsQueueDelayed() || !craft) return 0;
    const float perks = MainGame::GetPlayerController()->GetPerksInsanityBonusValue(craft);
    return craft->insanityPerTick->EvaluateFloat() + perks -
           tool->Definition()->GetGameResOnUse(PlayerInsanityGameResSystem::RES_ID);
}

}  // namespace hollowmere
