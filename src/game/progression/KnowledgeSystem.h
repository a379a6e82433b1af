#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class AlchemyFormulaDef;
class AlchemyMixDef;
class CraftDefBase;
class InspirationData;
class QuestData;
class SurveyDef;
class TalentLevelUpDef;
class TalentSystemData;
class TechDef;
enum class CharPage;
enum class ItemType;
enum class TechTreeTab;

// What the player knows and may use. No list holds an id twice, and unknown ids are taken like any other.
class KnowledgeSystem : public Object {
public:
    using Ids = List<std::string>;

    static constexpr int ZOMBIE_NAMES_COUNT = 40;

    // With the tech's id, and whether it was unlocked silently.
    static inline Event<std::string, bool> OnTechUnlocked;
    static inline Event<std::string> OnTechRevealed;
    static inline Event<std::string> OnTalentLevelUpRevealed;
    static inline Event<std::string> OnTutorialViewed;

    Ids unlockedPhrases;
    Ids blackListPhrases;
    Ids unlockedTechs;
    std::optional<Ids> hiddenPurchasedTechs;  // bought, then hidden by a save fix; revealing gives them back
    Ids delayedDemoTechUnlocks;               // wait until the full edition loads the save
    Ids hiddenTechs;
    std::optional<Ids> revealedTechs;  // none in a save from before the list existed
    Ids unlockedCrafts;
    Ids unlockedTownBuildings;
    Ids lockedTownBuildings;  // a lock holds over an unlock
    Ids oneTimeCompletedCrafts;
    Ids blackListCrafts;
    Ids unlockedBuildings;
    Ids lockedBuildings;  // a lock holds over an unlock
    List<CharPage> lockedCharacterWindowTabs;
    List<TechTreeTab> lockedTechTabs;
    Ids unlockedTutorials;
    Ids viewedTutorials;  // in the order of opening
    Ids hiddenAlchemyFormulas;
    Ids unlockedAlchemyFormulas;
    Ids knownMixCrafts;
    Ids hiddenTalentLevelUps;
    std::optional<Ids> revealedTalentLevelUps;  // none in a save from before the list existed
    Ids unknownTalentLevelUps;
    Ids unlockedTalentIds;
    Ids freeZombieNames;  // text ids
    List<ItemType> unlockedOrgans;
    Ids hiddenInspirations;  // ids without a level
    Ids knownMapZones;
    Ids visitedWorldZones;
    Ids activeMapFightIcons;
    Ids unlockedMapDayIcons;
    Ids unlockedVendorsForOrders;
    Ids unlockedCustomHudDaySprites;

    // Fills a fresh record with all that the balance says a new player knows.
    void SetupNewGame();
    // Brings the record in line with the balance. Quests and talents are prepared before it.
    void PrepareForGame();
    void UnPrepareForGame();

    // Techs (KnowledgeSystemTechs.cpp). Prices and rewards are the business of `TechDef::Unlock`.

    bool IsTechUnlocked(std::string_view techId) const;
    bool IsTechHidden(std::string_view techId) const;
    bool IsTechRevealed(std::string_view techId) const;
    void UnlockTech(std::string techId, bool silent = false);
    void RemoveTech(std::string techId);
    // Both go on to the tech's descendants.
    void RevealTech(std::string techId);
    void HideTech(std::string techId);
    bool TryRestoreSuppressedTechPurchase(std::string techId);
    void AddDelayedDemoTechUnlock(std::string techId);
    void ApplyDelayedDemoTechUnlocks();
    // Catch-ups for a save made before the tree had these techs: the reveals in the rules of completed quests, and
    // the revealed list filled from the tree with hidden techs under a visible parent revealed.
    void ReplayQuestReveals();
    void CatchUpRevealsFromTechTree();
    // The first quest of the balance whose rules reveal the tech or one of its forebears, which brings it to light
    // too; empty when no quest does.
    static std::string QuestThatRevealsTech(const std::string& techId);
    // The first tech of the balance whose learning brings the craft; empty when none does.
    static std::string TechThatTeachesCraft(const std::string& craftId);

    void UnlockTechTab(TechTreeTab tab) { lockedTechTabs.Remove(tab); }
    void LockTechTab(TechTreeTab tab) { lockedTechTabs.AddUnique(tab); }
    bool IsTechTabLocked(TechTreeTab tab) const { return lockedTechTabs.Contains(tab); }
    bool IsTechTabUnlocked(TechTreeTab tab) const { return !IsTechTabLocked(tab); }

    // Crafts, buildings and formulas

    void UnlockCraft(std::string craftId);
    void RemoveUnlockedCraft(std::string craftId);
    void BlackListCraft(std::string craftId);
    void RemoveCraftFromBlackList(std::string craftId);
    bool IsOneTimeCraftCompleted(const Ref<CraftDefBase>& craftDef) const;
    bool IsSurveyCompleted(const Ref<SurveyDef>& surveyDef) const;
    void CompleteOneTimeCraft(const Ref<CraftDefBase>& craftDef);

    void UnlockBuilding(std::string buildingId);
    void LockBuilding(std::string buildingId);
    void UnlockTownBuilding(std::string id);
    void LockTownBuilding(std::string id);

    void UnlockAlchemyFormula(std::string id);
    bool IsAlchemyFormulaKnown(const Ref<AlchemyFormulaDef>& formula) const;
    void DiscoverAlchemyMix(const Ref<AlchemyMixDef>& mixDef);
    void UnlockOrgan(ItemType itemType);

    // Phrases, tutorials, pages and the map

    void UnlockPhrase(std::string id);
    void AddPhraseToBlackList(std::string id);
    void RemovePhraseFromBlackList(std::string id);
    bool IsPhraseActive(std::string_view id) const;

    void UnlockTutorial(std::string id);
    void AddViewedTutorial(std::string id);
    bool HasViewedTutorials() const { return !viewedTutorials.IsEmpty(); }

    void UnlockCharTab(CharPage page) { lockedCharacterWindowTabs.Remove(page); }
    void LockCharTab(CharPage page) { lockedCharacterWindowTabs.AddUnique(page); }
    bool IsCharTabLocked(CharPage page) const { return lockedCharacterWindowTabs.Contains(page); }

    void UnlockMapFightIcon(std::string icon);
    void LockMapFightIcon(std::string icon);
    void UnlockMapDayIcon(std::string id);
    void LockMapDayIcon(std::string id);
    bool IsMapDayIconUnlocked(std::string_view id) const;

    void UnlockVendorForOrders(std::string vendorId);
    bool IsVendorForOrdersUnlocked(std::string_view vendorId) const;

    // Talents and inspirations (KnowledgeSystemTalents.cpp)

    void UnlockTalentBranch(std::string id);
    bool IsTalentBranchUnlocked(std::string_view id) const;
    static bool IsPlayerTalentLevelUpStudied(const Ref<TalentSystemData>& talents,
                                             const Ref<TalentLevelUpDef>& levelUp);
    void RevealTalentLevelUp(std::string id);

    bool IsInspirationHidden(std::string_view id) const;
    void RevealInspiration(const Ref<InspirationData>& inspirationData);
    void RevealInspiration(std::string id);
    // Reveals those whose locks all hold.
    void TryRevealInspirations();
    // The page opens once a branch has two inspirations to take for free.
    void TryUnlockInspirationTab();

    // Zombie names. Once the free ones have run out they repeat, and such a name is "randomed".

    std::string GetZombieName(bool& nameRandomed);
    std::string GetZombieName();
    void ReturnZombieName(std::string name, bool nameRandomed);

private:
    static bool Has(const Ids& ids, std::string_view id);
    static void LogChange(std::string_view change, std::string_view id);
    // These log the change if there was one.
    static bool AddOnce(Ids& ids, const std::string& id, std::string_view change);
    static bool TakeOut(Ids& ids, const std::string& id, std::string_view change);

    void SetupTechs();
    void SetupTalents();
    void SetupZombieNames();

    void MarkTechRevealed(const std::string& techId);
    void SyncNewTechsFromBalance();
    void SyncRevealedTechs();
    void ApplyIntroState(const TechDef& tech);
    void RevealChildrenOfRevealedTechs();
    void RebuildTechRewards();
    void GrantOrgansOf(const List<Ref<TechDef>>& techs);

    void SyncTalentLevelUpsVisibilityFromBalance();
    void HandleQuestCompleted(Ref<QuestData> quest);
};

}  // namespace hollowmere
