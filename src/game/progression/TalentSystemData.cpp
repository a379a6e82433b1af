/*
 * Runs the talent economy over all branches: progress completes inspirations, buying those gives
 * experience and perhaps a level, and the points from levels buy level-ups. The balance supplies
 * the rows, `TalentSystemCache` the running inspirations, and each `TalentData` the saved state,
 * so a change of progress is written both to the running object and to the branch's record.
 * `PrepareForGame` brings old saves in line with the balance and connects the three; events go out
 * after the state has changed.
 */
#include "game/progression/TalentSystemData.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/InspirationDef.h"
#include "game/definitions/MireConsts.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/progression/AchievementsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentSystemCache.h"

namespace hollowmere {
namespace {

Ref<TalentLevelUpDef> FindLevelUp(std::string_view id) { return GameBalance::Me()->GetData<TalentLevelUpDef>(id); }

// Gives a branch what the balance has added to a level-up since the save was made.
void CatchUp(TalentData& branch, const TalentLevelUpDef& levelUp) {
    // Mastery is added only when the level-up is new to the branch, so loading the same save again
    // does not raise it twice. Level-ups that must be bought are left for the player.
    if (!branch.studiedLevelUps.Contains(levelUp.id)) {
        if (!levelUp.availableAtStart) return;
        branch.studiedLevelUps.Add(levelUp.id);
        branch.curTalentValue += std::max(0, levelUp.talentValueAdd);
    }
    // Also reached by level-ups studied long ago. This adds perks that `Study` could not give
    // without a running save, and perks linked to a level-up later.
    const Ref<PerkSystemData> perks = Progression::Perks();
    if (!levelUp.linkedPerk.empty() && !perks->HasPerk(levelUp.linkedPerk)) perks->AddPerk(levelUp.linkedPerk);
}

}  // namespace

REFLECT(TalentSystemData, Object) { FIELD(talentData); }

void TalentSystemData::Construct(const List<Ref<TalentDef>>& talentDefs) {
    for (const Ref<TalentDef>& talent : talentDefs) talentData.Add(New<TalentData>(talent->id));
}

void TalentSystemData::PrepareForGame() {
    // The saved branches are corrected first, from the balance alone. The cache is then rebuilt
    // with fresh inspirations, and only after that can the branches pick theirs and restore the
    // progress.
    SyncPlayerTalentLevelUpsFromBalance();
    TalentSystemCache::Instance()->ClearCache();
    TalentSystemCache::Instance()->CreateCache();
    for (const Ref<TalentData>& branch : talentData) branch->PrepareForGame();
}

void TalentSystemData::UnPrepareFromGame() { TalentSystemCache::Instance()->ClearCache(); }

void TalentSystemData::SyncPlayerTalentLevelUpsFromBalance() {
    // Ids that no longer have a row go before the catch-up, which walks the rows that still exist.
    for (const Ref<TalentData>& branch : talentData) RemoveMissingTalentLevelUps(branch->studiedLevelUps);
    for (const Ref<TalentLevelUpDef>& levelUp : GameBalance::Me()->talentLevelUpDefs) {
        const Ref<TalentData> branch = GetTalentBranch(levelUp->talentId);
        if (branch && !levelUp->isZombiePerk) CatchUp(*branch, *levelUp);
    }
}

void TalentSystemData::RemoveMissingTalentLevelUps(List<std::string>& ids) {
    ids.RemoveAll([](const std::string& id) { return !FindLevelUp(id); });
}

Ref<TalentData> TalentSystemData::GetTalentBranch(std::string_view talentId) const {
    return talentData.Find([talentId](const Ref<TalentData>& branch) { return branch->id == talentId; });
}

// Only adds and reports the new total; raising the level is left to the caller. An unknown branch
// is ignored without a log.
void TalentSystemData::AddExp(std::string talentBranchId, int exp) {
    const Ref<TalentData> branch = GetTalentBranch(talentBranchId);
    if (!branch) return;
    branch->curExp += exp;
    OnTalentExpChanged(talentBranchId, branch->curExp);
}

bool TalentSystemData::AddTalentValue(std::string_view talentId, int value) {
    const Ref<TalentData> branch = GetTalentBranch(talentId);
    if (!branch) {
        Log::Error("Talent [{}] wasn't found", talentId);
        return false;
    }
    branch->curTalentValue += value;
    return true;
}

// `branch` is set even when the answer is no for want of points or parents, and is null only if
// the level-up or its branch is not found. The developer key lifts both the price and the parents.
bool TalentSystemData::CanPurchaseLevel(std::string_view talentLevelId, Ref<TalentData>& branch) const {
    const Ref<TalentLevelUpDef> levelUp = FindLevelUp(talentLevelId);
    branch = levelUp ? GetTalentBranch(levelUp->talentId) : nullptr;
    if (!branch) return false;
    if (RuntimeDevApi::FreeTechHeld()) return true;
    return branch->talentExpPoints >= levelUp->talentExpPointsPrice && levelUp->ParentsUnlocked();
}

void TalentSystemData::PurchaseLevel(std::string talentLevelId, bool free) {
    Ref<TalentData> branch;
    if (!CanPurchaseLevel(talentLevelId, branch)) return;
    const Ref<TalentLevelUpDef> levelUp = FindLevelUp(talentLevelId);
    branch->Study(*levelUp);
    if (!free) branch->talentExpPoints -= levelUp->talentExpPointsPrice;
    // Level-up, perk and payment are settled by now, so the rules and the listeners see the
    // finished purchase.
    Progression::RunRules(levelUp->expressionsOnBuy);
    OnTalentLevelPurchased(branch->id, talentLevelId);
}

void TalentSystemData::RespecPurchasedTalents() {
    for (const Ref<TalentData>& branch : talentData) {
        // Raised once for each branch that gave something back, however many level-ups that was;
        // the others stay quiet.
        if (branch->RefundPurchasedLevelUps()) OnTalentLevelPurchased(branch->id, "");
    }
}

void TalentSystemData::AddToInspiration(std::string inspirationId, int counterToAdd) {
    const Ref<TalentData> branch = BranchOfInspiration(inspirationId);
    const Ref<InspirationData> inspiration = TalentSystemCache::FindInspiration(inspirationId);
    if (!branch || !inspiration) return;

    inspiration->curProgressValue += counterToAdd;
    // The running object is rebuilt on every preparation, so the total is copied to the branch's
    // record, from which it is restored.
    branch->ProgressRecordOf(*inspiration)->currentValue = inspiration->curProgressValue;
    // A hidden inspiration gathers progress silently: it is neither completed nor reported until
    // progress is added once it is no longer hidden.
    if (inspiration->IsHidden()) return;
    CompleteInspiration(inspiration);
    OnInspirationProgressChanged(inspirationId);
}

void TalentSystemData::CompleteInspiration(Ref<InspirationData> inspirationData) {
    if (inspirationData->isAllLevelsBought || !inspirationData->IsCompleted()) return;
    Progression::Knowledge()->TryUnlockInspirationTab();

    // One addition can reach several levels, and each raises its own event. The indicator is
    // unblocked before them, so listeners that ask for it get the new answer.
    const List<Ref<InspirationDef>> reached = inspirationData->MarkReachedLevels();
    if (!reached.IsEmpty()) UnblockInspirationActionIndicator(inspirationData);
    for (const Ref<InspirationDef>& level : reached) OnInspirationCompleted(level->id);
}

bool TalentSystemData::TryPayForInspiration(Ref<InspirationData> inspirationData) {
    if (inspirationData->isAllLevelsBought) return false;
    if (RuntimeDevApi::FreeCraftHeld()) {
        // The developer key fills the progress up to the goal instead of asking for it, and skips
        // the price.
        inspirationData->curProgressValue = inspirationData->completionGoalValue;
    } else {
        if (!inspirationData->IsAvailableToBuy()) return false;
        const int price = inspirationData->CurrentLevelDef()->completionPrice;
        // A free level does not touch the inventory.
        if (price > 0) Progression::Player()->inventory->RemoveItemById(MireConsts::ITEM_FAITH_ID, price);
    }
    PurchaseInspiration(inspirationData->id);
    return true;
}

// Grants the level without checking or charging, which `TryPayForInspiration` does beforehand.
void TalentSystemData::PurchaseInspiration(std::string inspirationId) {
    const Ref<TalentData> branch = BranchOfInspiration(inspirationId);
    if (!branch) return;
    const Ref<InspirationData> inspiration = TalentSystemCache::FindInspiration(inspirationId);
    if (!inspiration) return Log::Error("Inspiration [{}] wasn't found for talent [{}]", inspirationId, branch->id);

    // The reward and the goal belong to the level being bought, so both are read before
    // `DoLevelUp` moves the inspiration on.
    AddExp(branch->id, inspiration->CurrentLevelDef()->completionExp);
    // The record adds up the goals of the levels bought so far.
    branch->ProgressRecordOf(*inspiration)->completionGoalValue += inspiration->completionGoalValue;
    inspiration->DoLevelUp();
    MireAudio::Play("get_inspiration");
    // Follows `AddExp`, whose experience may just have reached the threshold, and comes before the
    // event, so listeners find the new level and its point.
    branch->TryUpgradeLevel();
    AchievementsSystem::Instance()->TriggerCountable(AchievementsSystem::INSPIRATION_UNLOCKED_TRIGGER, 1);
    OnInspirationPurchased(inspirationId);
}

void TalentSystemData::UnblockInspirationActionIndicator(const Ref<InspirationData>& inspirationData) {
    const Ref<TalentData> branch = BranchOfInspiration(inspirationData->id);
    if (branch) branch->UnblockInspirationActionIndicator();
}

// Two waiting inspirations with price 0 and one with price 5 count as 2. No talent counts as 0.
int TalentSystemData::CountZeroFaithInspirationsToBuy(const Ref<TalentData>& talent) {
    if (!talent) return 0;
    return talent->activeInspirations.CountIf([](const Ref<InspirationData>& inspiration) {
        return inspiration->IsWaitingToBeBought() && inspiration->CurrentLevelDef()->completionPrice == 0;
    });
}

bool TalentSystemData::HasTwoZeroFaithInspirationsToBuy(const Ref<TalentData>& talent) {
    // True for two or more, not for exactly two.
    return CountZeroFaithInspirationsToBuy(talent) > 1;
}

bool TalentSystemData::HasTwoZeroFaithInspirationsToBuyInSameBranch() const {
    return talentData.Any(HasTwoZeroFaithInspirationsToBuy);
}

// Gives the first such branch in list order. `talentId` is overwritten even when none is found.
bool TalentSystemData::TryGetTalentIdWithTwoZeroFaithInspirationsToBuy(std::string& talentId) const {
    const Ref<TalentData> branch = talentData.Find(HasTwoZeroFaithInspirationsToBuy);
    talentId = branch ? branch->id : "";
    return branch != nullptr;
}

// Reads the balance and not `TalentSystemCache`, so it finds the branch even while that cache is
// empty.
Ref<TalentData> TalentSystemData::BranchOfInspiration(std::string_view inspirationId) const {
    const Ref<InspirationLevelData> levels = GameBalance::Me()->inspirationLevelsCache.GetOrDefault(inspirationId);
    return levels ? GetTalentBranch(levels->talentId) : nullptr;
}

}  // namespace hollowmere
