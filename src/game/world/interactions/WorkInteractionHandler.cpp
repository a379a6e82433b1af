/*
 * Offers the second key unless the player carries several overhead items, and also when there is
 * no player data.
 */
#include "game/world/interactions/WorkInteractionHandler.h"

#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"

namespace hollowmere {

bool WorkInteractionHandler::HasInteraction2(const Ref<PlayerController>&) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return !(player && player->HasMultipleOverheadItems());
}

InteractionInfos WorkInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // Rows from the base win; the tool row fills in only when there are none.
    if (!infos.IsEmpty()) return infos;
    return InteractionInfos(GetInteractionInfoByUsingTool(false));
}

}  // namespace hollowmere
