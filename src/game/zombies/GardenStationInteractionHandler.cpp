/*
 * Turns a zombie the player carries into a gardener at the garden station. PutZombie finds the
 * station's point, has the zombie system create the gardener there, ties it to the station and
 * then gives it a gardener's head.
 */
#include "game/zombies/GardenStationInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// The gardener's head for each zombie head from 1050 on.
constexpr std::array<int, 9> GARDENER_HEADS = {1801, 1800, 1802, 1800, 1802, 1800, 1801, 1800, 1803};
// Passed along with the table above, whose order matters: head 1050 belongs to the first entry,
// 1801, head 1052 to the third, 1802, and head 1058 to the last, 1803.
constexpr int GARDENER_DEFAULT_HEAD = 1800;

}  // namespace

REFLECT(GardenStationInteractionHandler, ZombieWorkStationInteractionHandler) {}

bool GardenStationInteractionHandler::Interact2(const Ref<PlayerController>& interactor) {
    // Calls the common base directly and so passes over ZombieWorkStationInteractionHandler.
    // HasInteraction2 does the same, and the two must stay alike so that what is offered is what
    // happens.
    return WGOInteractionHandlerBase::Interact2(interactor);
}

bool GardenStationInteractionHandler::HasInteraction2(const Ref<PlayerController>& interactor) {
    return WGOInteractionHandlerBase::HasInteraction2(interactor);
}

void GardenStationInteractionHandler::SetupZombieVisual(const Ref<ZombieWgoData>& zombie) {
    ZombieWorkStationInteractionHandler::SetupZombieVisual(zombie, GARDENER_HEADS, GARDENER_DEFAULT_HEAD);
}

void GardenStationInteractionHandler::PutZombie(const Ref<PlayerController>& player, const Ref<Item>& zombieItem) {
    Vector3 at;
    Direction facing = Direction::Down;
    GetStationPoint(STATION_POINT_ID, at, facing);
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->PutZombieFromStoreToGameSceneAsGardener(
        player->GetPlayerData(), zombieItem, SceneIdOf(player), at.x, at.y, at.z, facing);
    // When no gardener was created there is nothing to attach or dress.
    if (!zombie) return;
    zombie->AttachToGardenStationWgoData(Data()->UniqueId(), zombieItem, nullptr);
    SetupZombieVisual(zombie);
}

}  // namespace hollowmere
