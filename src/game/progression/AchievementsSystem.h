#pragma once

#include "game/foundation/ObjectLinkedToDefinition.h"

namespace hollowmere {

class AchievementDefinition;

// The save's own record of achievements. It remembers what the platform has been told, and repeats what is missing.
class AchievementsSystem : public Object {
public:
    class AchievementData : public ObjectLinkedToDefinition<AchievementDefinition> {
    public:
        int countProgress = 0;
        bool isCompleted = false;
        bool isPlatformProgressCalled = false;
        bool isPlatformUnlockCalled = false;
    };

    static constexpr char FIRST_TOWN_ORDER_ID[] = "ach_first_town_order";
    static constexpr char ZEZOVIVEZ_QUALITY_200_ID[] = "ach_zezovivez_quality_200";
    static constexpr char ZEZOVIVEZ_QUALITY_200_ZONE_ID[] = "zezovivez";
    static constexpr int ZEZOVIVEZ_QUALITY_200_THRESHOLD = 200;
    static constexpr char ORDER_DONE_TRIGGER[] = "order_done";
    static constexpr char SERMON_DONE_TRIGGER[] = "sermon_done";
    static constexpr char INSPIRATION_UNLOCKED_TRIGGER[] = "inspiration_unlocked";
    static constexpr char FISH_CAUGHT_TRIGGER[] = "fish_caught";

    List<Ref<AchievementData>> achievementDatas;

    // The record of the running save.
    static Ref<AchievementsSystem> Instance();

    void PrepareForGame();
    void EnsureCache();

    // For common achievements only.
    void Unlock(std::string achievementId);
    // The count may be negative.
    void TriggerCountable(std::string trigger, int countProgress = 1);

    bool IsCompleted(std::string_view achievementId);
    int GetCountProgress(std::string_view achievementId);

    // Makes the platform calls that were never made.
    void VerifyAndTryUnlockAchievement();
    // Unlocks what is completed here but unknown to the store.
    void VerifyAndSetMissedAchievements();

private:
    void BuildIdCache();
    void BuildTriggerCache();
    Ref<AchievementData> GetOrCreateData(const std::string& achievementId);

    bool isCacheBuilt = false;
    OrderedMap<std::string, Ref<AchievementData>> cacheById;
    OrderedMap<std::string, List<Ref<AchievementData>>> cacheByTrigger;
};

}  // namespace hollowmere
