#include "game/progression/AchievementsSystem.h"
#include "game/progression/DialogDataContainer.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PerkSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/QuestSystem.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentSystemData.h"
#include "game/progression/screens/TalentLevelUpWidget.h"

namespace hollowmere {

void AchievementsSystem::Unlock(std::string) { PENDING(); }

void GlobalEventsSystem::FireTrigger(Event::Type, std::string) { PENDING(); }

bool KnowledgeSystem::IsTechUnlocked(std::string_view) const {
    PENDING();
    return {};
}

bool KnowledgeSystem::IsTechHidden(std::string_view) const {
    PENDING();
    return {};
}

bool KnowledgeSystem::IsAlchemyFormulaKnown(const Ref<AlchemyFormulaDef>&) const {
    PENDING();
    return {};
}

void KnowledgeSystem::UnlockTech(std::string, bool) { PENDING(); }

void KnowledgeSystem::UnlockCraft(std::string) { PENDING(); }

void KnowledgeSystem::UnlockAlchemyFormula(std::string) { PENDING(); }

void KnowledgeSystem::UnlockBuilding(std::string) { PENDING(); }

void KnowledgeSystem::UnlockTownBuilding(std::string) { PENDING(); }

void KnowledgeSystem::RemoveTech(std::string) { PENDING(); }

void KnowledgeSystem::TryRevealInspirations() { PENDING(); }

void PerkSystemData::AddPerk(std::string) { PENDING(); }

Ref<TalentData> TalentSystemData::GetTalentBranch(std::string_view) const {
    PENDING();
    return {};
}

void TalentLevelUpWidget::PreparePooledOptionalParts() { PENDING(); }

void TalentLevelUpWidget::TestDraw() { PENDING(); }

void PerkSystemData::RemovePerk(std::string) { PENDING(); }

bool PerkSystemData::HasPerk(std::string_view) const {
    PENDING();
    return false;
}

bool GlobalEventsSystem::GetEvents(Event::Type, OrderedMap<std::string, Ref<Event>>&) {
    PENDING();
    return {};
}

void KnowledgeSystem::DiscoverAlchemyMix(const Ref<AlchemyMixDef>&) { PENDING(); }

bool KnowledgeSystem::IsOneTimeCraftCompleted(const Ref<CraftDefBase>&) const {
    PENDING();
    return {};
}

void PerkSystem::CustomUpdate(float) { PENDING(); }

void QuestSystem::CustomUpdate(float) { PENDING(); }

void QuestSystemData::AwaitQuest(std::string, float) { PENDING(); }

bool QuestSystemData::WgoHasReadyToFinishQuest(std::string_view) const {
    PENDING();
    return {};
}

bool DialogDataContainer::IsVoiceOverMuted(std::string) {
    PENDING();
    return {};
}

void AchievementsSystem::VerifyAndSetMissedAchievements() { PENDING(); }

}  // namespace hollowmere
