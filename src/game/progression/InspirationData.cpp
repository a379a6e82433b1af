/*
 * Tracks how far one inspiration has come and which of its levels are bought. Progress is a
 * running total compared with the goal of the current level; buying moves on to the next goal
 * without spending the total. Construct must come first, as it fetches the levels that the rest
 * reads, and Restore then works out the bought levels from the saved sum.
 */
#include "game/progression/InspirationData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/InspirationDef.h"
#include "game/definitions/MireConsts.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"

namespace hollowmere {

REFLECT(InspirationProgressData, Object) {
    FIELD(id);
    FIELD(currentValue);
    FIELD(completionGoalValue);
}

void InspirationData::Construct(std::string inspirationId) {
    id = std::move(inspirationId);
    levelData = GameBalance::Me()->inspirationLevelsCache[id];
    SetLevel(1);
}

// The bought levels are the leading ones whose goals fit into the saved sum.
void InspirationData::Restore(const InspirationProgressData& progress) {
    int boughtCount = 0;
    int sumLeft = progress.completionGoalValue;
    // With goals 10, 20 and 30, a saved sum of 30 leaves 20, then 0, then -30, so two levels are
    // bought and the third is current.
    for (const Ref<InspirationDef>& level : levelData->levels) {
        sumLeft -= level->completionGoalValue;
        if (sumLeft < 0) break;
        ++boughtCount;
    }

    SetLevel(boughtCount + 1);
    curProgressValue = progress.currentValue;
    isAllLevelsBought = boughtCount == MaxLevel();
    // Both fills read the level, the progress and the flag set above, so they come last.
    FillBoughtInspirations();
    FillCompletedInspirations();
}

const std::string& InspirationData::TalentId() const { return levelData->talentId; }

int InspirationData::MaxLevel() const { return levelData->levels.Count(); }

Ref<InspirationDef> InspirationData::CurrentLevelDef() const { return levelData->GetDataForLevel(curLevel); }

float InspirationData::Progress01() const {
    // Past this check the goal exceeds the progress, and past the next one the progress is
    // positive, so the division never meets a zero goal.
    if (IsCompleted()) return 1;
    if (curProgressValue <= 0) return 0;
    return static_cast<float>(curProgressValue) / static_cast<float>(completionGoalValue);
}

bool InspirationData::IsHidden() const { return Progression::Knowledge()->IsInspirationHidden(id); }

bool InspirationData::IsWaitingToBeBought() const { return !IsHidden() && !isAllLevelsBought && IsCompleted(); }

bool InspirationData::IsAvailableToBuy() const {
    return IsCompleted() && !isAllLevelsBought &&
           Progression::PlayerHas(MireConsts::ITEM_FAITH_ID, CurrentLevelDef()->completionPrice);
}

void InspirationData::DoLevelUp() {
    purchasedInspirations.Insert(0, CurrentLevelDef());
    // Compared before SetLevel, which clamps: with three levels, buying the third sets the flag
    // and the level stays 3.
    isAllLevelsBought = curLevel == MaxLevel();
    SetLevel(curLevel + 1);
    Progression::Knowledge()->TryRevealInspirations();
}

void InspirationData::FillBoughtInspirations() {
    purchasedInspirations = levelData->levels.GetRange(0, isAllLevelsBought ? curLevel : curLevel - 1);
    purchasedInspirations.Reverse();
}

void InspirationData::FillCompletedInspirations() {
    if (IsWaitingToBeBought()) MarkReachedLevels();
}

List<Ref<InspirationDef>> InspirationData::MarkReachedLevels() {
    List<Ref<InspirationDef>> newlyReached;
    for (int number = curLevel; number <= MaxLevel(); ++number) {
        const Ref<InspirationDef> level = levelData->GetDataForLevel(number);
        // Each goal is measured against the whole total, not added to the ones before: a total of
        // 25 reaches goals 10 and 20 but not 30.
        if (level->completionGoalValue > curProgressValue) continue;
        if (completedInspirations.AddUnique(level)) newlyReached.Add(level);
    }
    return newlyReached;
}

void InspirationData::SetLevel(int level) {
    curLevel = std::clamp(level, 1, MaxLevel());
    completionGoalValue = CurrentLevelDef()->completionGoalValue;
}

}  // namespace hollowmere
