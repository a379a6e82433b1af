/*
 * Keeps achievement progress in the save and passes it on to the platform. Only the list of
 * records is reflected; the lookups by id and by trigger are rebuilt from it and from the game
 * balance on first use. Unlock completes common achievements, TriggerCountable moves counts and
 * completes those that reach their target, and both report to the platform at once. Two flags on
 * each record tell which platform calls have been made, and the verify methods use the records to
 * make up for missing ones.
 */
#include "game/progression/AchievementsSystem.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/AchievementDefinition.h"
#include "game/definitions/GameBalance.h"
#include "game/foundation/platform/MireAPI.h"
#include "game/foundation/platform/StoreClient.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"

namespace hollowmere {
namespace {

using AchievementData = AchievementsSystem::AchievementData;

// Stands for an achievement or a statistic that the platform does not have.
constexpr std::string_view NO_PLATFORM_ID = "-1";

bool CheckDefinition(const AchievementData& data) {
    if (data.Definition()) return true;
    Log::Error("No achievement definition found for id:[{}]", data.id);
    return false;
}

bool IsCountable(const AchievementDefinition& definition) {
    return definition.GetAchievementType() == AchievementType::Countable;
}

// A common achievement never counts as reached here, so its completion comes from Unlock or the
// save. The definition is dereferenced, so CheckDefinition must have passed first.
bool HasReachedTarget(const AchievementData& data) {
    return IsCountable(*data.Definition()) && data.countProgress >= data.Definition()->counter;
}

// With a counter of 10, a count of 12 gives 10 and -3 gives 0. A negative counter is raised to 0,
// since std::clamp needs a lower bound that is not above the upper one.
int ClampedCount(std::int64_t count, const AchievementDefinition& definition) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::max(0, definition.counter)));
}

void SendProgress(AchievementData& data) {
    const AchievementDefinition& definition = *data.Definition();
    const std::string& statId = definition.GetPlatformCounterTrigger();
    if (statId == NO_PLATFORM_ID) return;
    MireAPI::GetPlatform()->SetAchievementProgress(statId, ClampedCount(data.countProgress, definition),
                                                   definition.counter);
    // Marks that the call was made, not that the platform accepted it. Without a platform id the
    // flag stays false.
    data.isPlatformProgressCalled = true;
}

void SendUnlock(AchievementData& data) {
    const std::string& platformId = data.Definition()->GetIdForPlatformUnlock();
    if (platformId == NO_PLATFORM_ID) return;
    MireAPI::GetPlatform()->UnlockAchievement(platformId);
    data.isPlatformUnlockCalled = true;
}

void Complete(AchievementData& data) {
    data.isCompleted = true;
    SendUnlock(data);
}

// With a counter of 5, a count of 5 and no unlock sent, the progress goes out again and the record
// is completed; the unlock itself is left to the caller. A count of zero is not sent.
void CatchUpCount(AchievementData& data) {
    const bool isReached = HasReachedTarget(data);
    const bool isUnsent = !data.isPlatformProgressCalled || (isReached && !data.isPlatformUnlockCalled);
    if (data.countProgress > 0 && isUnsent) SendProgress(data);
    if (isReached) data.isCompleted = true;
}

}  // namespace

REFLECT(AchievementsSystem::AchievementData, DefinitionLink) {
    FIELD(countProgress);
    FIELD(isCompleted);
    FIELD(isPlatformProgressCalled);
    FIELD(isPlatformUnlockCalled);
}

REFLECT(AchievementsSystem, Object) { FIELD(achievementDatas); }

Ref<AchievementsSystem> AchievementsSystem::Instance() { return Progression::Save()->achievementsSystem; }

// The id lookup must come first, because the trigger lookup finds its records through it and would
// otherwise create second ones for ids already saved. The flag is set before the verification,
// which calls EnsureCache and would otherwise come back here without end.
void AchievementsSystem::PrepareForGame() {
    BuildIdCache();
    BuildTriggerCache();
    isCacheBuilt = true;
    VerifyAndTryUnlockAchievement();
}

void AchievementsSystem::EnsureCache() {
    if (!isCacheBuilt) PrepareForGame();
}

void AchievementsSystem::Unlock(std::string achievementId) {
    EnsureCache();
    const Ref<AchievementData> data = GetOrCreateData(achievementId);
    if (data->isCompleted || !CheckDefinition(*data)) return;
    if (IsCountable(*data->Definition())) {
        Log::Error("Trying to unlock countable achievement:[{}] with common unlock method.", achievementId);
        return;
    }
    Complete(*data);
}

void AchievementsSystem::TriggerCountable(std::string trigger, int countProgress) {
    EnsureCache();
    if (!cacheByTrigger.Contains(trigger)) return Log::Error("No achievement data found for trigger:[{}]", trigger);

    // One trigger may feed several achievements. Completed ones are skipped, so a negative count
    // cannot take a completion back.
    for (const Ref<AchievementData>& data : cacheByTrigger[trigger]) {
        if (data->isCompleted || !CheckDefinition(*data)) continue;
        // The sum is made in 64 bits, so it cannot overflow before it is clamped: 98 plus 5 with a
        // counter of 100 is stored as 100, and the achievement completes.
        data->countProgress = ClampedCount(std::int64_t{data->countProgress} + countProgress, *data->Definition());
        SendProgress(*data);
        if (HasReachedTarget(*data)) Complete(*data);
    }
}

bool AchievementsSystem::IsCompleted(std::string_view achievementId) {
    EnsureCache();
    // GetOrDefault, unlike GetOrCreateData, adds no record, so asking about an unknown id leaves
    // the save unchanged.
    const Ref<AchievementData> data = cacheById.GetOrDefault(achievementId);
    return data && data->isCompleted;
}

int AchievementsSystem::GetCountProgress(std::string_view achievementId) {
    EnsureCache();
    const Ref<AchievementData> data = cacheById.GetOrDefault(achievementId);
    return data ? data->countProgress : 0;
}

void AchievementsSystem::VerifyAndTryUnlockAchievement() {
    EnsureCache();
    for (const Ref<AchievementData>& data : achievementDatas) {
        if (!CheckDefinition(*data)) continue;
        if (IsCountable(*data->Definition())) CatchUpCount(*data);
        if (data->isCompleted && !data->isPlatformUnlockCalled) SendUnlock(*data);
    }
}

// Goes by the store's own answer instead of isPlatformUnlockCalled, so an unlock that was sent but
// is not known there is sent again. While the store is down, records are still completed locally.
void AchievementsSystem::VerifyAndSetMissedAchievements() {
    EnsureCache();
    const Ref<StoreClient> store = StoreClient::Current();
    for (const Ref<AchievementData>& data : achievementDatas) {
        if (!CheckDefinition(*data)) continue;
        if (HasReachedTarget(*data)) data->isCompleted = true;

        const std::string& platformId = data->Definition()->GetIdForPlatformUnlock();
        if (!data->isCompleted || platformId == NO_PLATFORM_ID || !store->IsUp()) continue;
        const bool isAchieved = store->IsAchieved(platformId);
        Log::Message("#MSA# Ach:[{0}], achieved:[{1}]", platformId, isAchieved);
        if (!isAchieved) SendUnlock(*data);
    }
}

void AchievementsSystem::BuildIdCache() {
    cacheById.Clear();
    for (const Ref<AchievementData>& data : achievementDatas) {
        // The first record with an id wins; a later one stays in the list but is not found by id.
        if (!cacheById.TryAdd(data->id, data)) Log::Error("Duplicated achievement data found for id:[{}]", data->id);
    }
}

void AchievementsSystem::BuildTriggerCache() {
    cacheByTrigger.Clear();
    for (const Ref<AchievementDefinition>& definition : GameBalance::Me()->achievementDefs) {
        if (!IsCountable(*definition)) continue;
        if (definition->countTrigger.empty()) {
            Log::Error("Countable achievement:[{}] has empty count trigger.", definition->id);
        } else {
            // Gives each countable achievement that has a trigger its record up front, so
            // TriggerCountable needs to look only at the trigger lookup.
            cacheByTrigger.GetOrAdd(definition->countTrigger).Add(GetOrCreateData(definition->id));
        }
    }
}

Ref<AchievementData> AchievementsSystem::GetOrCreateData(const std::string& achievementId) {
    // This is a reference into the lookup, so the assignment below fills the slot. The list needs
    // the record too, as that is what the save holds.
    Ref<AchievementData>& data = cacheById.GetOrAdd(achievementId);
    if (!data) {
        data = New<AchievementData>(achievementId);
        achievementDatas.Add(data);
    }
    return data;
}

}  // namespace hollowmere
