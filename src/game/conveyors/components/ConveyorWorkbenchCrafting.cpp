/*
 * A workbench step has two halves that share the craft inventory and the craft status. DoJobIn
 * fills the inventory from the input cells while the first queued craft lacks resources; DoJobOut
 * empties it onto the output cells while the status is WaitingForOutputDrop. Ingredients and
 * products lie in that same inventory, so the status is what tells them apart, and intake stops
 * while products wait. An ordinary craft is closed once the inventory is empty. An auto-crafter
 * instead goes through the cycle at the end, which finishes its craft and queues the same one
 * again.
 */
#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorCraftElement.h"
#include "game/conveyors/components/ConveyorWorkbenchComponent.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraphReads.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/items/SinglePieceMoves.h"
#include "game/player/PlayerController.h"
#include "game/world/data/WgoPartData.h"

namespace hollowmere {

// How a workbench on a line takes its ingredients off the belts, crafts on its own and puts its products out.

namespace {

// Falls back to rotation 0 when the record or its main part is absent, so a moving item can still
// be built for such a cell.
int RotationOf(const Ref<WgoData>& data) {
    const Ref<WgoPartData> part = data ? data->MainWgoPartData() : nullptr;
    return part ? part->rotationIndex : 0;
}

const List<Ref<Item>>& ItemsOf(const Ref<Inventory>& inventory) { return inventory->Data()->GetInventory(); }

bool IsAutoCrafter(const Ref<ConveyorWgoData>& owner) {
    const Ref<WGODef> definition = owner ? owner->Definition() : nullptr;
    return definition && definition->isAutoCrafter;
}

}  // namespace

// Ingredients

void ConveyorWorkbenchComponent::DoJobIn() {
    const Ref<ConveyorWgoData> owner = WgoData();
    const Ref<CraftComponent> craft = owner ? owner->GetCraftComponent() : nullptr;
    if (!craft || craft->IsBlockingTechActive()) return;
    // The result is ignored on purpose of coverage: every input cell gets its turn, even after an
    // earlier one has delivered or refused.
    for (const Ref<ConveyorWgoData>& input : ConveyorInWgoDataList()) GetItemFromConveyor(input);
}

bool ConveyorWorkbenchComponent::GetItemFromConveyor(const Ref<ConveyorWgoData>& cell) {
    const Ref<ConveyorWgoData> owner = WgoData();
    const Ref<CraftComponent> craft = owner->GetCraftComponent();
    const Ref<ConveyorComponent> cellComponent = cell->GetConveyorComponent();
    // While products wait, anything added to the store would be taken for a product by DoJobOut
    // and sent out again. The owner and its craft component are used unchecked here because
    // DoJobIn has already tested both.
    if (!cellComponent || craft->Status() == CraftComponentStatus::WaitingForOutputDrop) return false;
    if (!cellComponent->CanGiveItem(this) || !craft->HasCraftsInQueue() || craft->IsStarted()) return false;

    const Ref<CraftElementBase> first = craft->CraftElementsQueue().First();
    const List<Ref<NeedItemData>> requirements = first->Requirements().Snapshot();
    // The status must be refreshed before it is read. The call is repeated for each input cell, so
    // a piece delivered by the first cell already counts when the second is asked.
    craft->UpdateQueueElementsCraftStatus(true);
    if (first->GetCraftStatus() != CraftStatus::NotEnoughResources) return false;

    const Ref<Inventory> store = owner->CraftInventory();
    bool moved = false;
    for (const Ref<NeedItemData>& need : requirements) {
        // The count is compared before each move, and a need gets at most one move per call. With
        // 3 required and 2 in the store, 2 >= 3 fails and a move is tried; at 3 the need is
        // skipped.
        if (store->Data()->GetTotalCountInInventory(need->id) >= need->GetCount(owner)) continue;
        if (!cell->GetInventory()->Data()->HasItemByItemId(need->id)) continue;
        KeptPieceMove move;
        if (!move.TryPrepare(*cell->GetInventory(), *store, need->id)) continue;
        // The belt piece gets its outgoing item after TryPrepare has agreed and before the move is
        // made, so a refused move shows nothing leaving.
        cellComponent->SetOutItem(New<ConveyorMovableItemData>(need->id, RotationOf(cell), false));
        move.Make();
        MarkItemTransferred();
        moved = true;
    }
    return moved;
}

// Products

void ConveyorWorkbenchComponent::DoJobOutForce(CraftComponentStatus status) {
    if (status == CraftComponentStatus::WaitingForOutputDrop) DoJobOut();
}

void ConveyorWorkbenchComponent::DoJobOut() {
    const Ref<ConveyorWgoData> owner = WgoData();
    const Ref<CraftComponent> craft = owner ? owner->GetCraftComponent() : nullptr;
    if (!craft || craft->IsBlockingTechActive()) return;
    // An output cell receives at most one product per step. With two empty outputs and three
    // products, two leave now and the third waits for a later step.
    for (const Ref<ConveyorWgoData>& output : ConveyorOutWgoDataList()) {
        if (!PutItemToConveyor(output)) break;
    }

    const bool holdsProducts = !ItemsOf(owner->CraftInventory()).IsEmpty();
    // Intake and output both set this flag. If something moved and the store still holds items,
    // the step ends without reporting a lack of space, since the station is making progress.
    if (WasPerformedItemTransfer()) {
        if (holdsProducts) return;
        TryFinishNormalCraft();
    } else if (craft->Status() == CraftComponentStatus::WaitingForOutputDrop) {
        if (holdsProducts) {
            // Nothing moved although products are waiting, so the outputs are blocked; the current
            // craft is marked and the attached widgets are updated to show it.
            if (const Ref<CraftElementBase> current = craft->CurrentCraftElement())
                current->SetCraftStatus(CraftStatus::NotEnoughSpaceInWgo);
            owner->UpdateAttachedWgoViewWidgets();
            return;
        }
        TryFinishNormalCraft();
    }
    TryStartOrFinishAutoCraft();
}

// False once the outputs should be left alone for this step.
bool ConveyorWorkbenchComponent::PutItemToConveyor(const Ref<ConveyorWgoData>& cell) {
    const Ref<ConveyorWgoData> owner = WgoData();
    const Ref<CraftComponent> craft = owner->GetCraftComponent();
    if (craft->Status() != CraftComponentStatus::WaitingForOutputDrop) return false;

    const Ref<Inventory> store = owner->CraftInventory();
    const Ref<ConveyorComponent> cellComponent = cell->GetConveyorComponent();
    // A product goes only onto an empty cell. PutProductOn relies on this test, because it takes
    // the store's first item without checking.
    if (cellComponent && ItemsOf(cell->GetInventory()).IsEmpty() && !ItemsOf(store).IsEmpty())
        PutProductOn(cell, *cellComponent, store);
    // This may follow directly on the last product leaving. The auto-crafter then drops its
    // waiting status, which reopens intake, and false ends the loop over the outputs.
    if (IsAutoCrafter(owner) && ItemsOf(store).IsEmpty()) {
        craft->SetStatus(CraftComponentStatus::ReadyToStartCraft);
        return false;
    }
    return true;
}

// A belt piece that refuses the product leaves it in the store, where the general rules would have lost it.
void ConveyorWorkbenchComponent::PutProductOn(const Ref<ConveyorWgoData>& cell, ConveyorComponent& cellComponent,
                                              const Ref<Inventory>& store) {
    const std::string itemId = ItemsOf(store).First()->id;
    KeptPieceMove move;
    if (!move.TryPrepare(*store, *cell->GetInventory(), itemId)) return;
    // Down remains the direction unless the connector lookup writes another one.
    Direction direction = Direction::Down;
    TryGetConnectorDirection(cell->UniqueId(), direction);
    cellComponent.SetInItem(New<ConveyorMovableItemData>(itemId, direction, false));
    move.Make();
    MarkItemTransferred();
}

void ConveyorWorkbenchComponent::TryFinishNormalCraft() {
    const Ref<ConveyorWgoData> owner = WgoData();
    // Auto-crafters are finished in TryStartOrFinishAutoCraft instead.
    if (IsAutoCrafter(owner)) return;
    if (const Ref<CraftComponent> craft = owner->GetCraftComponent()) craft->TryFinishCurCraft();
}

// The automatic cycle: queue the station's first craft, finish it when it is ready, and queue it again.

namespace {

void QueueFirstCraft(const Ref<ConveyorWgoData>& owner, const Ref<CraftComponent>& craft) {
    const Ref<GameBalance> balance = GameBalance::Current();
    const List<Ref<CraftDefBase>>* crafts = balance ? balance->craftsInCache.Find(owner->id) : nullptr;
    // A station with no crafts listed under its id keeps an empty queue, and the cycle asks again
    // on its next pass.
    if (!crafts || crafts->IsEmpty()) return;
    const Ref<CraftDefBase> first = crafts->First();
    List<Ref<NeedItemData>> requirements = first->needItems.Snapshot();
    const Ref<CraftParamsData> params =
        New<CraftParamsData>(first->id, owner, CraftParamsData::CraftParamsType::Common, -1);
    craft->AddToQueue(New<CraftElement>(first->id, 1, std::move(requirements), params), false, -1);
}

}  // namespace

void ConveyorWorkbenchComponent::TryStartOrFinishAutoCraft() {
    const Ref<ConveyorWgoData> owner = WgoData();
    const Ref<CraftComponent> craft = owner ? owner->GetCraftComponent() : nullptr;
    if (!IsAutoCrafter(owner) || !craft) return;
    // A freshly queued craft ends this pass; finishing is considered on a later one.
    if (!craft->HasCraftsInQueue()) {
        QueueFirstCraft(owner, craft);
        return;
    }
    if (craft->Status() != CraftComponentStatus::ReadyToFinishAutoCraft) return;

    // The finish credits a worker; an unattended station lends it the player meanwhile.
    const bool lendsPlayer = !owner->Worker();
    const Ref<PlayerController> player = lendsPlayer ? MainGame::GetPlayerController() : nullptr;
    if (player) owner->TrySetWorker(player);
    craft->Finish();
    // Only a lent player is cleared; a station's own worker keeps his place.
    if (player) owner->ClearWorker();
    QueueFirstCraft(owner, craft);
    // Set last, after Finish and the new queue entry, so that the next DoJobOut puts the products
    // out before ingredients for the requeued craft are taken in.
    craft->SetStatus(CraftComponentStatus::WaitingForOutputDrop);
}

}  // namespace hollowmere
