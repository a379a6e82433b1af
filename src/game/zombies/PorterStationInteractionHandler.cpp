/*
 * Runs the porter station: the first key puts a zombie down or takes it back, and the second opens
 * the station's window. PutZombie creates the zombie at the station's point, links the two and
 * sets the direction it faces. AddHints describes the actions that are open at the moment.
 */
#include "game/zombies/PorterStationInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/Direction.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UIPorterStationWindow.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(PorterStationInteractionHandler, ZombieWorkStationInteractionHandler) {}

bool PorterStationInteractionHandler::Interact2(const Ref<PlayerController>&) {
    // The window is given this station's data, so it shows the station that was interacted with.
    MireUI::GetWindow<UIPorterStationWindow>()->Open(New<UIPorterStationWindowData>(Data()));
    return true;
}

void PorterStationInteractionHandler::PutZombie(const Ref<PlayerController>& player, const Ref<Item>& zombieItem) {
    Vector3 at;
    Direction pointFacing = Direction::Down;
    GetStationPoint(STATION_POINT_ID, at, pointFacing);
    const Ref<WgoData> station = Data();
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->PutZombieFromStoreToGameSceneAsCommon(
        player->GetPlayerData(), zombieItem, SceneIdOf(player), at.x, at.y, at.z, Direction::Down);
    // Without a zombie the station must not get a worker, so nothing further is done.
    if (!zombie) return;
    // The link is made from both ends: the station records its worker, and the zombie gets the
    // station's unique id together with the item it came from.
    station->TrySetWorker(zombie);
    zombie->AttachToPorterStation(station->UniqueId(), zombieItem, nullptr);
    // Attaching turns the porter towards its errands; at the station it waits facing the keeper.
    zombie->SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(Direction::Down));
}

void PorterStationInteractionHandler::ReleaseZombie(const Ref<ZombieWgoData>& zombie) {
    zombie->UnAttachFromWgoData(true);
}

void PorterStationInteractionHandler::AddHints(InteractionInfos& infos) {
    // Putting and taking share the interaction key, so at most one of them is shown, and putting
    // comes first. The hint for the window is added in every case, because it uses the other key
    // and HasInteraction2 is always true.
    if (CanPutZombie()) {
        infos.Add(InteractionInfo(LocalizeHintWithActionIcon("hint_put_zombie", GameKey::Interaction)));
    } else if (CanTakeWorker()) {
        const std::string porter = ShownNameOf(WorkerZombie());
        infos.Add(InteractionInfo::DoneTo(LocalizeHintWithActionIcon("hint_take", GameKey::Interaction), porter));
    }
    infos.Add(InteractionInfo(LocalizeHintWithActionIcon("hint_open", GameKey::Action)));
}

}  // namespace hollowmere
