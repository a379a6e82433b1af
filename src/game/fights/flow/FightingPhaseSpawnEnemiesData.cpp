/*
 * Decides how many enemies of each kind a phase requests for its line, and when. UpdatePhase asks
 * for everything at once or for the bursts due at the current progress, and FlushRemaining asks
 * for whatever is left. All of them count their requests by id and in a phase total and work out
 * the rest from these counters, so Reset has to clear them before the phase can run again.
 */
#include <cmath>

#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLevelPresetProcessor.h"

namespace hollowmere {

int FightingPhaseSpawnEnemiesData::TotalEnemiesToSpawn() const {
    int total = 0;
    for (const EnemyData& enemy : enemies) total += enemy.count;
    return total;
}

void FightingPhaseSpawnEnemiesData::Reset() {
    spawnedEnemies.Clear();
    totalSpawnedThisPhase = 0;
    totalBurstSpawnsTriggered = 0;
}

// The counters go by id, so two entries of one id share theirs.
int FightingPhaseSpawnEnemiesData::RemainingOf(const EnemyData& enemy) const {
    return enemy.count - spawnedEnemies.GetOrDefault(enemy.id);
}

void FightingPhaseSpawnEnemiesData::Request(const std::string& id, int count,
                                            const Ref<FightingLevelPresetProcessor>& processor,
                                            const Ref<FightingLineData>& line, int& sent) {
    // The counters record what was asked for, whatever the processor then does with the request.
    processor->SpawnEnemies(id, count, line);
    sent += count;
    spawnedEnemies.GetOrAdd(id) += count;
    totalSpawnedThisPhase += count;
}

void FightingPhaseSpawnEnemiesData::UpdatePhase(float progress, const Ref<FightingLevelPresetProcessor>& processor,
                                                const Ref<FightingLineData>& line, int& sentToSpawnThisTime) {
    sentToSpawnThisTime = 0;
    if (TotalEnemiesToSpawn() == 0) return;
    // A size of -1 selects the single wave; other values go to the bursts, where anything below 1
    // is raised to 1.
    if (spitSpawnSize == -1) {
        RequestAllAtOnce(processor, line, sentToSpawnThisTime);
    } else {
        RequestDueBursts(progress, processor, line, sentToSpawnThisTime);
    }
}

// Mixed, the kinds come in a shuffled order: a kind with more enemies tends to come earlier.
void FightingPhaseSpawnEnemiesData::RequestAllAtOnce(const Ref<FightingLevelPresetProcessor>& processor,
                                                     const Ref<FightingLineData>& line, int& sent) {
    // Anything already requested in this phase stops the single wave, so repeated updates do not
    // send it again.
    if (totalSpawnedThisPhase != 0) return;
    if (!mixEnemiesForSpawn) {
        for (const EnemyData& enemy : enemies.Snapshot()) {
            const int remaining = RemainingOf(enemy);
            if (remaining >= 1) Request(enemy.id, remaining, processor, line, sent);
        }
        return;
    }
    List<std::string> shuffled;
    for (const EnemyData& enemy : enemies) {
        for (int copy = RemainingOf(enemy); copy > 0; --copy) shuffled.Add(enemy.id);
    }
    // A Fisher-Yates shuffle, which relies on the upper bound of Range being exclusive: an index
    // of n would lie past the end in the first round.
    for (int n = shuffled.Count(); n >= 2; --n) {
        const int k = Random::Range(0, n);
        std::swap(shuffled[n - 1], shuffled[k]);
    }
    // The shuffled list is folded back into one request per kind, in order of first appearance: b,
    // a, b becomes two of b, then one of a.
    OrderedMap<std::string, int> countsInOrder;
    for (const std::string& id : shuffled) countsInOrder.GetOrAdd(id) += 1;
    for (int index = 0; index < countsInOrder.Count(); ++index) {
        Request(countsInOrder.KeyAt(index), countsInOrder.ValueAt(index), processor, line, sent);
    }
}

// The bursts are spread evenly over the phase: the first at its first step, the last when its time is up.
void FightingPhaseSpawnEnemiesData::RequestDueBursts(float progress, const Ref<FightingLevelPresetProcessor>& processor,
                                                     const Ref<FightingLineData>& line, int& sent) {
    const int total = TotalEnemiesToSpawn();
    const int size = std::max(spitSpawnSize, 1);
    const float phaseTime = static_cast<float>(duration < 1 ? 1 : duration);
    const float elapsed = std::clamp(progress / phaseTime, 0.0f, 1.0f);
    // With 10 enemies, size 4 and duration 20 there are 3 bursts. At progress 0 the target is 4,
    // at 10 it is 8, and at 20 it is 12 cut to 10.
    const int bursts = Math::ToInt(std::ceil(static_cast<float>(total) / static_cast<float>(size)));
    const int due = Math::ToInt(std::floor(elapsed * static_cast<float>(std::max(bursts - 1, 0))));
    const int target = std::min(size * (due + 1), total);
    // Working from the total that should be out by now lets a late update catch up: going from
    // progress 0 straight to 20 asks for the missing 6 at once.
    int wanted = target - totalSpawnedThisPhase;
    if (wanted < 1) return;
    if (!mixEnemiesForSpawn) {
        for (const EnemyData& enemy : enemies.Snapshot()) {
            if (wanted < 1) break;
            const int remaining = RemainingOf(enemy);
            if (remaining < 1) continue;
            const int count = std::min(remaining, wanted);
            Request(enemy.id, count, processor, line, sent);
            wanted -= count;
        }
    } else {
        // Each kind with enemies left has the same chance, whatever its number.
        for (; wanted > 0; --wanted) {
            // Rebuilt for each enemy, because the request before it may have used up a kind.
            List<std::string> candidates;
            for (const EnemyData& enemy : enemies) {
                if (RemainingOf(enemy) > 0) candidates.Add(enemy.id);
            }
            if (candidates.IsEmpty()) break;
            Request(candidates[Random::Range(0, candidates.Count())], 1, processor, line, sent);
        }
    }
    // Whole bursts only: 10 sent at size 4 counts as 2.
    totalBurstSpawnsTriggered = totalSpawnedThisPhase / size;
}

void FightingPhaseSpawnEnemiesData::FlushRemaining(const Ref<FightingLevelPresetProcessor>& processor,
                                                   const Ref<FightingLineData>& line, int& sentToSpawnThisTime) {
    sentToSpawnThisTime = 0;
    for (const EnemyData& enemy : enemies.Snapshot()) {
        const int remaining = RemainingOf(enemy);
        if (remaining < 1) continue;
        processor->SpawnEnemies(enemy.id, remaining, line);
        sentToSpawnThisTime += remaining;
        totalSpawnedThisPhase += remaining;
        // Setting the full count brings the remainder to zero, so a second flush requests nothing.
        spawnedEnemies.GetOrAdd(enemy.id) = enemy.count;
    }
}

}  // namespace hollowmere
