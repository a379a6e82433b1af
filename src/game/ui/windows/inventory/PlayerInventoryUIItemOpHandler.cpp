/*
 * Turns presses on the player's item cells into actions such as opening a bag, moving items,
 * equipping, using, planting, pinning and destroying. `isBagShown` picks the path: with a bag
 * open, presses move items or switch bags; otherwise the main press runs an item's first menu
 * entry and the second press opens the menu. `ShowBag` prepares the move handler and the bag's
 * record, which are relied on while the flag is set. The availability conditions read the same
 * state. `Construct` has to run first, because the actions work directly on the player's
 * inventories.
 */
#include "game/ui/windows/inventory/PlayerInventoryUIItemOpHandler.h"

#include "engine/input/Input.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ItemDef.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLoc.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/hotbar/UIHotBarSelectionWindow.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/inventory/BagInventoryWidget.h"
#include "game/ui/windows/inventory/MultiInventoryWidget.h"
#include "game/ui/windows/inventory/UIContextMenuWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

namespace {

// A right click opens the menu where the pointer is. The keys and the pad open it by the cell they lit, wherever the
// pointer happens to rest: from the cell's lower right corner, so that the item stays in sight beside its menu.
Vector2 ContextMenuPoint(const Ref<UIItemCell>& cell) {
    // `WasPressed` speaks of the current frame, so this has to be asked while the press is still
    // being handled.
    const bool openedByAClick = !MireInput::IsGamepadActive() && Input::WasPressed(KeyCode::Mouse1);
    if (openedByAClick) return Input::MousePosition();
    // A cell starting at x 100 and y 40 with a width of 50 puts the menu at (150, 40).
    const Rect shown = UIExtensions::GetWorldRect(cell->GetRectTransform());
    return {shown.XMax(), shown.y};
}

constexpr const char* BAG_HEADER_ICON = "comm-header_2-type_icon-simple_bag";

// Gives null both for a missing cell and for a cell showing nothing, so the handlers need one test
// for the two cases.
Ref<Item> ShownItem(const Ref<UIItemCell>& cell) { return cell ? cell->DisplayingItem() : nullptr; }

// A missing fight controller counts as no fight.
bool IsFightOn() {
    const Ref<FightingGameController> fights = FightingGameController::Registered();
    return fights && fights->CurrentFightState() != FightState::Disabled;
}

// Moving between the belt and the pockets tells the player nothing: nothing was gained or lost.
class SilencedNotifications {
public:
    // Remembers the previous value instead of assuming false, so a nested scope hands back true
    // and the outer one stays silent. The destructor also covers the early returns in
    // `TryEquipItem`.
    SilencedNotifications() : wasSilent(UINotificator::isSilent) { UINotificator::isSilent = true; }
    ~SilencedNotifications() { UINotificator::isSilent = wasSilent; }
    SilencedNotifications(const SilencedNotifications&) = delete;
    SilencedNotifications& operator=(const SilencedNotifications&) = delete;

private:
    bool wasSilent;
};

// Back into the place it was just taken from, whatever room the container claims to have.
void PutBack(const Ref<Inventory>& inventory, const Ref<Item>& item) {
    inventory->Data()->InsertItemToInventory(item);
    // The insertion goes to the container item directly, past the inventory, so the inventory's
    // listeners are told by hand.
    inventory->NotifyItemsAdded({item});
}

void CloseContextMenu() {
    if (const Ref<UIContextMenuWindow> menu = MireUI::GetWindow<UIContextMenuWindow>()) menu->Close();
}

}  // namespace

void PlayerInventoryUIItemOpHandler::Construct(Ref<PlayerData> player,
                                               Ref<MultiInventoryWidgetData> multiInventoryWidgetData) {
    playerData = std::move(player);
    playerMultiInventoryWidgetData = std::move(multiInventoryWidgetData);
}

// With nothing selected this is the first shown inventory, through the fallback in
// `SelectedWidgetData`; without any records it is null.
Ref<Inventory> PlayerInventoryUIItemOpHandler::SelectedInventory() const {
    const Ref<InventoryWidgetData> selected =
        playerMultiInventoryWidgetData ? playerMultiInventoryWidgetData->SelectedWidgetData() : nullptr;
    return selected ? selected->inventory : nullptr;
}

Ref<Inventory> PlayerInventoryUIItemOpHandler::ShownBagInventory() const {
    // `shownBagInventory` keeps its value after `HideBag`, so the flag decides whether a bag still
    // counts as open.
    return isBagShown ? shownBagInventory : nullptr;
}

void PlayerInventoryUIItemOpHandler::OnPlayerInvItemPressed(Ref<UIItemCell> cell) {
    const Ref<Item> item = ShownItem(cell);
    if (!item) return;
    const Ref<ItemDef> definition = item->Definition();
    // For an item with none of these traits the first menu entry would be a disabled "use", so the
    // main press opens the whole menu instead.
    const bool hasOwnAction = item->IsEmpty() || item->IsBag() || item->IsSeed() || item->IsFertilizer() ||
                              (definition && (definition->CanItemBeEquipped() || definition->CanBeUsed()));
    if (!isBagShown && !hasOwnAction) {
        OnPlayerInvItemPressed2(cell);
        return;
    }
    // With a bag open, a press on an ordinary item goes to the move handler, on the open bag
    // closes it, and on another bag switches straight over: `onBagShow` is raised for the new bag
    // without an `onBagHide` for the old one.
    if (isBagShown) {
        if (!item->IsBag()) {
            bagMoveOp->OnInventory1ItemPress1(cell);
        } else if (IsShownBag(item)) {
            HideBag();
        } else {
            ShowBag(cell);
        }
        return;
    }
    if (item->IsBag()) {
        ShowBag(cell);
        return;
    }
    // Each action checks its own conditions, so the first entry runs whether or not it is enabled.
    const List<Ref<UIContextMenuWindowWidgetData>> options = ContextMenuOptions(cell, false);
    if (options.IsEmpty()) return;
    const Callback<> first = options[0]->callback;
    if (first) first();
}

void PlayerInventoryUIItemOpHandler::OnPlayerInvItemPressed2(Ref<UIItemCell> cell) {
    const Ref<Item> item = ShownItem(cell);
    if (!item) return;
    if (isBagShown) {
        // Bags do not react to the second press while one is open.
        if (!item->IsBag()) bagMoveOp->OnInventory1ItemPress2(cell);
        return;
    }
    OpenContextMenu(cell);
}

// Pressing down has no effect of its own; the two press handlers do the work.
void PlayerInventoryUIItemOpHandler::OnPlayerInventoryPressedDown(Ref<UIItemCell>) {}

Callback<> PlayerInventoryUIItemOpHandler::ThenCloseMenu(
    void (PlayerInventoryUIItemOpHandler::*action)(Ref<UIItemCell>), const Ref<UIItemCell>& cell) {
    // The lambda keeps the cell, not the item, so the action works on whatever the cell shows when
    // it runs. A direct press uses the same callback, so the menu is told to close even if it was
    // never opened.
    return {this, [this, action, cell] {
                (this->*action)(cell);
                CloseContextMenu();
            }};
}

// The order of entries is part of the behaviour, because a plain press runs the first one. An item
// without a definition gets no entries.
List<Ref<UIContextMenuWindowWidgetData>> PlayerInventoryUIItemOpHandler::ContextMenuOptions(const Ref<UIItemCell>& cell,
                                                                                            bool withDestroy) {
    List<Ref<UIContextMenuWindowWidgetData>> options;
    const Ref<Item> item = ShownItem(cell);
    const Ref<ItemDef> definition = item ? item->Definition() : nullptr;
    if (!definition) return options;
    const auto add = [&](const char* textId, void (PlayerInventoryUIItemOpHandler::*action)(Ref<UIItemCell>),
                         bool enabled) {
        options.Add(New<UIContextMenuWindowWidgetData>(MireLoc::L(textId), ThenCloseMenu(action, cell), enabled));
    };
    const bool equippable = definition->CanItemBeEquipped();
    // Equipping is tested first, so it wins over the bag, seed and fertilizer branches for an item
    // that has both traits.
    if (equippable) {
        add("ui_equip", &PlayerInventoryUIItemOpHandler::TryEquipItem, true);
    } else if (item->IsBag()) {
        add("ui_open", &PlayerInventoryUIItemOpHandler::ShowBag, true);
    } else if (item->IsSeed()) {
        add("ui_plant", &PlayerInventoryUIItemOpHandler::TrySetInteractingItem, !IsFightOn());
    } else if (item->IsFertilizer()) {
        add("ui_fertilize", &PlayerInventoryUIItemOpHandler::TrySetInteractingItem, !IsFightOn());
    } else {
        // An item that would gain nothing now stays pressable: the keeper says why, as he does from the hot bar.
        add("ui_use", &PlayerInventoryUIItemOpHandler::TryUseItem, definition->CanBeUsed());
    }
    if (!equippable && definition->CanBePinnedToHotBar()) {
        // Written out instead of going through `add`, because `TryPinItemToHotBar` returns bool
        // and does not fit the void method pointer that `add` takes.
        options.Add(New<UIContextMenuWindowWidgetData>(MireLoc::L("ui_pin_hot_bar"),
                                                       Callback<>{this,
                                                                  [this, cell] {
                                                                      TryPinItemToHotBar(cell);
                                                                      CloseContextMenu();
                                                                  }},
                                                       true));
    }
    if (withDestroy) {
        // An item that cannot be destroyed still lists the entry, but disabled; `TryDestroyItem`
        // tests the same condition again.
        add("ui_destroy", &PlayerInventoryUIItemOpHandler::TryDestroyItem, !definition->CanNotBeDestroyed());
    }
    return options;
}

void PlayerInventoryUIItemOpHandler::OpenContextMenu(const Ref<UIItemCell>& cell) {
    const Ref<UIContextMenuWindow> menu = MireUI::GetWindow<UIContextMenuWindow>();
    if (!menu) return;
    const Ref<UIContextMenuWindowData> record = New<UIContextMenuWindowData>();
    record->position = ContextMenuPoint(cell);
    record->options = ContextMenuOptions(cell, true);
    MireAudio::PlayAndForget("gui_click");
    menu->Open(record);
}

// Prefers the inventory that the bag's drawn grid already uses, so that grid and the open bag work
// on one object. Only a bag without a grid of its own gets an inventory from
// `GetInventoryFromBag`.
Ref<Inventory> PlayerInventoryUIItemOpHandler::FindOrMakeBagInventory(const Ref<Item>& bag) const {
    const Ref<Inventory> main = playerData->inventory;
    if (playerMultiInventoryWidgetData) {
        if (const Ref<Inventory> known = playerMultiInventoryWidgetData->FindBagInventory(bag)) {
            known->SetParentInventory(main);
            return known;
        }
    }
    return Inventory::GetInventoryFromBag(bag, main);
}

void PlayerInventoryUIItemOpHandler::ShowBag(Ref<UIItemCell> cell) {
    const Ref<Item> bag = ShownItem(cell);
    if (!bag || !bag->IsBag()) return;
    const Ref<Inventory> bagInventory = FindOrMakeBagInventory(bag);
    if (!bagInventory) return;
    isBagShown = true;
    shownBag = bag;
    shownBagInventory = bagInventory;
    // Both ends are given as functions asked at the time of a move, so the target follows the
    // selected grid, and the bag end becomes null once the bag is hidden.
    bagMoveOp = std::make_shared<InventoryUIItemMoveOpHandler>([this] { return SelectedInventory(); },
                                                               [this] { return ShownBagInventory(); }, bag);
    bagMoveOp->SetSilent(true);
    // The cell callbacks hold their own reference to this move handler, so a record made for an
    // earlier bag keeps working with its own handler after `bagMoveOp` is replaced.
    const std::shared_ptr<InventoryUIItemMoveOpHandler> moves = bagMoveOp;
    const ItemCellAction moveOut{this, [moves](Ref<UIItemCell> pressed) { moves->OnInventory2ItemPress1(pressed); }};
    const ItemCellAction moveOneOut{this, [moves](Ref<UIItemCell> pressed) { moves->OnInventory2ItemPress2(pressed); }};
    bagInventoryWidgetData = New<BagInventoryWidgetData>(
        bagInventory, New<InventoryHeaderWidgetData>(bagInventory, BAG_HEADER_ICON, bag->id, true), ItemCellAction(),
        ItemCellAction(), moveOut, moveOneOut, ItemCellAction(),
        ItemCondition{this, &PlayerInventoryUIItemOpHandler::ShownBagItemsAvailabilityCondition}, ItemCondition(),
        ItemRelatedWidgetState::Default, Callback<void(Ref<InventoryWidget>)>());
    bagInventoryWidgetData->ParentInventory = playerData->inventory;
    // Raised last, so a listener finds `bagInventoryWidgetData` and the move handler ready.
    const Callback<void(Ref<Item>)> shown = onBagShow;
    if (shown) shown(bag);
}

void PlayerInventoryUIItemOpHandler::HideBag() {
    if (!isBagShown) return;
    // The flag drops before the event, so listeners asking for the shown bag get none, and a
    // nested `HideBag` returns at once. `shownBag` itself is kept and passed to them.
    isBagShown = false;
    const Callback<void(Ref<Item>)> hidden = onBagHide;
    if (hidden) hidden(shownBag);
}

bool PlayerInventoryUIItemOpHandler::IsShownBag(Ref<Item> item) const {
    // Compares unique ids, so another object standing for the same bag also counts as the shown
    // one.
    return isBagShown && item && shownBag && item->UniqueId() == shownBag->UniqueId();
}

// Without an open bag everything is available. With one, only items that fit into it are, plus all
// bags, which must stay pressable so the player can close or switch.
bool PlayerInventoryUIItemOpHandler::PlayerItemsAvailabilityCondition(Ref<Item> item) const {
    if (!item || !isBagShown || item->IsBag()) return true;
    const Ref<ItemDef> definition = item->Definition();
    return definition && shownBag && definition->CanBeInsertedInBag(shownBag->Definition());
}

// The opposite direction: may an item leave the open bag for the selected inventory? Only a target
// that is itself a bag restricts what it takes. An empty cell is unavailable here, unlike in the
// other two conditions.
bool PlayerInventoryUIItemOpHandler::ShownBagItemsAvailabilityCondition(Ref<Item> item) const {
    if (!item) return false;
    const Ref<Inventory> selected = SelectedInventory();
    if (!selected) return true;
    const Ref<Item> container = selected->Data();
    if (!container || !container->IsBag()) return true;
    const Ref<ItemDef> definition = item->Definition();
    return definition && definition->CanBeInsertedInBag(container->Definition());
}

// An open bag blocks every item on the belt. Otherwise only a fight blocks anything, and then just
// the fighting equipment.
bool PlayerInventoryUIItemOpHandler::ToolBeltItemsAvailabilityCondition(Ref<Item> item) const {
    if (!item) return true;
    if (isBagShown) return false;
    if (!IsFightOn()) return true;
    const Ref<ItemDef> definition = item->Definition();
    return !definition || !definition->IsFightingEquipment();
}

void PlayerInventoryUIItemOpHandler::TryEquipItem(Ref<UIItemCell> cell) {
    const Ref<Item> item = ShownItem(cell);
    const Ref<ItemDef> definition = item ? item->Definition() : nullptr;
    if (!definition || !definition->CanItemBeEquipped()) return;
    const SilencedNotifications quiet;
    const Ref<Inventory> belt = playerData->toolBeltInventory;
    const Ref<Inventory> main = playerData->inventory;
    const Ref<Item> found = belt->GetItemByType(definition->type);
    // An empty item found on the belt counts as nothing worn, so it is not moved to the pockets.
    const Ref<Item> worn = found && !found->IsEmpty() ? found : nullptr;
    // An item that is not loose in the pockets (one inside a bag) stays where it is, rather than be copied.
    if (!main->RemoveItemFromInventoryByUID(item)) return;
    if (worn) belt->RemoveItemFromInventoryByUID(worn);
    // A full belt or overfull pockets may refuse one side: then both go back where they were.
    const bool bothFit = belt->CanAddItemToInventory(item) && (!worn || main->CanAddItemToInventory(worn));
    if (!bothFit) {
        PutBack(main, item);
        if (worn) PutBack(belt, worn);
        return;
    }
    belt->AddItemToInventory(item);
    if (worn) main->AddItemToInventory(worn);
    // Follows the move, so the character changes weapon only for a swap that went through.
    SyncFightEquipment(definition);
    MireAudio::PlayAndForget("equip_tool");
}

// Acts only during a fight: a sword or bow becomes the weapon in hand, body armor refreshes the
// armor view, and other types change nothing here.
void PlayerInventoryUIItemOpHandler::SyncFightEquipment(const Ref<ItemDef>& equippedDef) {
    if (!equippedDef || !IsFightOn()) return;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (!player) return;
    if (equippedDef->type == ItemType::Sword || equippedDef->type == ItemType::Bow) {
        if (const Ref<AttackComponent> attack = player->GetAttackComponent()) attack->EquipWeapon(equippedDef->type);
    } else if (equippedDef->type == ItemType::BodyArmor) {
        player->SetArmorView(true, std::nullopt, true);
    }
}

void PlayerInventoryUIItemOpHandler::TryUnEquipItem(Ref<UIItemCell> cell) {
    const Ref<Item> item = ShownItem(cell);
    if (!item || item->IsEmpty()) return;
    const SilencedNotifications quiet;
    const Ref<Inventory> main = playerData->inventory;
    // Room is checked before the item leaves the belt, so a refusal changes nothing and, unlike in
    // `TryEquipItem`, nothing has to be put back.
    if (!main->CanAddItemToInventory(item)) return;
    if (!playerData->toolBeltInventory->RemoveItemFromInventoryByUID(item)) return;
    main->AddItemToInventory(item);
    MireAudio::PlayAndForget("unequip_tool");
}

void PlayerInventoryUIItemOpHandler::TryUseItem(Ref<UIItemCell> cell) {
    const Ref<Item> item = ShownItem(cell);
    if (!item || item->IsEmpty()) return;
    // Only a missing or empty item is stopped here; everything else about using it is left to
    // `TryUseItemByHand`.
    playerData->TryUseItemByHand(item, PlayerData::SaysWhy::OverTheWindows);
}

void PlayerInventoryUIItemOpHandler::TrySetInteractingItem(Ref<UIItemCell> cell) {
    const Ref<Item> item = ShownItem(cell);
    // Only seeds and fertilizers can become the interacting item, the two kinds for which the menu
    // offers this action.
    if (!item || item->IsEmpty() || !(item->IsSeed() || item->IsFertilizer())) return;
    playerData->SetInteractingItem(item);
    MireAudio::PlayAndForget("equip_tool");
    if (const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>()) window->Close();
}

void PlayerInventoryUIItemOpHandler::TryDestroyItem(Ref<UIItemCell> cell) {
    const Ref<Item> item = ShownItem(cell);
    if (!item || !item->Definition() || item->Definition()->CanNotBeDestroyed()) return;
    // Only the main inventory is asked to remove the item.
    playerData->inventory->RemoveItemFromInventoryByUID(item);
}

// True means that the slot selection window was opened, not that the item is pinned: the window
// receives the save and the item and takes over from there.
bool PlayerInventoryUIItemOpHandler::TryPinItemToHotBar(Ref<UIItemCell> cell) {
    const Ref<Item> item = ShownItem(cell);
    if (!item || item->IsEmpty() || !item->Definition() || !item->Definition()->CanBePinnedToHotBar()) return false;
    const Ref<UIHotBarSelectionWindow> window = MireUI::GetWindow<UIHotBarSelectionWindow>();
    if (!window) return false;
    window->Open(New<UIHotBarSelectionWindowData>(Progression::Save(), item));
    return true;
}

}  // namespace hollowmere
