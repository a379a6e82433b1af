#pragma once

#include "game/definitions/TalentDef.h"
#include "game/definitions/TalentLevelUpDef.h"
#include "game/foundation/ObjectLinkedToDefinition.h"
#include "game/progression/InspirationData.h"

namespace hollowmere {

class TalentExpLevelBalanceData;

// The player's progress in one talent. Inspirations give experience, levels give points, and points buy level-ups.
class TalentData : public ObjectLinkedToDefinition<TalentDef> {
public:
    int curExp = 0;  // may stand above the level's threshold
    int curTalentLevel = 1;
    int talentExpPoints = 0;
    int curTalentValue = 0;  // mastery
    List<std::string> studiedLevelUps;
    List<Ref<InspirationProgressData>> inspirationsProgression;
    bool isInspirationActionIndicatorBlocked = false;

    // Filled by `PrepareForGame`.
    List<Ref<InspirationData>> activeInspirations;
    Ref<TalentExpLevelBalanceData> talentExpLevelBalanceData;

    void Construct(std::string talentId);
    void PrepareForGame();

    bool CanUpgradeLevel() const;
    // Raises one level at most.
    void TryUpgradeLevel();

    TalentLevelUpDef::State GetLevelUpState(const Ref<TalentLevelUpDef>& levelUp) const;
    bool HasAvailableTalentLevelUpToPurchase() const;
    // Takes the level-up with its mastery and its perk, without paying.
    void Study(const TalentLevelUpDef& levelUp);
    // Gives back the points of all bought level-ups, and tells whether there were any.
    bool RefundPurchasedLevelUps();

    bool HasCompletedInspirationToBuy() const;
    bool CanPurchaseAnyInspiration() const;
    bool HasAvailableInspirationActionIndicator() const;
    void BlockInspirationActionIndicator();
    void UnblockInspirationActionIndicator() { isInspirationActionIndicatorBlocked = false; }
    // Makes the record if the inspiration has none yet.
    Ref<InspirationProgressData> ProgressRecordOf(const InspirationData& inspiration);

private:
    // Of this branch, without the zombies'.
    List<Ref<TalentLevelUpDef>> PlayerLevelUps() const;
    Ref<InspirationProgressData> FindProgressRecord(std::string_view inspirationId) const;
    int ExpForCurrentLevel() const;
};

}  // namespace hollowmere
