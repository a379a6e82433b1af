/*
 * Opens the craft window of a survey table and makes the player its worker first. IsCraftStarted
 * steers both the press and the hint: while a survey is under way the window stays shut and the
 * work hint is shown.
 */
#include "game/crafting/SurveyInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/player/PlayerController.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIResourceBasedCraftWindow.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(SurveyInteractionHandler, WGOInteractionHandlerBase) {}

// FinishDelayed counts as started, so a survey whose finish is still held back does not let the
// window open for another.
bool SurveyInteractionHandler::IsCraftStarted() const {
    const Ref<CraftComponent> craft = Data() ? Data()->GetCraftComponent() : nullptr;
    if (!craft) return false;
    const CraftComponentStatus status = craft->Status();
    return status == CraftComponentStatus::Started || status == CraftComponentStatus::FinishDelayed;
}

// The player stays the table's worker after the window closes: the survey he starts is his work.
bool SurveyInteractionHandler::Interact(const Ref<PlayerController>& player) {
    WGOInteractionHandlerBase::Interact(player);
    // The press still counts as handled, though no window opens.
    if (IsCraftStarted()) return true;
    const Ref<WgoData> survey = Data();
    // The result is not looked at: the window opens even if the player was not accepted as worker.
    if (player) survey->TrySetWorker(player);
    MireUI::GetWindow<UIResourceBasedCraftWindow>()->Open(New<UIResourceBasedCraftWindowData>(survey));
    return true;
}

bool SurveyInteractionHandler::HasInteraction(const Ref<PlayerController>&) { return true; }

InteractionInfos SurveyInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    // Comes before the custom text, so a running survey shows the work hint even on a table that
    // has its own.
    if (IsCraftStarted()) return InteractionInfos(InteractionInfo(WorkHint()));
    std::string hint;
    if (TryGetCustomInteractionStr(hint)) return InteractionInfos(InteractionInfo(hint));
    return InteractionInfos(InteractionInfo(LocalizeHintWithActionIcon("hint_survey", GameKey::Interaction)));
}

}  // namespace hollowmere
