#pragma once

#include "game/progression/TalentData.h"

namespace hollowmere {

// The player's five talent branches with their level-ups and inspirations.
class TalentSystemData : public Object {
public:
    // The talent's id and its experience.
    using DelTalentExpChanged = Event<std::string, int>;
    // The talent's id and the level-up's, which is empty after a respec.
    using DelTalentLevelPurchased = Event<std::string, std::string>;

    DelTalentExpChanged OnTalentExpChanged;
    Event<std::string> OnInspirationProgressChanged;
    Event<std::string> OnInspirationCompleted;  // with the id of the level, such as "woodworker_2"
    Event<std::string> OnInspirationPurchased;
    DelTalentLevelPurchased OnTalentLevelPurchased;

    List<Ref<TalentData>> talentData;

    void Construct(const List<Ref<TalentDef>>& talentDefs);
    void PrepareForGame();
    void UnPrepareFromGame();
    void SyncPlayerTalentLevelUpsFromBalance();
    static void RemoveMissingTalentLevelUps(List<std::string>& ids);

    Ref<TalentData> GetTalentBranch(std::string_view talentId) const;
    // Does not raise the level; only buying an inspiration does.
    void AddExp(std::string talentBranchId, int exp);
    bool AddTalentValue(std::string_view talentId, int value);

    // Neither asks whether the level-up is studied already: offer only those whose state is Available.
    bool CanPurchaseLevel(std::string_view talentLevelId, Ref<TalentData>& branch) const;
    void PurchaseLevel(std::string talentLevelId, bool free = false);
    void RespecPurchasedTalents();

    // A hidden inspiration gathers progress, but completes only once it is revealed.
    void AddToInspiration(std::string inspirationId, int counterToAdd);
    void CompleteInspiration(Ref<InspirationData> inspirationData);
    // What a press on a completed inspiration does: takes the faith and buys the level. False if it cannot.
    bool TryPayForInspiration(Ref<InspirationData> inspirationData);
    // Checks neither completion nor faith.
    void PurchaseInspiration(std::string inspirationId);
    void UnblockInspirationActionIndicator(const Ref<InspirationData>& inspirationData);

    static int CountZeroFaithInspirationsToBuy(const Ref<TalentData>& talent);
    static bool HasTwoZeroFaithInspirationsToBuy(const Ref<TalentData>& talent);
    bool HasTwoZeroFaithInspirationsToBuyInSameBranch() const;
    bool TryGetTalentIdWithTwoZeroFaithInspirationsToBuy(std::string& talentId) const;

private:
    Ref<TalentData> BranchOfInspiration(std::string_view inspirationId) const;
};

}  // namespace hollowmere
