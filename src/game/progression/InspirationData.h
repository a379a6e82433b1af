#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class InspirationDef;
class InspirationLevelData;

// All that is saved of an inspiration.
class InspirationProgressData : public Object {
public:
    std::string id;
    int currentValue = 0;
    int completionGoalValue = 0;  // the sum of the goals of the levels bought so far
};

// An inspiration during play, rebuilt from its progress record whenever a save is prepared.
class InspirationData : public Object {
public:
    std::string id;
    int curLevel = 1;             // stays at the last level once all are bought
    int curProgressValue = 0;     // a total, which buying never lowers
    int completionGoalValue = 0;  // of `curLevel`
    bool isAllLevelsBought = false;

    void Construct(std::string inspirationId);
    void Restore(const InspirationProgressData& progress);

    const std::string& TalentId() const;
    int MaxLevel() const;
    Ref<InspirationDef> CurrentLevelDef() const;
    float Progress01() const;
    bool IsCompleted() const { return curProgressValue >= completionGoalValue; }
    bool IsHidden() const;
    // Shown, completed and not yet bought, whatever its price.
    bool IsWaitingToBeBought() const;
    // Completed, not yet bought, and the player has the faith.
    bool IsAvailableToBuy() const;

    // Highest level first.
    const List<Ref<InspirationDef>>& PurchasedInspirations() const { return purchasedInspirations; }
    // The levels whose completion has been announced.
    const List<Ref<InspirationDef>>& CompletedInspirations() const { return completedInspirations; }

    void DoLevelUp();
    void FillBoughtInspirations();
    void FillCompletedInspirations();
    // Lists the unbought levels whose goal is reached as completed, and gives those that were not yet.
    List<Ref<InspirationDef>> MarkReachedLevels();

private:
    void SetLevel(int level);

    Ref<InspirationLevelData> levelData;
    List<Ref<InspirationDef>> purchasedInspirations;
    List<Ref<InspirationDef>> completedInspirations;
};

}  // namespace hollowmere
