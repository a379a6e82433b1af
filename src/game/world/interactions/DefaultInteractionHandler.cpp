/*
 * Passes on the base class's hint rows, or one row without text when there are none.
 */
#include "game/world/interactions/DefaultInteractionHandler.h"

namespace hollowmere {

InteractionInfos DefaultInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    return InteractionInfos(InteractionInfo());
}

}  // namespace hollowmere
