/*
 * Lets the player put a carried zombie into a free seat of the container and turns it into a
 * fighter there. FormInteractionInfo and Interact both give the base handler the first say and
 * then ask whether a carried zombie fits. Seat does the actual move: it takes the zombie out of
 * the store, ties it to the seat, copies the container's flag and sets up its view.
 */
#include "game/fights/FightersContainerInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/GameConsts.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"
#include "game/zombies/ZombieWorkStationInteractionHandler.h"

namespace hollowmere {

REFLECT(FightersContainerInteractionHandler, WGOInteractionHandlerBase) {}

// Distance is measured from the current interactor, or from the main player controller when there
// is none. Null when the container, the player or a free seat is missing.
Ref<DockPointData> FightersContainerInteractionHandler::NearestFreeSeat() const {
    const Ref<WgoData> container = Data();
    const Ref<PlayerController> player = Interactor() ? Interactor() : MainGame::GetPlayerController();
    if (!container || !player) return nullptr;
    return container->GetNearestDockPointData(player->MovablePosition(), DockPointData::Availability::OnlyNotOccupied);
}

// The output is cleared first, so an early refusal leaves it null. The definition must allow
// zombies, the view must have dock points and the data must still have a free seat before the
// carried items are searched.
bool FightersContainerInteractionHandler::TryGetInsertableZombieOverhead(Ref<Item>& zombieItem) {
    zombieItem = nullptr;
    const Ref<WGODef> definition = Definition();
    const Ref<Wgo> view = AssignedWgo();
    if (!definition || !definition->canInsertZombie || !view) return false;
    const List<Weak<DockPoint>>* dockPoints = view->DockPoints();
    if (!dockPoints || dockPoints->IsEmpty() || !NearestFreeSeat()) return false;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return false;
    return player->TryGetOverheadItem(
        [](const Ref<Item>& item) {
            const Ref<ItemDef> itemDefinition = item->Definition();
            return itemDefinition && itemDefinition->IsInGroup(GameConsts::Groups::ZOMBIE_ITEM_GROUP);
        },
        zombieItem);
}

// True also covers the case where no zombie can be inserted; false is left for the seat lookup
// below coming back empty.
bool FightersContainerInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    Ref<Item> zombieItem;
    if (!TryGetInsertableZombieOverhead(zombieItem)) return true;
    const Ref<DockPointData> seat = NearestFreeSeat();
    if (!seat) return false;
    Seat(interactor ? interactor : Interactor(), zombieItem, seat);
    return true;
}

void FightersContainerInteractionHandler::Seat(const Ref<PlayerController>& player, const Ref<Item>& zombieItem,
                                               const Ref<DockPointData>& seat) {
    const Ref<WgoData> container = Data();
    const Vector3 at = container->GetDockPointDataWorldPosition(seat);
    const Ref<ZombieWgoData> zombie = MainGame::GetZombieSystemData()->PutZombieFromStoreToGameSceneAsCommon(
        player->GetPlayerData(), zombieItem, ZombieWorkStationInteractionHandler::SceneIdOf(player), at.x, at.y, at.z,
        container->GetDockPointDataDirection(seat));
    // Nothing has been marked yet at this point, so a failed move leaves the seat free.
    if (!zombie) return;
    zombie->AttachToFightersContainer();
    // The link is kept on both sides: the seat stores the zombie's id and the zombie stores the
    // container's id.
    seat->Occupy(zombie->UniqueId());
    zombie->takenDockPointsParentSGuid = container->UniqueId();
    zombie->GetGameResStr().Set(std::string(FIGHTERS_FLAG_RES), container->GameResStrIfMade().Get(FIGHTERS_FLAG_RES));
    if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(zombie->UniqueId())) view->InitZombieFighter();
    if (const Ref<Wgo> view = AssignedWgo()) view->DrawWidgets();
    // The distance runs from the seat to the player and the limit is inclusive: at 0.6 the player
    // is moved, at 1.5 he stays.
    if ((at - player->MovablePosition()).Magnitude() <= PLAYER_STEP_ASIDE_DISTANCE)
        player->TryTeleportPlayerToAnyFreePlace();
    const Ref<WorldData> world = MainGame::GetWorldData();
    // The zone is found by its fixed id, not by where this container stands, and is told only
    // after the zombie is fully seated.
    if (const Ref<WorldZoneData> barracks = world ? world->GetWorldZoneDataById(BARRACKS_ZONE_ID) : nullptr)
        barracks->NotifyWgoDataChanged();
}

InteractionInfos FightersContainerInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // Any hint from the base handler suppresses the zombie one, matching the order in Interact.
    if (!infos.list.IsEmpty()) return infos;
    if (HasInsertableZombieOverhead())
        infos.Add(InteractionInfo(LocalizeHintWithActionIcon("hint_put_zombie", GameKey::Interaction)));
    return infos;
}

}  // namespace hollowmere
