/*
 * Moves the active perks forward by the time passed, runs their periodic effects and removes those
 * whose time is up. CustomUpdate walks a copied list from newest to oldest, and listeners hear of
 * the update once, after all perks have moved.
 */
#include "game/progression/PerkSystem.h"

#include "game/player/PlayerData.h"
#include "game/progression/PerkData.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"

namespace hollowmere {
namespace {

void Tick(PerkDef& definition) {
    if (!definition.addGameResPerTick.IsEmpty()) PerkSystemData::GetPlayerData()->AddRes(definition.addGameResPerTick);
    Progression::RunRules(definition.onPerTickExpressions);
}

// The tick comes before the expiry check, so a perk still gets a tick that falls due as it ends.
// With duration 2, tick rate 1 and updates of 1, it ticks twice and is removed in the second
// update. A duration of zero or less means no expiry, and a tick rate of zero means no ticks.
void Advance(const Ref<PerkData>& perk, float deltaTime) {
    const Ref<PerkDef> definition = perk->Definition();
    if (!definition) return;
    const bool expires = definition->duration > 0;

    perk->tickTimer += deltaTime;
    if (expires) perk->currentDuration -= deltaTime;
    if (definition->tickRate != 0 && perk->tickTimer >= definition->tickRate) {
        perk->tickTimer = 0;
        Tick(*definition);
    }
    if (expires && perk->currentDuration <= 0) PerkSystem::Data()->RemovePerk(perk);
}

}  // namespace

Ref<PerkSystemData> PerkSystem::Data() { return Progression::Perks(); }

void PerkSystem::CustomUpdate(float deltaTime) {
    const Ref<PerkSystemData> data = Data();
    // A copy, since the rules of one perk may remove any other.
    List<Ref<PerkData>> newestFirst = data->activePerks;
    newestFirst.Reverse();
    for (const Ref<PerkData>& perk : newestFirst) {
        if (data->activePerks.Contains(perk)) Advance(perk, deltaTime);
    }
    data->NotifyUpdated();
}

}  // namespace hollowmere
