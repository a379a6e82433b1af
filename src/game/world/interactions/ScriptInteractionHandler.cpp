/*
 * Turns the interaction key into an event fired on the object's view, after the base class has had
 * its turn. HasInteraction sets no condition, so the key is on offer at all times. The hint is a
 * custom interaction's, or else a general one.
 */
#include "game/world/interactions/ScriptInteractionHandler.h"

#include "game/world/objects/Wgo.h"

namespace hollowmere {

bool ScriptInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    AssignedWgo()->FireEvent(INTERACTION_EVENT);
    return true;
}

bool ScriptInteractionHandler::HasInteraction(const Ref<PlayerController>&) { return true; }

InteractionInfos ScriptInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    std::string hint;
    if (!TryGetCustomInteractionStr(hint)) hint = LocalizeHintWithActionIcon("hint_interact", GameKey::Interaction);
    return InteractionInfos(InteractionInfo(hint));
}

}  // namespace hollowmere
