/*
 * Keeps the station a window was opened for and, when both the station's record and the player
 * controller exist, asks the record to try to make the player its worker.
 */
#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/ui/windows/stations/UIAlchemyWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(UIAlchemyWindowData, MireWidgetDataBase) { FIELD(wgo); }

void UIAlchemyWindowData::Construct(Ref<Wgo> station) {
    wgo = std::move(station);
    const Ref<WgoData> record = wgo ? wgo->Data() : nullptr;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (record && player) record->TrySetWorker(player);
}

}  // namespace hollowmere
