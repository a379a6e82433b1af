/*
 * Lets the player lift a flag that stands free. The check wants an unlocked flag and inventory
 * room for its item form; the interaction readies the flag's group controller, reports the flag to
 * the registered fight and then hands it to the player.
 */
#include "game/fights/FlagInteractionHandler.h"

#include "game/fights/FightingGameController.h"
#include "game/fights/FlagInteractionHints.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

// A flag record with the id "flag_a" gives "flag_a_item"; with no record, only the suffix is left.
std::string FlagInteractionHandler::ItemId() const {
    const Ref<WgoData> flag = Data();
    return (flag ? flag->id : std::string()) + "_item";
}

// The carried flag needs room on the keeper, though no item is ever added.
bool FlagInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    // The stand handler locks a flag when the player takes it from a stand and unlocks it on
    // placing, so a carried flag offers nothing here.
    if (AgentsGroupFlagController::IsInteractionLocked(AssignedWgo())) return false;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<Inventory> inventory = player ? player->GetInventory() : nullptr;
    return inventory && inventory->CanAddItemToInventory(ItemId(), 1);
}

bool FlagInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    // An interaction that the base handler consumes ends here, and the flag stays where it is.
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    const Ref<Wgo> flag = AssignedWgo();
    const Ref<AgentsGroupFlagController> controller =
        flag ? flag->GetComponentInChildren<AgentsGroupFlagController>(Inactive::Include) : nullptr;
    if (controller) {
        controller->Init();
        if (const Ref<FightingGameController> fight = FightingGameController::Registered()) {
            fight->TrackLooseFlag(flag, controller);
        }
    }
    const Ref<PlayerController> player = interactor ? interactor : Interactor();
    if (player) player->AttachTheFlag(flag);
    return true;
}

InteractionInfos FlagInteractionHandler::FormInteractionInfo() {
    // Hints from the base handler replace the take hint instead of joining it.
    const InteractionInfos base = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!base.list.IsEmpty()) return base;
    return FlagInteractionHints::WithIcon("hint_take", FlagInteractionHints::TAKE_ICON);
}

}  // namespace hollowmere
