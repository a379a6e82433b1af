/*
 * Picks the talent branch to show and stands between the talent system's events and the page.
 * Construct stores the talent data and selects a branch through SwitchTalent. After
 * SubscribeEvents, each event reaches a relay, which calls the matching callback if one is set.
 */
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "game/progression/TalentSystemData.h"
#include "game/ui/windows/character/CharInspirationPageWidget.h"

namespace hollowmere {

REFLECT(CharInspirationPageWidgetData, MireWidgetDataBase) {}

void CharInspirationPageWidgetData::Construct(Ref<TalentSystemData> talents, std::string talentId) {
    // Stored first, because SwitchTalent below searches this member.
    talentSystemData = std::move(talents);
    // The caller's id wins, then the remembered one, then the default. With an empty id and
    // nothing remembered the result is "talent_orange".
    if (talentId.empty()) talentId = lastShownTalentId.empty() ? DEFAULT_TALENT_ID_TO_DRAW : lastShownTalentId;
    SwitchTalent(talentId);
}

void CharInspirationPageWidgetData::SwitchTalent(const std::string& talentId) {
    talentData = talentSystemData ? talentSystemData->GetTalentBranch(talentId) : nullptr;
    // Returns before the id is remembered, so a failed lookup can't become the next opening
    // branch.
    if (!talentData) return;
    // The branch shown last is remembered for this run of the program only.
    [[maybe_unused]] static const bool isListening = [] {
        // The static initialiser runs once, at the first successful switch, so the handler is
        // added a single time however many records exist. It touches only static data and needs no
        // owner.
        Application::OnStopped.Add(Unowned, [] { lastShownTalentId.clear(); });
        return true;
    }();
    lastShownTalentId = talentData->id;
}

void CharInspirationPageWidgetData::SubscribeEvents() {
    // Without talent data the flag stays false, so a later call can still subscribe.
    if (subscribedEvents || !talentSystemData) return;
    subscribedEvents = true;
    talentSystemData->OnTalentExpChanged.Add(this, &CharInspirationPageWidgetData::RelayTalentExpChanged);
    talentSystemData->OnInspirationProgressChanged.Add(this, &CharInspirationPageWidgetData::RelayProgressChanged);
    talentSystemData->OnInspirationCompleted.Add(this, &CharInspirationPageWidgetData::RelayCompleted);
    talentSystemData->OnInspirationPurchased.Add(this, &CharInspirationPageWidgetData::RelayPurchased);
    talentSystemData->OnTalentLevelPurchased.Add(this, &CharInspirationPageWidgetData::RelayLevelPurchased);
}

void CharInspirationPageWidgetData::UnsubscribeEvents() {
    if (!subscribedEvents || !talentSystemData) return;
    subscribedEvents = false;
    // RemoveAll takes this record as the key, which leaves other listeners of the event in place.
    talentSystemData->OnTalentExpChanged.RemoveAll(this);
    talentSystemData->OnInspirationProgressChanged.RemoveAll(this);
    talentSystemData->OnInspirationCompleted.RemoveAll(this);
    talentSystemData->OnInspirationPurchased.RemoveAll(this);
    talentSystemData->OnTalentLevelPurchased.RemoveAll(this);
}

// The page sets its handlers after the record subscribes, and may leave some unset.

void CharInspirationPageWidgetData::RelayTalentExpChanged(std::string talentId, int exp) {
    if (onTalentExpChanged) onTalentExpChanged(std::move(talentId), exp);
}

void CharInspirationPageWidgetData::RelayLevelPurchased(std::string talentId, std::string levelUpId) {
    if (onTalentLevelPurchased) onTalentLevelPurchased(std::move(talentId), std::move(levelUpId));
}

void CharInspirationPageWidgetData::RelayProgressChanged(std::string inspirationId) {
    if (onInspirationProgressChanged) onInspirationProgressChanged(std::move(inspirationId));
}

void CharInspirationPageWidgetData::RelayCompleted(std::string inspirationId) {
    if (onInspirationCompleted) onInspirationCompleted(std::move(inspirationId));
}

void CharInspirationPageWidgetData::RelayPurchased(std::string inspirationId) {
    if (onInspirationPurchased) onInspirationPurchased(std::move(inspirationId));
}

}  // namespace hollowmere
