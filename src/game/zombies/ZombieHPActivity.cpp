/*
 * Advances a gardener's work on a plot, with one hit for each second gathered. Update wraps Tick,
 * so an exception breaks the activity for good and later updates return at once. Tick checks that
 * the pieces exist, then either gathers time in oneTickAnimationProgress and hits through UseTool,
 * or switches the activity off. UseTool takes its damage from GetActionDamage, which weighs the
 * gardener's mastery against the seed's lock or, without one, the definition's.
 */
#include "game/zombies/ZombieHPActivity.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Reflect.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/MireConstsBalance.h"
#include "game/definitions/WGODef.h"
#include "game/fights/agents/HPComponent.h"
#include "game/items/Item.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ZombieHPActivity, ZombieWorkActivity) {}

namespace {

int MaxCellsPerHit() {
    const Ref<ConstDef> constant = ConstDef::Get(MireConsts::ConstDefs::MAX_CRAFT_CELLS_PER_ONE_HIT);
    // Without the constant a hit is capped at one.
    return constant ? constant->IntValue() : 1;
}

int SeedMasteryLock(const Ref<WgoData>& plot) { return plot->GetGameResInt(MireConsts::GARDEN_SEED_MASTERY_LOCK_KEY); }

}  // namespace

void ZombieHPActivity::Update(float deltaTime) {
    if (isBroken) return;
    try {
        Tick(deltaTime);
    } catch (const std::exception& error) {
        Break();
        Log::Exception(error);
    }
}

void ZombieHPActivity::Break() {
    // Straight to the field: the craft system tells the gardener, not the event.
    if (IsActive()) SetIsActiveSilent(false);
    isBroken = true;
}

void ZombieHPActivity::ThrowWhenPiecesAreMissing() {
    const Ref<WgoData> plot = GetWgoData();
    const Ref<ZombieWgoData> gardener = Zombie();
    const bool targetNull = !plot;
    // A missing plot is reported as missing hit points and definition too, since neither can be
    // asked for without it.
    const bool hpNull = targetNull || !plot->HpComponent();
    const bool defNull = targetNull || !plot->Definition();
    const bool zombieNull = !gardener;
    if (!targetNull && !hpNull && !defNull && !zombieNull) return;
    throw NullReferenceException(
        Format("ZombieHPActivity cannot run. zombie [{0}] wgo [{1}] ", zombieUniqueId, wgoUniqueId) +
        Format("targetNull [{0}] hpNull [{1}] defNull [{2}] zombieNull [{3}]", targetNull, hpNull, defNull,
               zombieNull));
}

// An inactive activity still hits once its plot has hit points and the shovel may be used again.
void ZombieHPActivity::Tick(float deltaTime) {
    ThrowWhenPiecesAreMissing();
    const Ref<WgoData> plot = GetWgoData();
    const Ref<Item> hand = Zombie()->Hand();
    if (plot->HpComponent()->Hp() > 0 && CanUseTool(hand)) {
        oneTickAnimationProgress += deltaTime;
        // With 0.5 gathered and a step of 2.25 the sum is 2.75: 2 is taken off, 0.75 stays, and
        // one hit is made.
        if (oneTickAnimationProgress >= 1) {
            // Whole seconds beyond the first are dropped, not caught up.
            oneTickAnimationProgress -= std::max(1.0f, std::floor(oneTickAnimationProgress));
            UseTool(hand, 1);
        }
        return;
    }
    // Reached when the plot has no hit points left or the tool is refused. Unlike Break, this does
    // not use the silent setter.
    SetIsActive(false);
}

// Below the seed's own lock every hit counts one; past it the gardener's mastery shares out over the lock.
int ZombieHPActivity::GetActionDamage(const Ref<Item>&) {
    const Ref<WgoData> plot = GetWgoData();
    const Ref<ZombieWgoData> gardener = Zombie();
    const Ref<WGODef> definition = plot ? plot->Definition() : nullptr;
    if (!definition || !gardener) return 0;
    int lock = SeedMasteryLock(plot);
    int mastery = gardener->GetMasteryLevelForTalentBranch(definition->talent);
    // With a seed lock of 3, mastery 0 to 3 returns 1 here, while mastery 7 goes on to the
    // division below.
    if (lock > 0 && mastery <= lock) return 1;
    if (lock <= 0) lock = definition->MasteryLock();
    if (definition->noMasteryLock) return 1;
    // Bites only for the definition's lock, because mastery at or under a seed lock has already
    // returned. The hit then takes nothing.
    if (mastery < lock) return 0;
    Log::Message("HPActivity: Rolling HP Damage");
    // Locks of 0 and 1 both divide by one, which also keeps a zero out of the division.
    const int divisor = lock == 0 || lock == 1 ? 1 : lock;
    if (lock == 0 && mastery == 0) mastery = 1;
    const int maxCells = MaxCellsPerHit();
    // Whole-number division: mastery 11 over lock 3 gives 3, and a cap of 2 brings it down to 2.
    // The cap must not be negative, or the bounds of the clamp would cross.
    return std::clamp(mastery / divisor, -maxCells, maxCells);
}

bool ZombieHPActivity::CanStartActivity() {
    const Ref<WgoData> plot = GetWgoData();
    return plot && plot->HpComponent() && plot->HpComponent()->Hp() > 0;
}

bool ZombieHPActivity::IsEnoughMastery() {
    const Ref<WgoData> plot = GetWgoData();
    const Ref<ZombieWgoData> gardener = Zombie();
    const Ref<WGODef> definition = plot ? plot->Definition() : nullptr;
    if (!definition || !gardener) return false;
    // Under a seed lock any mastery will do, as GetActionDamage still grants a hit of one.
    if (SeedMasteryLock(plot) > 0) return true;
    return gardener->GetMasteryLevelForTalentBranch(definition->talent) >= definition->MasteryLock();
}

bool ZombieHPActivity::CanUseTool(const Ref<Item>&) {
    const Ref<WgoData> plot = GetWgoData();
    const Ref<ZombieWgoData> gardener = Zombie();
    if (!gardener || !plot || !plot->Definition()) return false;
    return gardener->CrafterCanUseTool(plot, nullptr);
}

void ZombieHPActivity::UseTool(const Ref<Item>& tool, int) {
    const Ref<WgoData> plot = GetWgoData();
    // Asked before the damage, which would hide that the plot was still whole.
    const bool isFirstHit = plot->HpComponent()->HasFullHp();
    plot->HpComponent()->ApplyDamage(GetActionDamage(tool));
    plot->NotifyApplyTool(isFirstHit);
}

}  // namespace hollowmere
