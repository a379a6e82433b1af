#include "game/crafting/CraftSystem.h"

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

Ref<CraftSystemData> CraftSystem::Data() {
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    return save ? save->craftSystemData : nullptr;
}

void CraftSystem::CustomUpdate(float deltaTime) {
    const Ref<CraftSystemData> data = Data();
    if (!data) return;

    craftsCheckTimer += deltaTime;
    const bool isCheckStep = craftsCheckTimer >= CRAFTS_CHECK_TIME;
    if (isCheckStep) {
        CheckStatuses(data->ActiveCrafts().Snapshot(), deltaTime);
        craftsCheckTimer = 0;
    }
    AdvanceCrafts(data->ActiveCrafts(), deltaTime, isCheckStep);
    AdvanceCraftActivities(*data, deltaTime);
    AdvanceHPActivities(*data, deltaTime);
}

void CraftSystem::CheckStatuses(const List<Ref<CraftComponent>>& crafts, float deltaTime) {
    for (const Ref<CraftComponent>& craft : crafts) {
        if (craft->IsWorkPausedByMove()) continue;
        if (craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft) {
            if (craft->IsServicedByZombieOperator()) LetPlacerEvaluate(craft);
            continue;
        }
        if (IsWaiting(craft->Status())) {
            craft->UpdateQueueElementsCraftStatus(true);
            if (craft->NeedsZombieOperatorToStartCraft()) LetPlacerEvaluate(craft);
        }
        if (!IsAutomatic(craft)) craft->UpdateCanContinueManualCraftState(deltaTime);
    }
}

// A finishing craft may leave the list, or take others with it: the walk reads the list again at every step.
void CraftSystem::AdvanceCrafts(const List<Ref<CraftComponent>>& crafts, float deltaTime, bool isCheckStep) {
    for (int i = 0; i < crafts.Count(); ++i) {
        const Ref<CraftComponent> craft = crafts[i];
        if (craft->IsWorkPausedByMove()) continue;
        if (isCheckStep && craft->Status() == CraftComponentStatus::FinishDelayed) {
            craft->TryResumeKitchenFinish();
            const bool leftTheList = i >= crafts.Count() || crafts[i] != craft;
            if (leftTheList) {
                --i;
                continue;
            }
        }
        if (IsAutomatic(craft) && !craft->HasPreFinishUpdate() && !craft->IsDestroyingCraftActive()) {
            craft->Update(deltaTime);
        }
        if (craft->HasPreFinishUpdate()) craft->PreFinishUpdate(deltaTime);
    }
}

// Activities leave their list while it is walked; going from the end keeps the ones not yet seen in place.
void CraftSystem::AdvanceCraftActivities(const CraftSystemData& data, float deltaTime) {
    const List<Ref<ZombieCraftActivity>>& activities = data.ZombieCraftActivities();
    for (int i = activities.Count() - 1; i >= 0; --i) {
        if (i >= activities.Count()) continue;
        activities[i]->Update(deltaTime);
    }
}

void CraftSystem::AdvanceHPActivities(CraftSystemData& data, float deltaTime) {
    const List<Ref<ZombieHPActivity>>& activities = data.ZombieHPActivities();
    for (int i = activities.Count() - 1; i >= 0; --i) {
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
