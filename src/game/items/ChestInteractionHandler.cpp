/*
 * Decides what the interaction key does at a chest and which hint announces it. Interact and
 * FormInteractionInfo go through the same order, first the base handler, then the carried item,
 * then opening the storage, so a change to the order in one has to be made in the other or the
 * hint will promise the wrong action. CarriedItemItTakes is the shared test for stacking.
 * StorageWindowData is static because the crows' nest builds its window data with it too.
 */
#include "game/items/ChestInteractionHandler.h"

#include "game/definitions/GameConsts.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/CarriedIntoStore.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIConveyorChestWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

bool ChestInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    if (const Ref<Item> carried = CarriedItemItTakes()) {
        StackCarriedItemIn(Data(), carried);
        // With his hands free the hint is the chest's own again.
        if (const Ref<Wgo> view = AssignedWgo()) view->DrawWidgets();
        return true;
    }
    // The interaction counts as handled even when OpenStorage returns early for want of a player
    // or a storage.
    OpenStorage();
    return true;
}

bool ChestInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    // The base is still called, but its answer is dropped: a chest can be opened even when the
    // base has nothing to offer.
    WGOInteractionHandlerBase::HasInteraction(interactor);
    return true;
}

InteractionInfos ChestInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // What the base offers replaces the chest's own hint altogether, as its action does in
    // Interact.
    if (!infos.IsEmpty()) return infos;
    std::string hint;
    if (const Ref<Item> carried = CarriedItemItTakes()) {
        const bool isALog = carried->id == GameConsts::Items::WOOD;
        // A custom hint is looked up only when there is nothing to stack, since stacking comes
        // before opening.
        hint = LocalizeHintWithActionIcon(isALog ? "hint_stack_log" : "hint_put", GameKey::Interaction);
    } else if (!TryGetCustomInteractionStr(hint)) {
        hint = LocalizeHintWithActionIcon("hint_open", GameKey::Interaction);
    }
    return InteractionInfos(InteractionInfo(hint));
}

Ref<Item> ChestInteractionHandler::CarriedItemItTakes() const {
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    const Ref<WgoData> chest = Data();
    const Ref<Inventory> stock = chest ? chest->GetInventory() : nullptr;
    if (!keeper || !stock) return nullptr;
    Ref<Item> carried;
    keeper->TryGetOverheadItem(
        [stock](const Ref<Item>& item) {
            // The group is tested before the room, so a body is refused even by a chest that could
            // fit it.
            return !Item::IsItemTheSameByGroupId(item, GameConsts::Groups::BODY_ITEM_GROUP) &&
                   stock->CanAddItemToInventory(item);
        },
        carried);
    return carried;
}

bool ChestInteractionHandler::IsGardenBagsStorage(std::string_view wgoId) {
    return wgoId == GARDEN_BAGS_STORAGE1_ID || wgoId == GARDEN_BAGS_STORAGE2_ID || wgoId == GARDEN_BAGS_STORAGE3_ID;
}

bool ChestInteractionHandler::IsWineStorage(std::string_view wgoId) { return wgoId == WINE_STORE_ID; }

Ref<UIBaseChestWindowData> ChestInteractionHandler::StorageWindowData(const Ref<WgoData>& storage) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // Null tells the caller to open no window; both handlers check for it.
    if (!player || !storage) return {};
    const Ref<WorldZoneData> zone = player->CurrentWorldZoneData();
    // Outside a zone the window gets a null here and has only the pockets and this storage to
    // show.
    const Ref<MultiInventory> zoneStorages = zone ? New<MultiInventory>(zone, storage) : Ref<MultiInventory>();
    return New<UIBaseChestWindowData>(player->GetInventory(), zoneStorages, storage);
}

// Conveyor storages open their own windows, by the storage's id first and then by its conveyor type.
void ChestInteractionHandler::OpenStorage() {
    const Ref<WgoData> storage = Data();
    const Ref<UIBaseChestWindowData> windowData = StorageWindowData(storage);
    // Past this check the storage is known to be there, which the id tests below rely on.
    if (!windowData) return;
    const Ref<WGODef> definition = Definition();
    // A missing definition counts as None and so leads to the ordinary chest window.
    const ConveyorElementType conveyorType = definition ? definition->conveyorType : ConveyorElementType::None;
    // The id tests come first, so a garden bag storage keeps its own window even if its conveyor
    // type is Chest.
    if (IsGardenBagsStorage(storage->id)) {
        MireUI::GetWindow<UIConveyorVegetablesChestWindow>()->Open(windowData);
    } else if (IsWineStorage(storage->id)) {
        MireUI::GetWindow<UIConveyorWineChestWindow>()->Open(windowData);
    } else if (conveyorType == ConveyorElementType::Chest || conveyorType == ConveyorElementType::ChestOut) {
        MireUI::GetWindow<UIConveyorChestWindow>()->Open(windowData);
    } else {
        MireUI::GetWindow<UIChestWindow>()->Open(windowData);
    }
}

}  // namespace hollowmere
