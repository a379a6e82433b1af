#include "game/town/TownPaletteInteractionHandler.h"

#include <algorithm>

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
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(TownPaletteInteractionHandler, WGOInteractionHandlerBase) {}

Ref<Item> TownPaletteInteractionHandler::FittingCarriedItem() const {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<WgoData> palette = Data();
    const Ref<Inventory> goods = palette ? palette->GetInventory() : nullptr;
    if (!player || !goods) return nullptr;
    Ref<Item> carried;
    player->TryGetOverheadItem([goods](const Ref<Item>& item) { return goods->CanAddItemToInventory(item); }, carried);
    return carried;
}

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

void TownPaletteInteractionHandler::HandIn(const PocketGoods& goods) {
    const Ref<Inventory> pockets = MainGame::GetPlayerData()->GetInventory();
    const List<Ref<Item>> taken = pockets->RemoveItemById(goods.itemId, goods.count);
    if (Data()->GetInventory()->AddItemsToInventory(taken)) return;
    // The palette filled up in between: the goods go back where they came from.
    pockets->AddItemsToInventory(taken);
}

void TownPaletteInteractionHandler::AfterGoodsArrived() {
    if (const Ref<Wgo> view = AssignedWgo()) view->DrawWidgets();
    const Ref<GameSave> save = TownSave::Running();
    if (save && save->vendorSystem) save->vendorSystem->TryResolveOrders();
}

bool TownPaletteInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    if (const Ref<Item> carried = FittingCarriedItem()) {
        MainGame::GetPlayerData()->InsertOverheadItemTo(Data(), carried);
        AfterGoodsArrived();
        return true;
    }
    const PocketGoods goods = OrderedGoodsInPockets();
    if (goods.count < 1) return true;
    HandIn(goods);
    AfterGoodsArrived();
    return true;
}

bool TownPaletteInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    return FittingCarriedItem() || OrderedGoodsInPockets().count > 0;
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
        hint = ControllerIconLibrary::GetIconId(GameKey::Interaction) +
               MireLoc::L("hint_hand_in_order", goods.count, name);
    } else {
        // Nothing to take: the keeper learns what the palette is for instead of meeting silence.
        infos.Add(InteractionInfo::Note(MireLoc::L("hint_palette_takes_orders")));
        return infos;
    }
    infos.Add(InteractionInfo(hint));
    return infos;
}

}  // namespace hollowmere
