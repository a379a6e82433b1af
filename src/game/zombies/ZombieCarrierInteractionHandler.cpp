/*
 * Brings a carried zombie out of the store onto the nearest free worker dock, ties it to the
 * quarry and then refreshes the station's craft and widgets.
 */
#include "game/zombies/ZombieCarrierInteractionHandler.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ZombieCarrierInteractionHandler, ZombieWorkStationInteractionHandler) {}

void ZombieCarrierInteractionHandler::PutZombie(const Ref<PlayerController>& player, const Ref<Item>& zombieItem) {
    Vector3 at;
    Direction facing = Direction::Down;
    Ref<DockPointData> dock;
    // Nothing has been changed yet, so without a dock the zombie stays carried.
    if (!TryGetNearestWorkerDock(player, at, facing, dock)) return;
    const Ref<WgoData> station = Data();
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->PutZombieFromStoreToGameSceneAsCommon(
        player->GetPlayerData(), zombieItem, SceneIdOf(player), at.x, at.y, at.z, facing);
    if (!zombie) return;
    zombie->AttachToQuarryWgoData(station->UniqueId(), zombieItem, dock);
    // Comes after the attachment, so that the craft's manual state is worked out with the
    // quarryman already in place.
    if (const Ref<CraftComponent> craft = station->GetCraftComponent())
        craft->UpdateCanContinueManualCraftState(Time::DeltaTime());
    AssignedWgo()->DrawWidgets();
}

}  // namespace hollowmere
