/*
 * Opens the porter station window on this object's own data once the base handler has declined the
 * press.
 */
#include "game/crafting/CargoLiftInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIPorterStationWindow.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(CargoLiftInteractionHandler, WGOInteractionHandlerBase) {}

bool CargoLiftInteractionHandler::Interact(const Ref<PlayerController>& player) {
    if (WGOInteractionHandlerBase::Interact(player)) return true;
    MireUI::GetWindow<UIPorterStationWindow>()->Open(New<UIPorterStationWindowData>(Data()));
    return true;
}

bool CargoLiftInteractionHandler::HasInteraction(const Ref<PlayerController>&) { return true; }

InteractionInfos CargoLiftInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // A hint from the base wins, just as the base gets the press first in Interact; the open hint
    // appears only when the base has nothing to show.
    if (!infos.IsEmpty()) return infos;
    return InteractionInfos(InteractionInfo(LocalizeHintWithActionIcon("hint_open", GameKey::Interaction)));
}

}  // namespace hollowmere
