/*
 * Opens building mode from a desk and supplies the hint for it, after the base handler has had its
 * turn with both.
 */
#include "game/fights/FightBuildInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/building/BuildManager.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/items/Inventory.h"

namespace hollowmere {
namespace {

// Given to the build manager as a function, not as a finished list; without a military base it
// yields an empty list.
List<Ref<Inventory>> BaseBuildingsInventories() {
    const Ref<MilitaryBaseData> base = FightingGameController::MilitaryBase();
    return base ? base->CreateBaseBuildingsInventory() : List<Ref<Inventory>>();
}

}  // namespace

REFLECT(FightBuildInteractionHandler, WGOInteractionHandlerBase) {}

bool FightBuildInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    if (const Ref<BuildManager> manager = BuildManager::Instance())
        manager->TryEnable(AssignedWgo(), {Unowned, &BaseBuildingsInventories});
    // The interaction counts as handled even when there is no build manager.
    return true;
}

InteractionInfos FightBuildInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.list.IsEmpty()) return infos;
    std::string hint;
    // A custom text set for the object wins over the standard build hint.
    if (!TryGetCustomInteractionStr(hint)) hint = LocalizeHintWithActionIcon("hint_build", GameKey::Interaction);
    infos.Add(InteractionInfo(hint));
    return infos;
}

}  // namespace hollowmere
