/*
 * Moves goods between the player and a palette with a single button. Three finders are asked in a
 * fixed order: an item carried overhead, pocket goods that orders still want, and goods to take
 * back. Interact acts on the first that finds something, and FormInteractionInfo asks in the same
 * order so that the hint names what the button will do; a change of order must be made in both.
 * Goods that arrive go through AfterGoodsArrived, which lets the vendor orders draw on them before
 * the player is told.
 */
#include "game/town/TownPaletteInteractionHandler.h"

#include <algorithm>
#include <limits>

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLoc.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSave.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/hud/UINotificator.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(TownPaletteInteractionHandler, WGOInteractionHandlerBase) {}

// Null also when the palette cannot accept the carried item, so a player with full hands can still
// hand in pocket goods.
Ref<Item> TownPaletteInteractionHandler::FittingCarriedItem() const {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<WgoData> palette = Data();
    const Ref<Inventory> goods = palette ? palette->GetInventory() : nullptr;
    if (!player || !goods) return nullptr;
    Ref<Item> carried;
    player->TryGetOverheadItem([goods](const Ref<Item>& item) { return goods->CanAddItemToInventory(item); }, carried);
    return carried;
}

// Picks the first wanted kind that can be handed over, with a count of zero for none. If an order
// lacks 5 and the pockets hold 3, the count is 3. That whole amount must fit on the palette;
// otherwise the kind is passed over, not split.
TownPaletteInteractionHandler::PocketGoods TownPaletteInteractionHandler::OrderedGoodsInPockets() const {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<WgoData> palette = Data();
    const Ref<Inventory> shelf = palette ? palette->GetInventory() : nullptr;
    const Ref<GameSave> save = TownSave::Running();
    if (!player || !shelf || !save || !save->vendorSystem) return {};
    const Ref<Item> pockets = player->GetInventory()->Data();
    for (const auto& [itemId, lacking] : save->vendorSystem->GoodsStillWanted()) {
        const int count = std::min(lacking, pockets->GetTotalCountInInventory(itemId));
        if (count > 0 && shelf->CanAddItemToInventory(itemId, count)) return {itemId, count};
    }
    return {};
}

// Expects goods just found by OrderedGoodsInPockets, which has already checked that the player and
// the palette exist.
void TownPaletteInteractionHandler::HandIn(const PocketGoods& goods) {
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    const List<Ref<Item>> taken = pockets->RemoveItemById(goods.itemId, goods.count);
    if (Data()->GetInventory()->AddItemsToInventory(taken)) return;
    // The palette filled up in between: the goods go back where they came from.
    pockets->AddItemsToInventory(taken);
}

int TownPaletteInteractionHandler::CountLying(std::string_view itemId) const {
    const Ref<WgoData> palette = Data();
    return palette ? palette->GetInventory()->Data()->GetTotalCountInInventory(itemId) : 0;
}

// `lyingBefore` must be counted before the goods are put in, since the notice depends on the
// difference. If 2 lay there and 3 arrive, an order taking 1 leaves 4, more than before, and the
// notice says they wait; an order taking 3 leaves 2, and it says the order took them.
void TownPaletteInteractionHandler::AfterGoodsArrived(const std::string& itemId, int lyingBefore) {
    const Ref<GameSave> save = TownSave::Running();
    // Orders are settled before the widgets are redrawn and the goods counted, so both show what
    // is left.
    if (save && save->vendorSystem) save->vendorSystem->TryResolveOrders();
    if (const Ref<Wgo> view = AssignedWgo()) view->DrawWidgets();
    const Ref<ItemDef> kind = GameBalance::Me()->GetData<ItemDef>(itemId);
    const std::string iconId = kind ? kind->iconId : std::string();
    const int lying = CountLying(itemId);
    std::string text;
    if (lying > lyingBefore) {
        const Ref<Item> stock = Data()->GetInventory()->Data();
        // Asking for a huge amount yields all the free room, and half the integer maximum leaves
        // headroom for the sum below. With 4 lying and room for 6 more, the notice gets 4 and 10.
        // An unknown kind counts as no room.
        const int room = kind ? stock->CanAddItemCountToInventory(kind, std::numeric_limits<int>::max() / 2) : 0;
        text = MireLoc::L("notice_palette_waits", MireLoc::L(Data()->id), lying, lying + room);
    } else {
        text = MireLoc::L("notice_palette_order_took", kind ? kind->GetHeader() : MireLoc::L(itemId));
    }
    UINotificator::Instance()->ShowSimpleTextWithIconNotification("notice_palette_waits", iconId, text);
}

// Searches from the last stack to the first and returns the first that the player can hold, so one
// that does not fit does not block those before it. Empty stacks and those without a definition
// are skipped.
Ref<Item> TownPaletteInteractionHandler::GoodsToTakeBack() const {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<WgoData> palette = Data();
    if (!player || !palette) return nullptr;
    const List<Ref<Item>>& stacks = palette->GetInventory()->Data()->GetInventory();
    for (int index = stacks.Count() - 1; index >= 0; --index) {
        const Ref<Item> stack = stacks[index];
        const Ref<ItemDef> kind = stack && !stack->IsEmpty() ? stack->Definition() : nullptr;
        if (!kind) continue;
        // Big goods need a free overhead slot, whatever the bag holds; for other goods the whole
        // stack must fit in the bag.
        const bool fits = kind->itemSize == ItemSize::Big ? player->HasFreeOverheadSlot()
                                                          : player->GetInventory()->CanAddItemToInventory(stack);
        if (fits) return stack;
    }
    return nullptr;
}

// Expects a stack from GoodsToTakeBack, which guarantees a definition. Removal goes by id and
// count, not by this particular stack.
void TownPaletteInteractionHandler::TakeBack(const Ref<Item>& goods) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<Inventory> shelf = Data()->GetInventory();
    const Ref<ItemDef> kind = goods->Definition();
    if (kind->itemSize == ItemSize::Big) {
        // Big goods leave one at a time, as one is lifted overhead per press; other goods leave by
        // the full count of the stack.
        const List<Ref<Item>> taken = shelf->RemoveItemById(goods->id, 1);
        // An item that the overhead slot refuses is put back on the palette.
        if (!taken.IsEmpty() && !player->TryAddOverheadItemNoReplace(taken[0])) shelf->AddItemsToInventory(taken);
    } else {
        const List<Ref<Item>> taken = shelf->RemoveItemById(goods->id, goods->Count());
        if (!player->GetInventory()->AddItemsToInventory(taken)) shelf->AddItemsToInventory(taken);
    }
    if (const Ref<Wgo> view = AssignedWgo()) view->DrawWidgets();
}

bool TownPaletteInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    if (const Ref<Item> carried = FittingCarriedItem()) {
        // The id and the old count are noted first, because the item is handed over before
        // AfterGoodsArrived needs them.
        const std::string itemId = carried->id;
        const int lyingBefore = CountLying(itemId);
        MainGame::GetPlayerData()->InsertOverheadItemTo(Data(), carried);
        AfterGoodsArrived(itemId, lyingBefore);
        return true;
    }
    if (const PocketGoods goods = OrderedGoodsInPockets(); goods.count > 0) {
        const int lyingBefore = CountLying(goods.itemId);
        HandIn(goods);
        AfterGoodsArrived(goods.itemId, lyingBefore);
        return true;
    }
    // With nothing to take back, the press still counts as handled.
    if (const Ref<Item> goods = GoodsToTakeBack()) TakeBack(goods);
    return true;
}

// Asks the same finders as Interact, so an idle palette reports no interaction even though
// FormInteractionInfo has a note for it.
bool TownPaletteInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    return FittingCarriedItem() || OrderedGoodsInPockets().count > 0 || GoodsToTakeBack();
}

InteractionInfos TownPaletteInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    std::string hint;
    if (FittingCarriedItem()) {
        hint = LocalizeHintWithActionIcon("hint_put", GameKey::Interaction);
    } else if (const PocketGoods goods = OrderedGoodsInPockets(); goods.count > 0) {
        const Ref<ItemDef> item = GameBalance::Me()->GetData<ItemDef>(goods.itemId);
        const std::string name = item ? item->GetHeader() : MireLoc::L(goods.itemId);
        // The icon is joined on by hand because this text also takes a count and a name. The count
        // is what will really be handed in, not all that the order lacks.
        hint = ControllerIconLibrary::GetIconId(GameKey::Interaction) +
               MireLoc::L("hint_hand_in_order", goods.count, name);
    } else if (GoodsToTakeBack()) {
        hint = LocalizeHintWithActionIcon("hint_take_back", GameKey::Interaction);
    } else {
        // Nothing to take: the keeper learns what the palette is for instead of meeting silence.
        infos.Add(InteractionInfo::Note(MireLoc::L("hint_palette_takes_orders")));
        return infos;
    }
    infos.Add(InteractionInfo(hint));
    return infos;
}

}  // namespace hollowmere
