/*
 * Lets the player clear a belt piece by hand and switches the interaction state of its drop view
 * as he comes and goes. The base class is asked first for the check, the hint and the key press,
 * and this code steps in when the base gives no answer. The first item in the cell's inventory
 * settles the rest: its size decides whether the piece can be used, its name goes into the hint,
 * and its id selects what Interact removes. After a removal the view is refreshed, and a cell
 * station updates its pickup order.
 */
#include "game/conveyors/interaction/ConveyorCellInteractionHandler.h"

#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/animation/ConveyorAnimator.h"
#include "game/conveyors/components/ConveyorCellStationComponent.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

namespace {

// An item without a definition counts as small, so it needs no overhead slot and is dropped at the
// piece.
bool IsSmall(const Ref<Item>& item) {
    const Ref<ItemDef> definition = item->Definition();
    return !definition || definition->itemSize == ItemSize::Small;
}

void ResetInteractionState(const Ref<PlayerController>& player) {
    const Ref<PlayerInteractionComponent> interaction = player ? player->GetPlayerInteractionComponent() : nullptr;
    if (interaction) interaction->ResetInteractionState();
}

}  // namespace

void ConveyorCellInteractionHandler::OnInteractionTargetEnter(const Ref<PlayerController>& interactor) {
    WGOInteractionHandlerBase::OnInteractionTargetEnter(interactor);
    SetItemViewUnderInteraction(true);
}

void ConveyorCellInteractionHandler::OnInteractionTargetExit() {
    // Leaving mirrors entering: the view state is reset before the base class handles the exit,
    // where entering ran the base first.
    SetItemViewUnderInteraction(false);
    WGOInteractionHandlerBase::OnInteractionTargetExit();
}

void ConveyorCellInteractionHandler::SetItemViewUnderInteraction(bool underInteraction) {
    const Ref<Wgo> view = AssignedWgo();
    if (view && view->MainWgoPart()) view->MainWgoPart()->SetDropViewInteractionState(underInteraction);
}

bool ConveyorCellInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    const bool baseHas = WGOInteractionHandlerBase::HasInteraction(interactor);
    const Ref<WgoData> cell = Data();
    if (baseHas || !cell) return baseHas;
    const List<Ref<Item>>& items = cell->GetInventory()->Data()->GetInventory();
    if (items.IsEmpty()) return false;
    const Ref<PlayerData> player = interactor ? interactor->GetPlayerData() : nullptr;
    // Small items fall to the ground, so they can be taken with full hands. A big first item needs
    // a player with a free overhead slot.
    return IsSmall(items.First()) || (player && player->HasFreeOverheadSlot());
}

// What the keeper takes off is the first thing lying on the belt, not the belt.
std::string ConveyorCellInteractionHandler::FirstItemName() const {
    const Ref<WgoData> cell = Data();
    const List<Ref<Item>>& items = cell ? cell->GetInventory()->Data()->GetInventory() : List<Ref<Item>>{};
    return items.IsEmpty() ? std::string() : MireLocBase::L(items.First()->id);
}

InteractionInfos ConveyorCellInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    std::string hint;
    // A custom text takes precedence over the general take hint; the item's name is added to
    // either.
    if (!TryGetCustomInteractionStr(hint)) hint = LocalizeHintWithActionIcon("hint_take", GameKey::Interaction);
    return InteractionInfos(InteractionInfo::DoneTo(hint, FirstItemName()));
}

// Everything of the first item's kind comes off the belt at once; what the player cannot carry falls at the piece.
bool ConveyorCellInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    const Ref<WgoData> cell = Data();
    const List<Ref<Item>>& items = cell ? cell->GetInventory()->Data()->GetInventory() : List<Ref<Item>>{};
    if (!items.IsEmpty()) {
        // The id is copied before the removal, which takes the items it was read from out of the
        // cell.
        const std::string itemId = items.First()->id;
        const Ref<PlayerData> player = interactor ? interactor->GetPlayerData() : nullptr;
        for (const Ref<Item>& item : cell->GetInventory()->RemoveItemById(itemId)) {
            // The tests run left to right, so a small item never reaches the overhead slot. A big
            // one is dropped when there is no player or when the slot refuses it: if two big items
            // of one kind come off and the second is refused, that one falls at the piece.
            if (IsSmall(item) || !player || !player->TryAddOverheadItemNoReplace(item)) cell->MakeDrop(item);
            RefreshShownItem();
        }
    }
    const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(cell);
    // Runs after the removal, so the pickup order is worked out from what is left. Other kinds of
    // conveyor component fail the cast and are passed over.
    if (const auto station = conveyor ? As<ConveyorCellStationComponent>(conveyor->GetConveyorComponent()) : nullptr)
        station->UpdateConveyorPickupOrder();
    ResetInteractionState(interactor);
    return true;
}

// Called after each item is handled. The part's drop view and the animator are refreshed
// separately, as either may be absent.
void ConveyorCellInteractionHandler::RefreshShownItem() {
    const Ref<Wgo> view = AssignedWgo();
    if (!view) return;
    if (view->MainWgoPart()) view->MainWgoPart()->UpdateDropViewFromInventory();
    if (const Ref<ConveyorAnimator> animator = view->GetSceneObject()->GetComponentInChildren<ConveyorAnimator>())
        animator->UpdateView();
}

}  // namespace hollowmere
