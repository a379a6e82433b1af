#include "game/items/ChestInteractionHandler.h"

#include "game/gameflow/MainGame.h"
#include "game/items/MultiInventory.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIChestWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

bool ChestInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    OpenStorage();
    return true;
}

bool ChestInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    WGOInteractionHandlerBase::HasInteraction(interactor);
    return true;
}

InteractionInfos ChestInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    std::string hint;
    if (!TryGetCustomInteractionStr(hint)) hint = LocalizeHintWithActionIcon("hint_open", GameKey::Interaction);
    return InteractionInfos(InteractionInfo(hint));
}

bool ChestInteractionHandler::IsGardenBagsStorage(std::string_view wgoId) {
    return wgoId == GARDEN_BAGS_STORAGE1_ID || wgoId == GARDEN_BAGS_STORAGE2_ID || wgoId == GARDEN_BAGS_STORAGE3_ID;
}

bool ChestInteractionHandler::IsWineStorage(std::string_view wgoId) { return wgoId == WINE_STORE_ID; }

// The conveyor chests have windows of their own, which come later; until then they open as plain chests.
void ChestInteractionHandler::OpenStorage() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<WgoData> storage = Data();
    if (!player || !storage) return;
    const Ref<WorldZoneData> zone = player->CurrentWorldZoneData();
    const Ref<MultiInventory> zoneStorages = zone ? New<MultiInventory>(zone, storage) : Ref<MultiInventory>();
    MireUI::GetWindow<UIChestWindow>()->Open(New<UIBaseChestWindowData>(player->GetInventory(), zoneStorages, storage));
}

}  // namespace hollowmere
