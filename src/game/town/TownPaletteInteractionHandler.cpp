#include "game/town/TownPaletteInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSave.h"
#include "game/town/VendorSystem.h"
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

bool TownPaletteInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    const Ref<Item> carried = FittingCarriedItem();
    if (!carried) return true;
    MainGame::GetPlayerData()->InsertOverheadItemTo(Data(), carried);
    if (const Ref<Wgo> view = AssignedWgo()) view->DrawWidgets();
    const Ref<GameSave> save = TownSave::Running();
    if (save && save->vendorSystem) save->vendorSystem->TryResolveOrders();
    return true;
}

bool TownPaletteInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    return static_cast<bool>(FittingCarriedItem());
}

InteractionInfos TownPaletteInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    const std::string hint = FittingCarriedItem() ? LocalizeHintWithActionIcon("hint_put", GameKey::Interaction) : "";
    infos.Add(InteractionInfo(hint));
    return infos;
}

}  // namespace hollowmere
