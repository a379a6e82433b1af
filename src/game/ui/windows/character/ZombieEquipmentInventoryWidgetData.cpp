/*
 * Changes what a zombie wears. A slot press opens a picker over the player's stock, and the pick
 * comes back through InsertItem, ReplaceItem or UpgradeCollar; a second press returns the item
 * without a picker. Worn items lie in the zombie's body inventory, and the equipped ids on the
 * zombie say which of them fills which slot, so each change has to keep the two in step. Opening a
 * picker leaves currentMultiInventory, and for a swap itemToReplace, for the callback that
 * follows.
 */
#include "engine/reflect/Reflect.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/ZombieEquipmentInventoryWidget.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ZombieEquipmentInventoryWidgetData, InventoryWidgetDataBase) {}

namespace {

Ref<Item> FirstOf(const List<Ref<Item>>& items) { return items.IsEmpty() ? nullptr : items[0]; }

// Finds the inventory by the item's unique id, so it must be called while the item is still in the
// stock. Null when no inventory of the stock has it.
Ref<Inventory> HolderOf(const Ref<MultiInventory>& stock, const Ref<Item>& item) {
    for (const Ref<Inventory>& candidate : stock->inventoryList) {
        if (candidate->Data()->HasItemsByUniqueId({item})) return candidate;
    }
    return nullptr;
}

// Back where it was just taken from; an overfull store would refuse it through the ordinary add.
void PutBackInStock(const Ref<MultiInventory>& stock, const Ref<Inventory>& holder, const Ref<Item>& item) {
    // With room in the stock, or with no known holder, the ordinary add is used, and the stock
    // chooses where the item goes. Otherwise the item is written straight into its old holder's
    // data, past the room check, and the listeners are told by hand.
    if (!holder || stock->CanAddItem(item)) {
        stock->AddItem(item);
        return;
    }
    holder->Data()->InsertItemToInventory(item);
    holder->NotifyItemsAdded({item});
}

}  // namespace

// The zombie stays null here, so slot ids are left alone and a collar press does nothing.
void ZombieEquipmentInventoryWidgetData::Construct() {
    InventoryWidgetDataBase::Construct(Inventory::GetDefault(), {}, {}, {}, {}, {}, {}, {},
                                       ItemRelatedWidgetState::Default);
}

void ZombieEquipmentInventoryWidgetData::Construct(Ref<hollowmere::ZombieWgoData> zombieWgoData,
                                                   Ref<Inventory> inventory, ItemCellAction onItemCellOver,
                                                   ItemCellAction onItemCellOut) {
    InventoryWidgetDataBase::Construct(std::move(inventory), std::move(onItemCellOver), std::move(onItemCellOut), {},
                                       {}, {}, {}, {}, ItemRelatedWidgetState::Default);
    zombie = std::move(zombieWgoData);
}

bool ZombieEquipmentInventoryWidgetData::IsArmor(Ref<Item> item) {
    return item && item->Definition() && item->Definition()->type == ItemType::BodyArmor;
}

bool ZombieEquipmentInventoryWidgetData::IsTool(Ref<Item> item) {
    return item && !item->IsEmpty() && item->Definition() && item->Definition()->isTool;
}

// Swords are the keeper's own; zombies fight with pikes and bows.
bool ZombieEquipmentInventoryWidgetData::IsWeapon(Ref<Item> item) {
    if (!item || item->IsEmpty() || !item->Definition()) return false;
    const Ref<ItemDef> definition = item->Definition();
    // An item marked as both weapon and tool counts as a tool: it passes IsTool, fails here, and
    // so is offered for the tool slot only.
    return definition->isWeapon && !definition->isTool && definition->type != ItemType::Sword;
}

void ZombieEquipmentInventoryWidgetData::OnArmorCellPressed(Ref<UIItemCell> cell) {
    OpenPicker(cell, {Unowned, &ZombieEquipmentInventoryWidgetData::IsArmor});
}

// The keeper's belt is offered after his pockets: the tools he works with hang there, and a spare in the pockets
// comes first.
void ZombieEquipmentInventoryWidgetData::OnToolCellPressed(Ref<UIItemCell> cell) {
    OpenPicker(cell, {Unowned, &ZombieEquipmentInventoryWidgetData::IsTool}, true);
}

void ZombieEquipmentInventoryWidgetData::OnWeaponCellPressed(Ref<UIItemCell> cell) {
    OpenPicker(cell, {Unowned, &ZombieEquipmentInventoryWidgetData::IsWeapon});
}

void ZombieEquipmentInventoryWidgetData::OnArmorCellPressed2(Ref<UIItemCell> cell) { UnequipToPlayer(cell); }

void ZombieEquipmentInventoryWidgetData::OnToolCellPressed2(Ref<UIItemCell> cell) { UnequipToPlayer(cell); }

void ZombieEquipmentInventoryWidgetData::OnWeaponCellPressed2(Ref<UIItemCell> cell) { UnequipToPlayer(cell); }

void ZombieEquipmentInventoryWidgetData::OpenPicker(const Ref<UIItemCell>& cell, ItemCondition filter,
                                                    bool offersTheBelt) {
    // The pressed cell decides what a pick will do: an empty one leads to InsertItem, a filled one
    // to ReplaceItem. The shown item has to be remembered, since the callback is given only the
    // picked cell.
    const Ref<Item> shown = cell ? cell->DisplayingItem() : nullptr;
    ItemCellAction onPicked{this, &ZombieEquipmentInventoryWidgetData::InsertItem};
    if (shown && !shown->IsEmpty()) {
        itemToReplace = shown;
        onPicked = {this, &ZombieEquipmentInventoryWidgetData::ReplaceItem};
    }
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    const Ref<MultiInventory> stores = New<MultiInventory>(keeper, false);
    if (offersTheBelt) stores->inventoryList.Add(keeper->toolBeltInventory);
    const Ref<UIMultiInventoryWindowData> picker =
        New<UIMultiInventoryWindowData>(stores, std::move(onPicked), std::move(filter));
    MireUI::GetWindow<UIMultiInventoryWindow>()->Open(picker);
    // Kept so that the callback takes the picked item out of the same inventories that the picker
    // offered.
    currentMultiInventory = picker->GetMultiInventory();
}

void ZombieEquipmentInventoryWidgetData::OnCollarCellPressed(Ref<UIItemCell>) {
    const Ref<Item> collar = zombie ? zombie->Collar() : nullptr;
    if (!collar || collar->IsEmpty()) return;
    // The filter asks the zombie which collars are an upgrade, and UpgradeCollar asks again at the
    // moment of the pick.
    const Ref<UIMultiInventoryWindowData> picker = New<UIMultiInventoryWindowData>(
        MainGame::GetPlayerData(), ItemCellAction{this, &ZombieEquipmentInventoryWidgetData::UpgradeCollar},
        ItemCondition{this, [this](Ref<Item> item) { return zombie && zombie->CanUpgradeCollarTo(item); }}, false,
        std::string("zombie_collar"));
    MireUI::GetWindow<UIMultiInventoryWindow>()->Open(picker);
    currentMultiInventory = picker->GetMultiInventory();
}

// The picked item goes on whole, with its durability, and leaves the player's stock only once the body took it.
void ZombieEquipmentInventoryWidgetData::InsertItem(Ref<UIItemCell> pickedCell) {
    // If the body refuses the copy, the player's stock is left as it was. The picker closes in
    // either case.
    const Ref<Item> picked = pickedCell ? pickedCell->DisplayingItem() : nullptr;
    if (picked && !picked->IsEmpty() && TryPutOnZombie(Item::Copy(picked))) {
        if (currentMultiInventory) currentMultiInventory->RemoveItemFromInventoryByUID(picked);
    }
    ClosePicker();
    TryUpdateZombie();
}

// The old item's room counts for the new one and the new one's for the old: both come out first, and both go back
// where they were when either side cannot take its new item.
void ZombieEquipmentInventoryWidgetData::ReplaceItem(Ref<UIItemCell> pickedCell) {
    const Ref<Item> picked = pickedCell ? pickedCell->DisplayingItem() : nullptr;
    // Taking the value also clears the field, so a swap is spent even when the checks below end
    // it, and a repeated callback finds no old item and changes nothing.
    const Ref<Item> old = std::exchange(itemToReplace, nullptr);
    if (!picked || picked->IsEmpty() || !old || !inventory || !currentMultiInventory) {
        ClosePicker();
        return;
    }
    // Both copies are made before anything is removed; from here on the copies are what gets
    // stored, on success and on failure alike.
    const Ref<Item> oldCopy = Item::Copy(old);
    const Ref<Item> pickedCopy = Item::Copy(picked);
    // Has to come before the removal: afterwards no inventory would hold the picked item's id.
    const Ref<Inventory> pickedHolder = HolderOf(currentMultiInventory, picked);
    // The slot lets go of the id first, so that no slot names an item that has already left the
    // body.
    ClearEquippedReference(old);
    inventory->RemoveItemFromInventoryByUID(old);
    currentMultiInventory->RemoveItemFromInventoryByUID(picked);
    // Tested only now that both items are out. If a stock can hold 20 items and has 20, taking out
    // the picked one leaves 19, so the old one fits; tested earlier, the swap would have been
    // refused.
    const bool fits = inventory->CanAddItemToInventory(pickedCopy) && currentMultiInventory->CanAddItem(oldCopy);
    if (fits) {
        currentMultiInventory->AddItem(oldCopy);
        TryPutOnZombie(pickedCopy);
    } else {
        // Neither side could be sure to take its item back through the ordinary add, so both
        // returns use the helpers that can go past the room check.
        PutBackInStock(currentMultiInventory, pickedHolder, pickedCopy);
        PutBackOnZombie(oldCopy);
    }
    ClosePicker();
    TryUpdateZombie();
}

// Returns false with the slots unchanged when there is no inventory or no room. The slot id is
// read from the list that the add filled in, so it names the item as the inventory holds it.
bool ZombieEquipmentInventoryWidgetData::TryPutOnZombie(const Ref<Item>& item) {
    if (!inventory || !inventory->CanAddItemToInventory(item)) return false;
    List<Ref<Item>> added;
    if (!inventory->AddItemToInventory(item, added)) return false;
    AssignEquippedSlot(FirstOf(added));
    return true;
}

// Needs a non-null inventory, which its callers have tested. The direct insert is used only if the
// ordinary way fails, and the slot is assigned before the listeners are told, so they find it
// already filled.
void ZombieEquipmentInventoryWidgetData::PutBackOnZombie(const Ref<Item>& item) {
    if (TryPutOnZombie(item)) return;
    inventory->Data()->InsertItemToInventory(item);
    AssignEquippedSlot(item);
    inventory->NotifyItemsAdded({item});
}

void ZombieEquipmentInventoryWidgetData::UnequipToPlayer(const Ref<UIItemCell>& cell) {
    const Ref<Item> shown = cell ? cell->DisplayingItem() : nullptr;
    if (!shown || shown->IsEmpty() || !inventory) return;
    const Ref<MultiInventory> receiver = PlayerReceiver();
    const Ref<Item> copy = Item::Copy(shown);
    // Room is tested before anything is removed, so a player with full stores leaves the item on
    // the zombie.
    if (!receiver || !receiver->CanAddItem(copy)) return;
    ClearEquippedReference(shown);
    inventory->RemoveItemFromInventoryByUID(shown);
    receiver->AddItem(copy);
    TryUpdateZombie();
}

Ref<MultiInventory> ZombieEquipmentInventoryWidgetData::PlayerReceiver() const {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // A null result, when there is no player data, is taken by UnequipToPlayer as a refusal.
    return player ? New<MultiInventory>(player, true) : nullptr;
}

// Compares ids, so only a slot that names this very item is cleared. The collar is not among these
// slots; UpgradeCollar sets its id.
void ZombieEquipmentInventoryWidgetData::ClearEquippedReference(const Ref<Item>& item) {
    if (!item || !zombie) return;
    const SGuid id = item->UniqueId();
    for (SGuid* slot : {&zombie->equippedArmor, &zombie->equippedHand, &zombie->equippedWeapon}) {
        if (*slot == id) *slot = SGuid::Empty();
    }
}

// The order of the tests settles overlaps: body armour that is also marked as a tool goes to the
// armour slot. An item of none of the three kinds changes no slot and raises no event.
void ZombieEquipmentInventoryWidgetData::AssignEquippedSlot(const Ref<Item>& added) {
    if (!added || !zombie) return;
    if (IsArmor(added)) {
        zombie->equippedArmor = added->UniqueId();
    } else if (IsTool(added)) {
        zombie->equippedHand = added->UniqueId();
    } else if (IsWeapon(added)) {
        zombie->equippedWeapon = added->UniqueId();
    } else {
        return;
    }
    // The item went into the inventory before its id was set, so listeners are signalled once more
    // to read the slot as it now stands.
    if (inventory) inventory->ForceTriggerOnItemsAddEventWithoutItems();
}

// The worn collar is used up: it does not come back to the player.
void ZombieEquipmentInventoryWidgetData::UpgradeCollar(Ref<UIItemCell> pickedCell) {
    const Ref<Item> picked = pickedCell ? pickedCell->DisplayingItem() : nullptr;
    if (zombie && inventory && picked && zombie->CanUpgradeCollarTo(picked)) {
        const Ref<Item> oldCollar = zombie->Collar();
        // Remembers the old collar only if it really came out, so that the failure branch below
        // cannot add one that never left.
        const Ref<Item> taken = inventory->RemoveItemFromInventoryByUID(oldCollar, 1) ? oldCollar : nullptr;
        List<Ref<Item>> added;
        // One new collar is made from the picked id instead of copying the picked item, which may
        // be a stack: from a stack of 5, one goes on the zombie and 4 stay with the player.
        if (inventory->AddItemToInventory(New<Item>(picked->id, 1), added) && !added.IsEmpty()) {
            zombie->equippedCollar = added[0]->UniqueId();
            // The player pays only once the new collar is in the body and its id is set.
            if (currentMultiInventory) currentMultiInventory->RemoveItemFromInventoryByUID(picked, 1);
            inventory->ForceTriggerOnItemsAddEventWithoutItems();
        } else if (taken) {
            PutBackOnZombie(Item::Copy(taken));
        }
    }
    ClosePicker();
}

void ZombieEquipmentInventoryWidgetData::ClosePicker() const {
    if (const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>()) picker->Close();
}

void ZombieEquipmentInventoryWidgetData::TryUpdateZombie() {
    if (!zombie) return;
    // Roles that need no word of a tool change return at once. A type without a case of its own is
    // treated as a fighter, so a new role that is not one needs a case here.
    switch (zombie->GetZombieType()) {
        case ZombieType::Free:
        case ZombieType::Caretaker:
        case ZombieType::Porter: return;
        case ZombieType::Crafter:
        case ZombieType::Worker: zombie->CrafterOnToolChanged(); return;
        case ZombieType::ConveyorCrafter: zombie->ConveyorCrafterOnToolChanged(); return;
        case ZombieType::Gardener: zombie->GardenerOnToolChanged(); return;
        case ZombieType::Quarryman: zombie->QuarrymanOnToolChanged(); return;
        default: zombie->FighterOnEquipmentChange(); return;
    }
}

}  // namespace hollowmere
