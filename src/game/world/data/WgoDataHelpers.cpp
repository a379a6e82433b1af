/*
 * Gives the source files of WgoData a guarded way from the running game to its save, world and
 * village. Each lookup builds on the one before and passes on an empty result, so callers have to
 * test what they get.
 */
#include "game/world/data/WgoDataHelpers.h"

#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/saves/GameSave.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere::WgoDataHelpers {

Ref<GameSave> RunningSave() {
    const Ref<MainGame> game = MainGame::Instance();
    return game ? game->gameSave : nullptr;
}

Ref<WorldData> RunningWorld() {
    const Ref<GameSave> save = RunningSave();
    return save ? save->worldData : nullptr;
}

Ref<WgoData> FindWgo(SGuid uniqueId) {
    const Ref<WorldData> world = RunningWorld();
    return world ? world->GetWgoData(uniqueId) : nullptr;
}

Ref<NPCLifeSimulatorData> VillageLife() {
    const Ref<GameSave> save = RunningSave();
    return save ? save->npcLifeSimulatorData : nullptr;
}

void RunRules(const List<Ref<MireExpression>>& rules, const Ref<WgoData>& subject) {
    // The answers are dropped, so a rule that gives false does not stop those after it.
    for (const Ref<MireExpression>& rule : rules) rule->EvaluateBool(subject);
}

bool IsBedId(std::string_view definitionId) {
    return definitionId.starts_with("garden_") || definitionId.starts_with("vineyard_");
}

void LeavePointOfInterest(WgoData& wgoData, bool stopWalking) {
    // The field is emptied before the checks, so the object gives up its point even when no
    // village is there to be told.
    const std::string pointId = std::exchange(wgoData.occupiedPointOfInterest, {});
    const Ref<NPCLifeSimulatorData> village = VillageLife();
    if (pointId.empty() || !village) return;

    // The point may be gone from the village; what is stored for the object is still removed.
    if (const Ref<NPCPointOfInterestData> point = village->GetPointById(pointId)) point->Deoccupy();
    // Asking for the movement component makes one if the record has none.
    if (stopWalking) wgoData.GetMovementComponent()->ForceStop();
    village->TryRemoveAnimationData(wgoData.UniqueId());
    village->TryRemoveActionData(wgoData.UniqueId());
}

}  // namespace hollowmere::WgoDataHelpers
