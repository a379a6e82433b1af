#include "engine/scene/SceneObject.h"
#include "game/fights/FightInterface.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/debug/DebugDummyAgent.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingStage.h"
#include "game/items/Item.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"

namespace hollowmere {

void FightingGameController::AddPendingRewards(const List<Ref<Item>>& rewards) {
    for (const Ref<Item>& reward : rewards) pendingChainedFightRewards.Add(reward);
}

void FightingGameController::ApplyLostStages() {
    if (currentLevel) currentLevel->ApplyStageId(FightingStageIds::PLAYABLE);
}

void FightingGameController::CloseBuildingWindow() {
    const Ref<UIBuildingWindow> window = FindFightInterface<UIBuildingWindow>();
    if (window && window->IsShown()) window->Close();
}

void FightingGameController::OnDebugDummyDestroyed(const Ref<DebugDummyAgent>& dummy) {
    const bool listed = debugDummyAgents.Remove(dummy);
    const bool registered = static_cast<bool>(targetsDatabase->GetTargetInfo(dummy));
    if (registered) targetsDatabase->Unregister(dummy);
    if (listed || registered) OnRedrawDevZombieFightersWindow();
}

void FightingGameController::ClearDebugDummyAgents() {
    if (debugDummyAgents.IsEmpty()) return;
    for (int index = debugDummyAgents.Count() - 1; index >= 0; --index) {
        const Ref<DebugDummyAgent> dummy = debugDummyAgents[index];
        if (!dummy) continue;
        if (targetsDatabase->GetTargetInfo(dummy)) UnregisterTarget(dummy);
        Destroy(dummy->GetSceneObject());
    }
    debugDummyAgents.Clear();
    OnRedrawDevZombieFightersWindow();
}

}  // namespace hollowmere
