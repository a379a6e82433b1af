/*
 * Lets the player open the nest in the ordinary chest window, but only while something lies in it.
 * The base handler goes first in each method, and HasStoredItems then decides for the interaction,
 * the hint and the opening alike, so the three agree.
 */
#include "game/items/CrowNestInteractionHandler.h"

#include "game/items/ChestInteractionHandler.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

bool CrowNestInteractionHandler::HasStoredItems() const {
    const Ref<WgoData> nest = Data();
    // Any missing link, from the data to the container, counts as an empty nest.
    const Ref<Inventory> inventory = nest ? nest->GetInventory() : nullptr;
    const Ref<Item> container = inventory ? inventory->Data() : nullptr;
    return container && !container->IsInventoryEmpty();
}

bool CrowNestInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    return WGOInteractionHandlerBase::HasInteraction(interactor) || HasStoredItems();
}

bool CrowNestInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    if (!HasStoredItems()) return false;
    const Ref<UIBaseChestWindowData> windowData = ChestInteractionHandler::StorageWindowData(Data());
    // Without a player there is no window data, and the interaction is reported as not handled.
    if (!windowData) return false;
    MireUI::GetWindow<UIChestWindow>()->Open(windowData);
    return true;
}

InteractionInfos CrowNestInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // For an empty nest this hands back the base's infos, even when they are empty too.
    if (!infos.IsEmpty() || !HasStoredItems()) return infos;
    std::string hint;
    if (!TryGetCustomInteractionStr(hint)) hint = LocalizeHintWithActionIcon("hint_open", GameKey::Interaction);
    return InteractionInfos(InteractionInfo(hint));
}

}  // namespace hollowmere
