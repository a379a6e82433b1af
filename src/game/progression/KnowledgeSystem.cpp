/*
 * Records what the player has learned, unlocked, hidden or used up, almost all of it as lists of
 * ids that other code adds to and asks about. SetupNewGame fills the lists from the balance for a
 * new player, while PrepareForGame reconciles an existing record with the balance and starts
 * listening for completed quests. Most changes pass through AddOnce and TakeOut, which ignore a
 * repeated change and log a real one. Where an unlock has an opposing list, such as the black list
 * of phrases, the two are kept apart and weighed when asked.
 */
#include "game/progression/KnowledgeSystem.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/AlchemyFormulaDef.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/TechDef.h"
#include "game/definitions/VendorDef.h"
#include "game/foundation/ListExtensions.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestSystemData.h"
#include "game/ui/windows/character/CharPage.h"

namespace hollowmere {
namespace {

std::string ZombieName(int number) { return Format("zombie_name_{0}", number); }

// Surveys and crafts each carry their own flag, so both types are tried; a definition that is
// neither is never one-time.
bool IsOneTime(const Ref<CraftDefBase>& craftDef) {
    if (const Ref<SurveyDef> survey = As<SurveyDef>(craftDef)) return survey->isOneTimeCraft;
    const Ref<CraftDef> craft = As<CraftDef>(craftDef);
    return craft && craft->isOneTimeCraft;
}

}  // namespace

REFLECT_ENUM(CharPage);

// These names tie the lists to the reflected record, so a new list has to be added here as well as
// in the class.
REFLECT(KnowledgeSystem, Object) {
    FIELD(unlockedPhrases);
    FIELD(blackListPhrases);
    FIELD(unlockedTechs);
    FIELD(hiddenPurchasedTechs);
    FIELD(delayedDemoTechUnlocks);
    FIELD(hiddenTechs);
    FIELD(revealedTechs);
    FIELD(unlockedCrafts);
    FIELD(unlockedTownBuildings);
    FIELD(lockedTownBuildings);
    FIELD(oneTimeCompletedCrafts);
    FIELD(blackListCrafts);
    FIELD(unlockedBuildings);
    FIELD(lockedBuildings);
    FIELD(lockedCharacterWindowTabs);
    FIELD(lockedTechTabs);
    FIELD(unlockedTutorials);
    FIELD(viewedTutorials);
    FIELD(hiddenAlchemyFormulas);
    FIELD(unlockedAlchemyFormulas);
    FIELD(knownMixCrafts);
    FIELD(hiddenTalentLevelUps);
    FIELD(revealedTalentLevelUps);
    FIELD(unknownTalentLevelUps);
    FIELD(unlockedTalentIds);
    FIELD(freeZombieNames);
    FIELD(unlockedOrgans);
    FIELD(hiddenInspirations);
    FIELD(knownMapZones);
    FIELD(visitedWorldZones);
    FIELD(activeMapFightIcons);
    FIELD(unlockedMapDayIcons);
    FIELD(unlockedVendorsForOrders);
    FIELD(unlockedCustomHudDaySprites);
}

void KnowledgeSystem::SetupNewGame() {
    SetupTechs();
    SetupTalents();
    SetupZombieNames();

    const Ref<GameBalance> balance = GameBalance::Me();
    for (const Ref<AlchemyFormulaDef>& formula : balance->alchemyFormulaDefs) {
        if (formula->hiddenAtStart) hiddenAlchemyFormulas.AddUnique(formula->id);
    }
    for (const Ref<SurveyDef>& survey : balance->surveyDefs) {
        // A survey known from the start is stored like a finished one-time craft, so both are
        // looked up in the same list.
        if (survey->surveyedAtStart) oneTimeCompletedCrafts.AddUnique(survey->id);
    }
    for (const Ref<VendorDef>& vendor : balance->vendorDefs) {
        if (!vendor->lockedByDefaultInOrdersWindow) unlockedVendorsForOrders.AddUnique(vendor->id);
    }
}

void KnowledgeSystem::PrepareForGame() {
    SyncNewTechsFromBalance();
    RebuildTechRewards();
    // Taking the handler off first keeps it subscribed once, however often a save is prepared.
    // Otherwise each completed quest would run it several times.
    UnPrepareForGame();
    Progression::Quests()->OnQuestCompleted.Add(this, &KnowledgeSystem::HandleQuestCompleted);
    SyncTalentLevelUpsVisibilityFromBalance();
    // Comes after the other steps, so the tab is judged on a record already in line with the
    // balance.
    TryUnlockInspirationTab();
}

void KnowledgeSystem::UnPrepareForGame() {
    // The quests are reached only while there is a save, so this can be called when no game is
    // loaded.
    if (!Progression::Save()) return;
    Progression::Quests()->OnQuestCompleted.Remove(this, &KnowledgeSystem::HandleQuestCompleted);
}

// It does not matter which quest was completed: every hidden inspiration has its locks checked
// again.
void KnowledgeSystem::HandleQuestCompleted(Ref<QuestData>) { TryRevealInspirations(); }

void KnowledgeSystem::UnlockCraft(std::string craftId) { AddOnce(unlockedCrafts, craftId, "unlock craft"); }

void KnowledgeSystem::RemoveUnlockedCraft(std::string craftId) {
    TakeOut(unlockedCrafts, craftId, "remove unlocked craft");
}

void KnowledgeSystem::BlackListCraft(std::string craftId) { AddOnce(blackListCrafts, craftId, "craft to black list"); }

void KnowledgeSystem::RemoveCraftFromBlackList(std::string craftId) {
    TakeOut(blackListCrafts, craftId, "craft removed from black list");
}

bool KnowledgeSystem::IsOneTimeCraftCompleted(const Ref<CraftDefBase>& craftDef) const {
    // Surveys go their own way because one marked as surveyed at the start counts as completed
    // even if the record does not list it.
    if (const Ref<SurveyDef> survey = As<SurveyDef>(craftDef)) return IsSurveyCompleted(survey);
    return IsOneTime(craftDef) && Has(oneTimeCompletedCrafts, craftDef->id);
}

bool KnowledgeSystem::IsSurveyCompleted(const Ref<SurveyDef>& surveyDef) const {
    // A repeatable survey is never completed, even when its id is in the list.
    if (!surveyDef || !surveyDef->isOneTimeCraft) return false;
    return surveyDef->surveyedAtStart || Has(oneTimeCompletedCrafts, surveyDef->id);
}

void KnowledgeSystem::CompleteOneTimeCraft(const Ref<CraftDefBase>& craftDef) {
    if (IsOneTime(craftDef)) AddOnce(oneTimeCompletedCrafts, craftDef->id, "one time craft completed");
}

void KnowledgeSystem::UnlockBuilding(std::string buildingId) {
    // This leaves `lockedBuildings` alone, so an earlier lock stays in force. Town buildings work
    // the same way with their own pair of lists.
    AddOnce(unlockedBuildings, buildingId, "unlock building");
}

void KnowledgeSystem::LockBuilding(std::string buildingId) { AddOnce(lockedBuildings, buildingId, "lock building"); }

void KnowledgeSystem::UnlockTownBuilding(std::string id) { AddOnce(unlockedTownBuildings, id, "unlock town building"); }

void KnowledgeSystem::LockTownBuilding(std::string id) { AddOnce(lockedTownBuildings, id, "locked town building"); }

void KnowledgeSystem::UnlockAlchemyFormula(std::string id) { AddOnce(unlockedAlchemyFormulas, id, "alchemy formula"); }

bool KnowledgeSystem::IsAlchemyFormulaKnown(const Ref<AlchemyFormulaDef>& formula) const {
    // No formula at all counts as known, and so does one that was never hidden. Only a formula
    // hidden at the start has to be in the unlocked list.
    return !formula || !formula->hiddenAtStart || Has(unlockedAlchemyFormulas, formula->id);
}

// Knowing a mix also unlocks its workbench craft and its formula, where it has them. Discovering
// the same mix again adds nothing.
void KnowledgeSystem::DiscoverAlchemyMix(const Ref<AlchemyMixDef>& mixDef) {
    if (!mixDef) return;
    knownMixCrafts.AddUnique(mixDef->id);
    if (const Ref<CraftDef> craft = mixDef->AlchemyWorkBenchCraft()) UnlockCraft(craft->id);
    if (const Ref<AlchemyFormulaDef> formula = mixDef->Formula()) UnlockAlchemyFormula(formula->id);
}

void KnowledgeSystem::UnlockOrgan(ItemType itemType) {
    if (unlockedOrgans.AddUnique(itemType)) Log::Message("Knowledge: unlock organ [{0}]", itemType);
}

void KnowledgeSystem::UnlockPhrase(std::string id) { unlockedPhrases.AddUnique(std::move(id)); }

void KnowledgeSystem::AddPhraseToBlackList(std::string id) { blackListPhrases.AddUnique(std::move(id)); }

void KnowledgeSystem::RemovePhraseFromBlackList(std::string id) { blackListPhrases.Remove(id); }

bool KnowledgeSystem::IsPhraseActive(std::string_view id) const {
    // The black list wins over an unlock. Taking a phrase off it makes the phrase active again
    // only if it was unlocked at some time.
    return !Has(blackListPhrases, id) && Has(unlockedPhrases, id);
}

void KnowledgeSystem::UnlockTutorial(std::string id) { unlockedTutorials.AddUnique(std::move(id)); }

void KnowledgeSystem::AddViewedTutorial(std::string id) {
    // Listeners hear of a tutorial only the first time it is viewed. The id is copied into the
    // list, not moved, because the event still needs it.
    if (viewedTutorials.AddUnique(id)) OnTutorialViewed(id);
}

void KnowledgeSystem::UnlockMapFightIcon(std::string icon) { activeMapFightIcons.AddUnique(std::move(icon)); }

void KnowledgeSystem::LockMapFightIcon(std::string icon) { activeMapFightIcons.Remove(icon); }

void KnowledgeSystem::UnlockMapDayIcon(std::string id) {
    if (!id.empty()) unlockedMapDayIcons.AddUnique(std::move(id));
}

void KnowledgeSystem::LockMapDayIcon(std::string id) { unlockedMapDayIcons.Remove(id); }

bool KnowledgeSystem::IsMapDayIconUnlocked(std::string_view id) const { return Has(unlockedMapDayIcons, id); }

void KnowledgeSystem::UnlockVendorForOrders(std::string vendorId) {
    AddOnce(unlockedVendorsForOrders, vendorId, "unlock vendor for orders");
}

bool KnowledgeSystem::IsVendorForOrdersUnlocked(std::string_view vendorId) const {
    return Has(unlockedVendorsForOrders, vendorId);
}

void KnowledgeSystem::SetupZombieNames() {
    for (int number = 1; number <= ZOMBIE_NAMES_COUNT; ++number) {
        const std::string name = ZombieName(number);
        // A text that comes back equal to its own id is taken as missing, so only numbers with a
        // real name enter the pool.
        if (MireLocBase::L(name) != name) freeZombieNames.AddUnique(name);
    }
}

// Takes a random name out of the pool, so no two zombies share it while it is in use. With the
// pool empty it makes up an id from a random number and sets the flag, which has to be handed back
// to ReturnZombieName with the name.
std::string KnowledgeSystem::GetZombieName(bool& nameRandomed) {
    nameRandomed = freeZombieNames.IsEmpty();
    // The upper bound is one past the last number, so that `zombie_name_40` can be drawn too.
    if (nameRandomed) return ZombieName(Random::Range(1, ZOMBIE_NAMES_COUNT + 1));
    return ListExtensions::PopRandom(freeZombieNames);
}

std::string KnowledgeSystem::GetZombieName() {
    bool nameRandomed = false;
    return GetZombieName(nameRandomed);
}

void KnowledgeSystem::ReturnZombieName(std::string name, bool nameRandomed) {
    // A randomed name may belong to another zombie as well, so it must not enter the pool, where
    // it would pass for a free one.
    if (!name.empty() && !nameRandomed) freeZombieNames.AddUnique(std::move(name));
}

bool KnowledgeSystem::Has(const Ids& ids, std::string_view id) {
    return ids.Any([id](const std::string& listed) { return listed == id; });
}

void KnowledgeSystem::LogChange(std::string_view change, std::string_view id) {
    Log::Message("Knowledge: {} [{}]", change, id);
}

// Gives true only if the id was new. The log line depends on that, so repeated unlocks stay
// silent.
bool KnowledgeSystem::AddOnce(Ids& ids, const std::string& id, std::string_view change) {
    if (!ids.AddUnique(id)) return false;
    LogChange(change, id);
    return true;
}

bool KnowledgeSystem::TakeOut(Ids& ids, const std::string& id, std::string_view change) {
    if (!ids.Remove(id)) return false;
    LogChange(change, id);
    return true;
}

}  // namespace hollowmere
