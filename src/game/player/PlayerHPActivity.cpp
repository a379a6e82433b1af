/*
 * Decides whether a tool may strike an object with hit points, what the strike costs the player
 * and how much damage it does. Construct has to run first, because the checks and UseTool read the
 * hit point component that it keeps. The sign of the definition's playerHpActivityMod sets the
 * kind of work: positive wears the object down, negative repairs it. Energy and insanity each come
 * as a cost, a check and a change, and the caller carries the cost from the first to the other
 * two.
 */
#include "game/player/PlayerHPActivity.h"

#include "game/crafting/IWorker.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerResSystems.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

namespace {

// Every full multiple of the lock counts as one hit.
int HitsPerSwing(int mastery, int lock) {
    // Whole division drops the remainder, so mastery 7 against lock 3 gives 2 hits. A lock of 0
    // cannot divide: mastery itself is then the count, and at least 1.
    const int hits = lock == 0 ? std::max(mastery, 1) : mastery / lock;
    const int limit = ConstDef::Get("max_cells_per_one_hit")->IntValue();
    return Math::Clamp(hits, -limit, limit);
}

}  // namespace

void PlayerHPActivity::Construct(const Ref<PlayerData>& player, const Ref<WgoData>& workedObject) {
    PlayerActivity::Construct(player, workedObject);
    hpComponent = workedObject->HpComponent();
}

// Zero or less means that the object has no seed lock.
int PlayerHPActivity::SeedMasteryLock() const { return wgoData->GetGameResInt("seed_mastery_lock"); }

int PlayerHPActivity::DamageOfHit(const Ref<WgoData>& record, int mastery) {
    const Ref<WGODef> definition = record->Definition();
    const int seedLock = record->GetGameResInt("seed_mastery_lock");
    // Mastery at or under a seed lock still deals a flat 1, without the modifier. With a seed lock
    // of 4, mastery 4 deals 1, while mastery 9 goes on to 9 / 4 = 2 hits, limit permitting, times
    // the modifier.
    if (definition->noMasteryLock || (seedLock > 0 && mastery <= seedLock)) return 1;

    const int lock = seedLock > 0 ? seedLock : definition->MasteryLock();
    // Only the definition's own lock can stop a hit here; mastery that does not exceed a seed lock
    // has already returned above.
    if (mastery < lock) return 0;
    Log::Message("HPActivity: Rolling HP Damage");
    return definition->playerHpActivityMod * HitsPerSwing(mastery, lock);
}

bool PlayerHPActivity::IsEnoughDurability(const Ref<Item>& tool) {
    const auto wear = tool->GetProperty<DurabilitySerializedItemProperty>();
    return !wear || wear->Durability() > tool->Definition()->durDecreaseOnUse;
}

int PlayerHPActivity::GetActionDamage(const Ref<Item>&) {
    const std::string& talent = wgoData->Definition()->talent;
    return DamageOfHit(wgoData, MainGame::GetPlayerController()->GetMasteryLevelForTalentBranch(talent));
}

bool PlayerHPActivity::CanStartActivity() {
    const int damageFactor = wgoData->Definition()->playerHpActivityMod;
    const bool repairs = damageFactor < 0;
    // Repair has work left until the hit points are full, damage until they run out; a modifier of
    // 0 starts neither.
    if (repairs) return hpComponent->Hp() < hpComponent->MaxHpValue();
    return damageFactor > 0 && hpComponent->Hp() > 0;
}

bool PlayerHPActivity::IsEnoughMastery() {
    if (SeedMasteryLock() > 0) return true;
    const Ref<WGODef> definition = wgoData->Definition();
    return wgoData->Worker()->GetMasteryLevelForTalentBranch(definition->talent) >= definition->MasteryLock();
}

bool PlayerHPActivity::CanUseTool(const Ref<Item>&) {
    // An object that revives on death skips both other checks, so it may be struck even with no
    // hit points left.
    return wgoData->Definition()->reviveOnDie || (!hpComponent->IsDeathDelayed() && CanStartActivity());
}

// A guest's hit goes to the host, whose world it is; the felled tree and its logs come back from there.
void PlayerHPActivity::UseTool(const Ref<Item>& tool, int) {
    // Read before the damage, which would change the answer.
    const bool isFirstHit = hpComponent->HasFullHp();
    if (NetworkedWorld::IsGuest()) {
        NetworkedWorld::SendToolHit(wgoData, GetActionDamage(tool), tool, isFirstHit);
        return;
    }
    hpComponent->ApplyDamage(GetActionDamage(tool));
    wgoData->NotifyApplyTool(isFirstHit);
}

bool PlayerHPActivity::IsEnoughEnergy(const Ref<Item>&, float energyPerTick) {
    // This only asks and announces a shortage; the energy itself is taken in ConsumeEnergy.
    if (PlayerEnergyGameResSystem::GetSystem()->IsEnoughValue(energyPerTick)) return true;
    OnNotEnoughResOccurred(PlayerEnergyGameResSystem::RES_ID);
    return false;
}

void PlayerHPActivity::ConsumeEnergy(const Ref<Item>&, float energyPerTick) {
    PlayerEnergyGameResSystem::GetSystem()->Add(-energyPerTick);
}

float PlayerHPActivity::GetEnergyCostPerTick(const Ref<Item>& tool) {
    const float saving = tool->Definition()->GetGameResOnUse(PlayerEnergyGameResSystem::RES_ID);
    // What the tool gives back lowers the price: 5 per tick with a tool worth 2 costs 3.
    return wgoData->Definition()->energyPerTick->EvaluateFloat() - saving;
}

bool PlayerHPActivity::CanChangeInsanity(const Ref<Item>&, float insanityPerTick) {
    if (PlayerInsanityGameResSystem::GetSystem()->CanChangeInsanity(insanityPerTick)) return true;
    OnNotEnoughResOccurred(PlayerInsanityGameResSystem::RES_ID);
    return false;
}

void PlayerHPActivity::ChangeInsanity(const Ref<Item>&, float insanityPerTick) {
    // Added with its own sign, where ConsumeEnergy turns the sign round.
    PlayerInsanityGameResSystem::GetSystem()->Add(insanityPerTick);
}

float PlayerHPActivity::GetInsanityCostPerTick(const Ref<Item>& tool) {
    const float saving = tool->Definition()->GetGameResOnUse(PlayerInsanityGameResSystem::RES_ID);
    return wgoData->Definition()->insanityPerTick->EvaluateFloat() - saving;
}

List<ItemType> PlayerHPActivity::GetRequiredToolTypes() const {
    return {wgoData->Definition()->toolAction.actionableTool};
}

}  // namespace hollowmere
