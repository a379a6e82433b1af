/*
 * Lets the base handler go first in each method and adds the milestone behaviour where the base
 * has nothing to offer. The player's milestone count decides in HasInteraction, not in Interact.
 */
#include "game/navigation/graphs/TeleportMilestoneInteractionHandler.h"

#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

// Reports the press as handled in both cases. The event is fired when the base declines, so one
// press does not do both.
bool TeleportMilestoneInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (!WGOInteractionHandlerBase::Interact(interactor)) AssignedWgo()->FireEvent("interaction");
    return true;
}

bool TeleportMilestoneInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::HasInteraction(interactor)) return true;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player && player->GetResInt(MILESTONES_ACTIVATED) > 0;
}

InteractionInfos TeleportMilestoneInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // Hints from the base win; the plain use hint fills in when there are none.
    if (!infos.IsEmpty()) return infos;
    return InteractionInfos(InteractionInfo(LocalizeHintWithActionIcon("ui_use", GameKey::Interaction)));
}

}  // namespace hollowmere
