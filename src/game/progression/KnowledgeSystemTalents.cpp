/*
 * Decides which talent level-ups and inspirations the player may see. SetupTalents conceals what
 * the balance marks as hidden or locked, and SyncTalentLevelUpsVisibilityFromBalance later adjusts
 * a loaded record without concealing again what the player has studied or revealed. An inspiration
 * stays hidden until its inspiration, tech and quest locks are all open; TryRevealInspirations
 * tests them and hands each one that passes to the talents.
 */
#include "game/definitions/GameBalance.h"
#include "game/definitions/InspirationDef.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentSystemCache.h"
#include "game/progression/TalentSystemData.h"
#include "game/ui/windows/character/CharPage.h"

namespace hollowmere {
namespace {

// A level of an inspiration that does not exist blocks nothing.
bool IsLevelBought(const std::string& levelId) {
    // The id of a level is the inspiration's id, an underscore and a last part, so `a_b_2` is
    // looked up as `a_b`. Cutting at the last underscore leaves those within the name intact.
    const Ref<InspirationData> inspiration = TalentSystemCache::FindInspiration(levelId.substr(0, levelId.rfind('_')));
    if (!inspiration) return true;
    return inspiration->PurchasedInspirations().Any(
        [&](const Ref<InspirationDef>& level) { return level->id == levelId; });
}

bool IsQuestCompleted(const std::string& questId) {
    return Progression::Quests()->IsQuestInStatus(questId, QuestStatus::Completed);
}

bool HasLocks(const InspirationLevelData& levels) {
    return !levels.inspirationLocks.IsEmpty() || !levels.techLocks.IsEmpty() || !levels.questLocks.IsEmpty();
}

// All three kinds must be open. An empty list holds nothing back, so an inspiration with only
// quest locks waits for its quests alone.
bool AreLocksOpen(const InspirationLevelData& levels, const KnowledgeSystem& knowledge) {
    return levels.inspirationLocks.All(IsLevelBought) &&
           levels.techLocks.All([&](const std::string& techId) { return knowledge.IsTechUnlocked(techId); }) &&
           levels.questLocks.All(IsQuestCompleted);
}

// A level-up that the player already knows keeps whatever state it has.
void SyncConcealment(List<std::string>& concealed, const std::string& id, bool isConcealedInBalance, bool isKnown) {
    // What the balance no longer conceals comes off the list whether known or not. What it does
    // conceal is added only while unknown, so a revealed level-up is not hidden again at the next
    // load.
    if (!isConcealedInBalance) {
        concealed.Remove(id);
    } else if (!isKnown) {
        concealed.AddUnique(id);
    }
}

}  // namespace

void KnowledgeSystem::SetupTalents() {
    const Ref<GameBalance> balance = GameBalance::Me();
    // An empty list, unlike no list, marks the record as a new one. Without it the sync would take
    // this game for an old save and count level-ups on show as revealed.
    revealedTalentLevelUps.emplace();
    for (const Ref<TalentDef>& talent : balance->talentDefs) unlockedTalentIds.AddUnique(talent->id);
    for (const Ref<TalentLevelUpDef>& levelUp : balance->talentLevelUpDefs) {
        if (levelUp->isHidden) hiddenTalentLevelUps.AddUnique(levelUp->id);
        if (levelUp->isUnknown) unknownTalentLevelUps.AddUnique(levelUp->id);
    }
    for (const Ref<InspirationLevelData>& levels : balance->inspirationLevels) {
        // Inspirations without locks are never listed here and so are visible from the start.
        if (HasLocks(*levels)) hiddenInspirations.AddUnique(levels->id);
    }
}

void KnowledgeSystem::UnlockTalentBranch(std::string id) {
    if (!unlockedTalentIds.AddUnique(id)) Log::Warning("TalentBranch [{}] is already unlocked", id);
}

bool KnowledgeSystem::IsTalentBranchUnlocked(std::string_view id) const { return Has(unlockedTalentIds, id); }

bool KnowledgeSystem::IsPlayerTalentLevelUpStudied(const Ref<TalentSystemData>& talents,
                                                   const Ref<TalentLevelUpDef>& levelUp) {
    // Zombie perks never count as studied by the player, even if the branch lists them.
    if (!talents || levelUp->isZombiePerk) return false;
    const Ref<TalentData> branch = talents->GetTalentBranch(levelUp->talentId);
    return branch && branch->studiedLevelUps.Contains(levelUp->id);
}

void KnowledgeSystem::RevealTalentLevelUp(std::string id) {
    if (!revealedTalentLevelUps) revealedTalentLevelUps.emplace();
    revealedTalentLevelUps->AddUnique(id);
    // The event goes out only if the level-up was hidden. One that was already visible is still
    // noted as revealed above.
    if (TakeOut(hiddenTalentLevelUps, id, "reveal talent levelUp")) OnTalentLevelUpRevealed(id);
}

void KnowledgeSystem::SyncTalentLevelUpsVisibilityFromBalance() {
    TalentSystemData::RemoveMissingTalentLevelUps(hiddenTalentLevelUps);
    TalentSystemData::RemoveMissingTalentLevelUps(unknownTalentLevelUps);
    // Has to be read before the next line, which creates the list and would make every save look
    // new.
    const bool isOldSave = !revealedTalentLevelUps;
    Ids& revealed = isOldSave ? revealedTalentLevelUps.emplace() : *revealedTalentLevelUps;
    TalentSystemData::RemoveMissingTalentLevelUps(revealed);

    for (const Ref<TalentLevelUpDef>& levelUp : GameBalance::Me()->talentLevelUpDefs) {
        const std::string& id = levelUp->id;
        const bool isStudied = IsPlayerTalentLevelUpStudied(Progression::Talents(), levelUp);
        // In a save without the list, whatever is on show counts as revealed.
        if (isOldSave && levelUp->isHidden && !isStudied && !Has(hiddenTalentLevelUps, id)) revealed.Add(id);

        // Uses the list just extended above, so in an old save a visible level-up counts as known
        // at once and is not hidden below.
        const bool isKnown = isStudied || revealed.Contains(id);
        SyncConcealment(hiddenTalentLevelUps, id, levelUp->isHidden, isKnown);
        SyncConcealment(unknownTalentLevelUps, id, levelUp->isUnknown, isKnown);
    }
}

bool KnowledgeSystem::IsInspirationHidden(std::string_view id) const { return Has(hiddenInspirations, id); }

void KnowledgeSystem::RevealInspiration(const Ref<InspirationData>& inspirationData) {
    Log::Message("Inspiration: reveal inspiration [{}]", inspirationData->id);
    // Comes before the talents are told, so that IsHidden already answers false while they handle
    // the inspiration.
    hiddenInspirations.Remove(inspirationData->id);
    Progression::Talents()->CompleteInspiration(inspirationData);
}

void KnowledgeSystem::RevealInspiration(std::string id) {
    const Ref<InspirationData> inspiration = TalentSystemCache::FindInspiration(id);
    // An unknown id or an inspiration already on show is left alone, so its completion is not
    // handled twice.
    if (inspiration && IsInspirationHidden(id)) RevealInspiration(inspiration);
}

void KnowledgeSystem::TryRevealInspirations() {
    // Works on a copy because each reveal removes an id from `hiddenInspirations`, which would
    // upset a loop over the list itself. The copy is then walked from the last listed to the
    // first.
    Ids candidates = hiddenInspirations;
    candidates.Reverse();
    for (const std::string& id : candidates) {
        const Ref<InspirationLevelData> levels = GameBalance::Me()->inspirationLevelsCache.GetOrDefault(id);
        // An id that the balance does not have stays hidden, as there are no locks to judge it by.
        if (levels && AreLocksOpen(*levels, *this)) RevealInspiration(id);
    }
}

void KnowledgeSystem::TryUnlockInspirationTab() {
    // An open tab needs no search through the branches, and nothing here closes it again.
    if (!IsCharTabLocked(CharPage::Inspiration)) return;
    if (Progression::Talents()->HasTwoZeroFaithInspirationsToBuyInSameBranch()) UnlockCharTab(CharPage::Inspiration);
}

}  // namespace hollowmere
