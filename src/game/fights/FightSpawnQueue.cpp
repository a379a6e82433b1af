/*
 * Turns the waves' requests into enemies on the field, working strictly from the front of one
 * queue and spending each frame on at most one active combatant. Enqueue adds entries; Run, a
 * routine that does not end by itself, offers the front one to TrySpawnHead until that uses up the
 * frame or asks to wait. A full line at the front therefore also holds back requests for other
 * lines.
 */
#include "game/fights/FightSpawnQueue.h"

#include "engine/tasks/Waits.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLine.h"
#include "game/navigation/movement/PathfindingPenalty.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

void FightSpawnQueue::Enqueue(const std::string& enemyId, int count, const Ref<FightingLineData>& line) {
    for (int copy = 0; copy < count; ++copy) spawnQueue.emplace_back(enemyId, line);
}

Routine FightSpawnQueue::Run() {
    for (;;) {
        bool frameUsed = false;
        while (!spawnQueue.empty() && !frameUsed)
            if (!TrySpawnHead(frameUsed)) break;
        co_await NextFrame();
    }
}

// False when the head has to wait for a later frame.
bool FightSpawnQueue::TrySpawnHead(bool& frameUsed) {
    // A copy, not a reference: both names are still used after pop_front has destroyed the entry.
    const auto [enemyId, lineData] = spawnQueue.front();
    const Ref<FightingLevelPreset> preset = controller.CurrentLevelPreset();
    const int lineId = preset ? preset->lines.IndexOf(lineData) : -1;
    if (lineId < 0) {
        Log::Error("Could not find line index for the spawn request. Something is wrong.");
        spawnQueue.pop_front();
        return true;
    }
    // With a limit of 5, a count of 5 keeps the request queued, while 4 lets it through.
    if (controller.TargetsDatabase()->GetEnemyCountOnLine(lineId) >= lineData->maxSpawnedCountAtOnce) return false;
    spawnQueue.pop_front();
    Vector3 position;
    List<PathfindingPenalty> penalties;
    const Ref<FightingLevel> level = controller.CurrentLevel();
    if (!level->GetAvailablePositionForSpawning(lineId, position, penalties)) return false;
    const Ref<Wgo> view = controller.SpawnEnemy(enemyId, position, penalties, lineId);
    // Without an active combatant the frame is not used up, so Run goes straight on to the next
    // request.
    if (!view || !view->IsActiveCombatant()) return true;
    if (const Ref<FightingLine> line = level->FightingLines()[lineId]) line->AddSpawnedEnemy(view);
    FightingGameController::OnRedrawDevZombieFightersWindow();
    frameUsed = true;
    return false;
}

}  // namespace hollowmere
