/*
 * Keeps one talent's experience, level, points and studied level-ups, and links it to its
 * inspirations. Experience is turned into a level and a point by `TryUpgradeLevel`, while `Study`
 * and `RefundPurchasedLevelUps` change mastery and perks in opposite directions. Inspirations live
 * in `TalentSystemCache` and their lasting progress in this branch's records, so the cache must be
 * filled before `PrepareForGame` joins the two.
 */
#include "game/progression/TalentData.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/InspirationDef.h"
#include "game/definitions/TalentExpLevelDef.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentSystemCache.h"

namespace hollowmere {

using State = TalentLevelUpDef::State;

REFLECT(TalentData, DefinitionLink) {
    FIELD(curExp);
    FIELD(curTalentLevel);
    FIELD(talentExpPoints);
    FIELD(curTalentValue);
    FIELD(studiedLevelUps);
    FIELD(inspirationsProgression);
    FIELD(isInspirationActionIndicatorBlocked);
}

void TalentData::Construct(std::string talentId) {
    // Must come first: `PlayerLevelUps` picks the rows by this branch's id.
    DefinitionLink::Construct(std::move(talentId));
    for (const Ref<TalentLevelUpDef>& levelUp : PlayerLevelUps()) {
        if (levelUp->availableAtStart) Study(*levelUp);
    }
}

void TalentData::PrepareForGame() {
    talentExpLevelBalanceData = TalentExpLevelDef::GetTalentLevelData(id);
    if (!talentExpLevelBalanceData) Log::Error("Talent [{}] has no experience table", id);

    // Cleared so that preparing again does not list an inspiration twice. The entries are the
    // cache's own objects, so progress made through the cache shows here too.
    activeInspirations.Clear();
    for (const Ref<InspirationData>& inspiration : TalentSystemCache::Instance()->inspirations.Values()) {
        if (inspiration->TalentId() != id) continue;
        activeInspirations.Add(inspiration);
        // An inspiration without a record has made no progress yet and stays as the cache created
        // it.
        if (const auto progress = FindProgressRecord(inspiration->id)) inspiration->Restore(*progress);
    }
}

// The test for the table also guards `ExpForCurrentLevel`, which uses it unchecked. A talent
// without a table never levels up.
bool TalentData::CanUpgradeLevel() const { return talentExpLevelBalanceData && curExp >= ExpForCurrentLevel(); }

void TalentData::TryUpgradeLevel() {
    if (!CanUpgradeLevel()) return;
    // Surplus experience carries over: 130 against a threshold of 100 leaves 30. It is taken off
    // before the level rises, because the threshold is looked up by the current level.
    curExp -= ExpForCurrentLevel();
    ++talentExpPoints;
    ++curTalentLevel;
}

// The order matters: a studied level-up is Unlocked even if it is also listed as hidden or
// unknown, and hidden wins over unknown. Visible means it can be seen, but a parent or enough
// points are still lacking.
State TalentData::GetLevelUpState(const Ref<TalentLevelUpDef>& levelUp) const {
    if (studiedLevelUps.Contains(levelUp->id)) return State::Unlocked;
    const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
    if (knowledge->hiddenTalentLevelUps.Contains(levelUp->id)) return State::Hidden;
    if (knowledge->unknownTalentLevelUps.Contains(levelUp->id)) return State::Unknown;
    const bool canBuy = levelUp->ParentsUnlocked() && talentExpPoints >= levelUp->talentExpPointsPrice;
    return canBuy ? State::Available : State::Visible;
}

bool TalentData::HasAvailableTalentLevelUpToPurchase() const {
    return PlayerLevelUps().Any(
        [this](const Ref<TalentLevelUpDef>& levelUp) { return GetLevelUpState(levelUp) == State::Available; });
}

// Without a running save the perk has nowhere to go; preparing the save adds it then.
void TalentData::Study(const TalentLevelUpDef& levelUp) {
    studiedLevelUps.Add(levelUp.id);
    if (!levelUp.linkedPerk.empty() && Progression::Save()) Progression::Perks()->AddPerk(levelUp.linkedPerk);
    // A negative addition counts as zero, which matches the refund, where only positive ones are
    // taken back.
    curTalentValue += std::max(0, levelUp.talentValueAdd);
}

bool TalentData::RefundPurchasedLevelUps() {
    // A copy, because the loop removes entries from `studiedLevelUps`. New ones are added at the
    // end, so the reversed copy starts with the latest.
    List<std::string> newestFirst = studiedLevelUps;
    newestFirst.Reverse();
    bool hasRefunded = false;
    for (const std::string& levelUpId : newestFirst) {
        const Ref<TalentLevelUpDef> levelUp = GameBalance::Me()->GetData<TalentLevelUpDef>(levelUpId);
        // Level-ups that come with the start, zombie perks and ids without a row stay studied.
        if (!levelUp || levelUp->availableAtStart || levelUp->isZombiePerk) continue;
        if (!studiedLevelUps.Remove(levelUpId)) continue;

        if (!levelUp->linkedPerk.empty()) Progression::Perks()->RemovePerk(levelUp->linkedPerk);
        // Mastery does not fall below zero: 3 less an addition of 5 gives 0.
        if (levelUp->talentValueAdd > 0) curTalentValue = std::max(0, curTalentValue - levelUp->talentValueAdd);
        talentExpPoints += levelUp->talentExpPointsPrice;
        hasRefunded = true;
    }
    return hasRefunded;
}

bool TalentData::HasCompletedInspirationToBuy() const {
    return activeInspirations.Any([](const auto& inspiration) { return inspiration->IsWaitingToBeBought(); });
}

bool TalentData::CanPurchaseAnyInspiration() const {
    return activeInspirations.Any([](const auto& inspiration) { return inspiration->IsAvailableToBuy(); });
}

bool TalentData::HasAvailableInspirationActionIndicator() const {
    return !isInspirationActionIndicatorBlocked && HasCompletedInspirationToBuy();
}

void TalentData::BlockInspirationActionIndicator() {
    // With nothing waiting there is nothing to dismiss, and a block set now would also silence the
    // next inspiration that needs buying.
    if (HasCompletedInspirationToBuy()) isInspirationActionIndicatorBlocked = true;
}

// The result is the stored record itself, so what the caller writes to it is kept. A new record
// starts from the inspiration's current progress.
Ref<InspirationProgressData> TalentData::ProgressRecordOf(const InspirationData& inspiration) {
    if (const Ref<InspirationProgressData> known = FindProgressRecord(inspiration.id)) return known;
    const Ref<InspirationProgressData> progress = New<InspirationProgressData>();
    progress->id = inspiration.id;
    progress->currentValue = inspiration.curProgressValue;
    inspirationsProgression.Add(progress);
    return progress;
}

List<Ref<TalentLevelUpDef>> TalentData::PlayerLevelUps() const {
    return GameBalance::Me()->talentLevelUpDefs.FindAll(
        [this](const Ref<TalentLevelUpDef>& levelUp) { return levelUp->talentId == id && !levelUp->isZombiePerk; });
}

Ref<InspirationProgressData> TalentData::FindProgressRecord(std::string_view inspirationId) const {
    return inspirationsProgression.Find([&](const auto& progress) { return progress->id == inspirationId; });
}

int TalentData::ExpForCurrentLevel() const { return talentExpLevelBalanceData->GetExpForLevel(curTalentLevel); }

}  // namespace hollowmere
