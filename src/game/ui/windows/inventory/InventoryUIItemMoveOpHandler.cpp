/*
 * Turns presses on item cells into moves between two inventories. A press first settles how many
 * pieces are meant, from the modifier keys or from a count window, and TryMoveItem then does the
 * work for each of these paths. It refuses impossible moves, silences notifications if asked, and
 * hands over to one of two strategies: by entry or by item id. Both add to the target first and
 * then take from the source only the amount the target reports as added, so a refused add leaves
 * the source as it was.
 */
#include "game/ui/windows/inventory/InventoryUIItemMoveOpHandler.h"

#include "engine/input/Input.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIItemCountWindow.h"

namespace hollowmere {

namespace {

constexpr std::string_view ITEM_PUT_SOUND = "item_put";

// Checks the cell itself before its item, so a caller that got true may dereference
// DisplayingItem().
bool ShowsItem(const Ref<UIItemCell>& cell) {
    return cell && cell->DisplayingItem() && !cell->DisplayingItem()->IsEmpty();
}

// Keeps the notifications quiet for one move, and lets them speak again however the move ends.
class SilenceScope {
public:
    // An inactive scope leaves the shared flag alone at both ends, so a handler that isn't silent
    // never changes it.
    explicit SilenceScope(bool active) : active(active) {
        if (active) UINotificator::isSilent = true;
    }
    ~SilenceScope() {
        if (active) UINotificator::isSilent = false;
    }
    // A copy would have its own destructor and could lift the silence while the first scope is
    // still open.
    SilenceScope(const SilenceScope&) = delete;
    SilenceScope& operator=(const SilenceScope&) = delete;

private:
    bool active;
};

void RefreshPlayersInteractingItem() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (player && player->HasInteractingItem()) player->UpdateInteractingItem();
}

}  // namespace

InventoryUIItemMoveOpHandler::InventoryUIItemMoveOpHandler(InventoryGetter inv1, InventoryGetter inv2,
                                                           Ref<Item> ignoreBagWhenAdd)
    : inv1(std::move(inv1)), inv2(std::move(inv2)), ignoreBagWhenAdd(std::move(ignoreBagWhenAdd)) {}

void InventoryUIItemMoveOpHandler::OnInventory1ItemPress1(Ref<UIItemCell> cell) { Press(cell, inv1(), inv2()); }

void InventoryUIItemMoveOpHandler::OnInventory1ItemPress2(Ref<UIItemCell> cell) { PressOnePiece(cell, inv1(), inv2()); }

void InventoryUIItemMoveOpHandler::OnInventory2ItemPress1(Ref<UIItemCell> cell) { Press(cell, inv2(), inv1()); }

void InventoryUIItemMoveOpHandler::OnInventory2ItemPress2(Ref<UIItemCell> cell) { PressOnePiece(cell, inv2(), inv1()); }

// The order of the checks decides the amount. For a stack of 7, Shift moves 7, Ctrl moves 7 / 2 =
// 3, and neither opens the count window. A stack of 1 skips all this, as there is nothing to
// choose.
void InventoryUIItemMoveOpHandler::Press(const Ref<UIItemCell>& cell, const Ref<Inventory>& from,
                                         const Ref<Inventory>& to) {
    if (!ShowsItem(cell)) return;
    const Ref<Item> item = cell->DisplayingItem();
    if (item->Count() < 2) {
        PressOnePiece(cell, from, to);
        return;
    }
    // Tested before Ctrl, so holding both keys moves the whole stack. A refused move ends here too
    // and doesn't fall through to the count window.
    if (Input::IsShiftHeld()) {
        if (TryMoveItem(cell, item->Count(), from, to)) MireAudio::PlayAndForget(ITEM_PUT_SOUND);
        return;
    }
    if (TryMoveHalfStackOnCtrlClick(cell, from, to)) return;
    OpenItemCountWindow(cell, from, to);
}

void InventoryUIItemMoveOpHandler::PressOnePiece(const Ref<UIItemCell>& cell, const Ref<Inventory>& from,
                                                 const Ref<Inventory>& to) {
    if (TryMoveItem(cell, 1, from, to)) MireAudio::PlayAndForget(ITEM_PUT_SOUND);
}

bool InventoryUIItemMoveOpHandler::TryMoveHalfStackOnCtrlClick(const Ref<UIItemCell>& cell, const Ref<Inventory>& from,
                                                               const Ref<Inventory>& to) {
    if (MireInput::IsGamepadActive() || !Input::IsControlHeld()) return false;
    if (!ShowsItem(cell)) return true;
    // Integer division rounds down: 5 pieces move 2. A single piece gives 0, which TryMoveItem
    // refuses, yet the press still counts as handled.
    if (TryMoveItem(cell, cell->DisplayingItem()->Count() / 2, from, to)) MireAudio::PlayAndForget(ITEM_PUT_SOUND);
    return true;
}

bool InventoryUIItemMoveOpHandler::TryMoveItem(const Ref<UIItemCell>& cell, int count, const Ref<Inventory>& from,
                                               const Ref<Inventory>& to) {
    if (!ShowsItem(cell) || !from || !to || count < 1 || to->BlocksPlayerItemInsert()) return false;
    // The cell may be redrawn, or given another item, by the inventory events of the move itself.
    const Ref<Item> item = cell->DisplayingItem();
    bool moved = false;
    {
        const SilenceScope silence(silent);
        // A bag, or a tool with its own wear, is one particular thing: the very entry moves, not just its id.
        const bool isOneParticularThing = item->IsBag() || !item->IsStackable();
        // The inner block ends right after this, so notifications are back on before the player's
        // interacting item is refreshed.
        moved = isOneParticularThing ? MoveWholeEntry(item, count, from, to) : MovePiecesById(item, count, from, to);
    }
    RefreshPlayersInteractingItem();
    return moved;
}

bool InventoryUIItemMoveOpHandler::MoveWholeEntry(const Ref<Item>& item, int count, const Ref<Inventory>& from,
                                                  const Ref<Inventory>& to) {
    const Ref<Item> copy = Item::Copy(item);
    // Never more than the entry holds: asking for 5 of a stack of 3 copies 3.
    copy->SetCount(std::min(count, item->Count()));
    List<Ref<Item>> added;
    if (!to->TryAddItemToInventory(copy, added)) return false;
    // Removal goes by UID, so another entry with the same id isn't taken in its place.
    from->RemoveItemFromInventoryByUID(item, GetAddedCount(added));
    return true;
}

bool InventoryUIItemMoveOpHandler::MovePiecesById(const Ref<Item>& item, int count, const Ref<Inventory>& from,
                                                  const Ref<Inventory>& to) {
    List<Ref<Item>> added;
    if (!to->TryAddItemToInventory(New<Item>(item->id, count), added, {}, true)) return false;
    const int addedCount = GetAddedCount(added);
    // A successful add that lists no pieces counts as no move, and nothing is removed.
    if (addedCount < 1) return false;
    const Ref<Item> sourceBag = from->TryFindSourceBagForItem(item);
    // The last argument is true exactly when no source bag was found for the item.
    from->RemoveItemById(item->id, addedCount, ignoreBagWhenAdd, sourceBag, !sourceBag);
    return true;
}

int InventoryUIItemMoveOpHandler::GetAddedCount(const List<Ref<Item>>& items) {
    int total = 0;
    for (const Ref<Item>& item : items) total += item->Count();
    return total;
}

void InventoryUIItemMoveOpHandler::OpenItemCountWindow(const Ref<UIItemCell>& cell, const Ref<Inventory>& from,
                                                       const Ref<Inventory>& to) {
    if (!ShowsItem(cell) || !from || !to) return;
    const Ref<Item> item = cell->DisplayingItem();
    const Ref<Item> ignoredBag = item->IsBag() ? Ref<Item>() : ignoreBagWhenAdd;
    // Counts by id across the inventory, not just the pressed stack, so the picker can offer more
    // than that stack holds.
    const int available = from->Data()->GetTotalCountInInventory(item->id, {}, true);
    const int fit = to->Data()->CanAddItemCountToInventory(item->Definition(), available, true, ignoredBag, false);
    // With no room the window stays closed. The notice about a full inventory appears only when
    // the target is the player's own and the handler isn't silent.
    if (fit <= 0) {
        const bool toIsPlayers = MainGame::GetPlayerData() && to == MainGame::GetPlayerData()->GetInventory();
        if (!silent && toIsPlayers) UINotificator::Instance()->HandleInventoryFull();
        return;
    }
    MireAudio::PlayAndForget(ITEM_PUT_SOUND);
    const Ref<UIItemCountWindowData> data = New<UIItemCountWindowData>();
    data->item = New<Item>(item->id, 1);
    data->min = 1;
    data->max = fit;
    // The picker outlives this press; it moves with a handler of its own.
    const auto handler = std::make_shared<InventoryUIItemMoveOpHandler>(*this);
    // The handler is a copy, so it keeps the silent setting from the moment of opening.
    // TryMoveItem checks the cell and the target again on confirm, because either may have changed
    // while the window was open.
    data->onConfirm = {Unowned,
                       [handler, cell, from, to](int chosen) { handler->TryMoveItem(cell, chosen, from, to); }};
    data->okBtnData = UIDialogWindowData::ButtonData({}, MireLocBase::L("btn_ok"), {}, true, GameKey::Select);
    data->backBtnData = UIDialogWindowData::ButtonData({}, MireLocBase::L("btn_cancel"), {}, true, GameKey::Back);
    MireUI::GetWindow<UIItemCountWindow>()->Open(data);
}

}  // namespace hollowmere
