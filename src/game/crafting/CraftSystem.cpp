/*
 * Drives the active crafts and zombie activities of the running save once per step. Status checks
 * are spread over turns: CustomUpdate first works out which turns are due, and both the status
 * check and the craft walk then read dueTurns to pick their crafts. Progress itself advances in
 * every step and does not wait for a turn. Calls made on the way can change the lists being
 * walked, so each walk has its own way of coping with that.
 */
#include "game/crafting/CraftSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/reflect/Reflect.h"
#include "game/crafting/AutoCrafterOrderPlacer.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftSystemData.h"
#include "game/definitions/CraftDefBase.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieHPActivity.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// The definition may be missing, and such a craft counts as not automatic.
bool IsAutomatic(const Ref<CraftComponent>& craft) {
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    return current && current->Def() && current->Def()->isAuto;
}

void LetPlacerEvaluate(const Ref<CraftComponent>& craft) {
    const Ref<WgoData> station = As<WgoData>(craft->Craftable());
    const Ref<AutoCrafterOrderPlacer> placer = station ? station->GetAutoCrafterOrderPlacer() : nullptr;
    if (placer) placer->EvaluateCurrentCraft();
}

bool IsWaiting(CraftComponentStatus status) {
    return status == CraftComponentStatus::QueueDelayed || status == CraftComponentStatus::FinishDelayed ||
           status == CraftComponentStatus::ReadyToStartCraft;
}

}  // namespace

// Null without a running save, in which case CustomUpdate does nothing and the check clock stands
// still.
Ref<CraftSystemData> CraftSystem::Data() {
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    return save ? save->craftSystemData : nullptr;
}

void CraftSystem::CustomUpdate(float deltaTime) {
    const Ref<CraftSystemData> data = Data();
    if (!data) return;

    dueTurns = TakeDueTurns(deltaTime);
    // The check walks a snapshot, so a status change that alters the active list does not disturb
    // it. No snapshot is taken when no turn is due.
    if (dueTurns != 0) CheckStatuses(data->ActiveCrafts().Snapshot(), deltaTime);
    AdvanceCrafts(data->ActiveCrafts(), deltaTime);
    AdvanceCraftActivities(*data, deltaTime);
    AdvanceHPActivities(*data, deltaTime);
}

// Crafts made one after another with the same number of objects between them would share a turn if their numbers
// were simply divided, so the numbers are mixed first.
int CraftSystem::CheckTurnOf(const CraftComponent& craft) {
    // The multiplication wraps around in 32 bits on purpose, and the upper 16 bits are used
    // because they are mixed best. An instance keeps the same turn for as long as it lives.
    const std::uint32_t mixed = static_cast<std::uint32_t>(craft.InstanceId()) * 2654435761u;
    return static_cast<int>((mixed >> 16) % CHECK_TURNS);
}

// Returns a bit mask with one bit for each turn that came due. With 5 turns, a step that passes
// turns 0 and 1 returns 3, and all turns together are 31. CHECK_TURNS has to stay below the number
// of bits in an unsigned.
unsigned CraftSystem::TakeDueTurns(float deltaTime) {
    constexpr float TURN_TIME = CRAFTS_CHECK_TIME / CHECK_TURNS;
    // So that five steps of a fifth of a second make a whole second whatever the rounding.
    constexpr float SLACK = 1e-4f;
    constexpr unsigned ALL_TURNS = (1u << CHECK_TURNS) - 1;

    checkClock += deltaTime;
    unsigned due = 0;
    while (checkClock + SLACK >= static_cast<float>(turnsGiven + 1) * TURN_TIME) {
        due |= 1u << turnsGiven;
        if (++turnsGiven < CHECK_TURNS) continue;
        turnsGiven = 0;
        // The round's time is subtracted, not set to 0, so what is left over counts towards the
        // next round.
        checkClock -= CRAFTS_CHECK_TIME;
        // A step of many seconds checks each craft once.
        if (due == ALL_TURNS) checkClock = std::min(checkClock, CRAFTS_CHECK_TIME);
    }
    return due;
}

bool CraftSystem::IsCheckedInThisStep(const CraftComponent& craft) const {
    return (dueTurns & (1u << CheckTurnOf(craft))) != 0;
}

void CraftSystem::CheckStatuses(const List<Ref<CraftComponent>>& crafts, float deltaTime) {
    for (const Ref<CraftComponent>& craft : crafts) {
        if (craft->IsWorkPausedByMove() || !IsCheckedInThisStep(*craft)) continue;
        // A finished automatic craft waits to be collected, so only the placer of a zombie
        // operator is asked and the rest of the check is skipped.
        if (craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft) {
            if (craft->IsServicedByZombieOperator()) LetPlacerEvaluate(craft);
            continue;
        }
        if (IsWaiting(craft->Status())) {
            // The queue's statuses are refreshed before the placer evaluates the craft.
            craft->UpdateQueueElementsCraftStatus(true);
            if (craft->NeedsZombieOperatorToStartCraft()) LetPlacerEvaluate(craft);
        }
        if (!IsAutomatic(craft)) craft->UpdateCanContinueManualCraftState(deltaTime);
    }
}

// A finishing craft may leave the list, or take others with it: the walk reads the list again at every step.
void CraftSystem::AdvanceCrafts(const List<Ref<CraftComponent>>& crafts, float deltaTime) {
    for (int i = 0; i < crafts.Count(); ++i) {
        // The walk holds its own reference, so the craft stays alive even if it leaves the list
        // during the calls below.
        const Ref<CraftComponent> craft = crafts[i];
        if (craft->IsWorkPausedByMove()) continue;
        if (craft->Status() == CraftComponentStatus::FinishDelayed && IsCheckedInThisStep(*craft)) {
            craft->TryResumeKitchenFinish();
            // If B leaves A, B, C at index 1, C moves into its place. Stepping back makes the loop
            // visit index 1 again, so C is not skipped.
            const bool leftTheList = i >= crafts.Count() || crafts[i] != craft;
            if (leftTheList) {
                --i;
                continue;
            }
        }
        if (IsAutomatic(craft) && !craft->HasPreFinishUpdate() && !craft->IsDestroyingCraftActive()) {
            craft->Update(deltaTime);
        }
        // Asked again after Update, so a craft that gets its pre-finish work there receives the
        // first PreFinishUpdate in the same step.
        if (craft->HasPreFinishUpdate()) craft->PreFinishUpdate(deltaTime);
    }
}

void CraftSystem::AdvanceCraftActivities(const CraftSystemData& data, float deltaTime) {
    UpdateActivitiesLastFirst(data.ZombieCraftActivities(), deltaTime);
}

void CraftSystem::AdvanceHPActivities(CraftSystemData& data, float deltaTime) {
    const List<Ref<ZombieHPActivity>>& activities = data.ZombieHPActivities();
    // Going from the end means that removing the current activity does not shift those still to be
    // visited.
    for (int i = activities.Count() - 1; i >= 0; --i) {
        // An update may remove several activities at once, which can leave the index past the end.
        if (i >= activities.Count()) continue;
        const Ref<ZombieHPActivity> activity = activities[i];
        if (!activity) {
            data.RemoveHPWorker(activity);
            continue;
        }
        activity->Update(deltaTime);
        if (activity->IsBroken()) DropBrokenHPActivity(data, activity);
    }
}

// A gardener that cannot hit its plot gives it up; one whose abort fails does not stop the others.
void CraftSystem::DropBrokenHPActivity(CraftSystemData& data, const Ref<ZombieHPActivity>& activity) {
    // The activity is removed before anything that can return early or throw, so it is off the
    // list even if the zombie is gone or the abort fails.
    data.RemoveHPWorker(activity);
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    const Ref<ZombieWgoData> zombie =
        save && save->zombieSystemData ? save->zombieSystemData->GetZombie(activity->zombieUniqueId) : nullptr;
    if (!zombie) return;
    try {
        zombie->AbortFailedGardenerHPWork(activity, true);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace hollowmere
