/*
 * Lets the player put carried zombies onto the docks of a power source and take them off again.
 * Both directions start from ZombieDocks, which lists either the free or the occupied zombie docks
 * of the main part. CanPutZombie and CanTakeZombie decide what is possible, and the check, the
 * hint and the key press all ask them, with putting tried before taking. PutZombie and TakeZombie
 * count on those answers, since they pick a dock from the list without testing whether it is
 * empty.
 */
#include "game/conveyors/interaction/PowerSourceInteractionHandler.h"

#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

// What the keeper thinks aloud when he brings a zombie to a wheel whose docks are all taken.
constexpr const char* FULL_WHEEL_THOUGHT = "zombie_treadwheel_full";

void ResetInteractionState(const Ref<PlayerController>& player) {
    const Ref<PlayerInteractionComponent> interaction = player ? player->GetPlayerInteractionComponent() : nullptr;
    if (interaction) interaction->ResetInteractionState();
}

Ref<ZombieSystemData> Zombies() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    return save ? save->zombieSystemData : nullptr;
}

}  // namespace

List<Ref<DockPointData>> PowerSourceInteractionHandler::ZombieDocks(bool occupied) const {
    const Ref<WgoData> source = Data();
    const Ref<WgoPartData> mainPart = source ? source->MainWgoPartData() : nullptr;
    // Without a main part both lists are empty, so the source offers neither a free dock nor a
    // walker to take.
    if (!mainPart) return {};
    const auto availability =
        occupied ? DockPointData::Availability::OnlyOccupied : DockPointData::Availability::OnlyNotOccupied;
    return mainPart->GetDockPoints(availability, DockPointData::Filter::OnlyZombie);
}

bool PowerSourceInteractionHandler::HasNotOccupiedDockPoints() const { return !ZombieDocks(false).IsEmpty(); }

bool PowerSourceInteractionHandler::HasOccupiedDockPoints() const { return !ZombieDocks(true).IsEmpty(); }

bool PowerSourceInteractionHandler::HasWorkbenchExtension() const {
    const Ref<WgoData> source = Data();
    return source && !source->AttachedWorkbenchExtensions().IsEmpty();
}

bool PowerSourceInteractionHandler::CanPutZombie() {
    Ref<Item> zombie;
    // An attached workbench extension blocks putting a zombie on, but CanTakeZombie does not look
    // at it, so walkers can still be taken off.
    return TryGetInsertableZombieOverhead(zombie) && HasNotOccupiedDockPoints() && !HasWorkbenchExtension();
}

bool PowerSourceInteractionHandler::CanTakeZombie() const {
    const Ref<PlayerController> player = Interactor();
    // Falls back to the game's player data when no interactor is set; TakeZombie makes the same
    // choice, so the slot tested here is on the player who receives the zombie.
    const Ref<PlayerData> playerData = player ? player->GetPlayerData() : MainGame::GetPlayerData();
    return playerData && playerData->HasFreeOverheadSlot() && HasOccupiedDockPoints();
}

bool PowerSourceInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    WGOInteractionHandlerBase::HasInteraction(interactor);
    return CanPutZombie() || CanTakeZombie();
}

InteractionInfos PowerSourceInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty()) return infos;
    if (CanPutZombie())
        return InteractionInfos(InteractionInfo(LocalizeHintWithActionIcon("hint_put_zombie", GameKey::Interaction)));
    if (CanTakeZombie()) {
        // The name comes from LastWalker, which TakeZombie uses too, so the hint names the zombie
        // that will come off.
        const std::string walker = ShownNameOf(LastWalker());
        return InteractionInfos(
            InteractionInfo::DoneTo(LocalizeHintWithActionIcon("hint_take", GameKey::Interaction), walker));
    }
    return {};
}

// The walker that the keeper takes off the wheel: the one at its last occupied dock.
Ref<ZombieWgoData> PowerSourceInteractionHandler::LastWalker() const {
    const Ref<ZombieSystemData> zombies = Zombies();
    // Needs at least one occupied dock. Both callers get here after CanTakeZombie has found one.
    const Ref<DockPointData> dock = ZombieDocks(true).Last();
    return zombies ? zombies->GetZombie(dock->OccupiedBy()) : nullptr;
}

std::string PowerSourceInteractionHandler::CarriedZombieRefusal() {
    if (!CarriesAZombie() || CanPutZombie()) return {};
    // Full docks are reported before other obstacles. If a dock is free and an extension stands in
    // the way, the base class supplies the refusal.
    if (!HasNotOccupiedDockPoints()) return FULL_WHEEL_THOUGHT;
    return WGOInteractionHandlerBase::CarriedZombieRefusal();
}

bool PowerSourceInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    const bool puts = CanPutZombie();
    // Both answers are fixed before anything changes. Asked after PutZombie, CanTakeZombie could
    // find the dock just filled and the shoulders just freed, and the same key press would take
    // the zombie straight back.
    const bool takes = !puts && CanTakeZombie();
    if (puts) PutZombie();
    if (takes) TakeZombie();
    if (puts || takes) {
        if (const Ref<Wgo> view = AssignedWgo()) view->DrawWidgets();
        // Data() needs no test here: either answer being true means that docks were found on it.
        if (const Ref<WorldZoneData> zone = Data()->GetWorldZoneData()) zone->NotifyWgoDataChanged();
    }
    ResetInteractionState(interactor);
    return true;
}

// The zombie leaves the player's shoulders and starts walking the wheel at its first free dock.
void PowerSourceInteractionHandler::PutZombie() {
    Ref<Item> zombieItem;
    const Ref<PlayerController> player = Interactor();
    const Ref<ZombieSystemData> zombies = Zombies();
    const Ref<GameScene> scene = player ? player->CurrentGameScene() : nullptr;
    if (!TryGetInsertableZombieOverhead(zombieItem) || !zombies || !scene) return;
    const Ref<WgoData> source = Data();
    // First free dock here, last occupied dock in TakeZombie. With docks A, B and C in list order
    // and A and B taken, a new zombie goes to C and is also the first to come off.
    const Ref<DockPointData> dock = ZombieDocks(false).First();
    const Vector3 place = source->GetDockPointDataWorldPosition(dock);
    const Ref<ZombieWgoData> zombie =
        zombies->PutZombieFromStoreToGameSceneAsCommon(player->GetPlayerData(), zombieItem, scene->Id(), place.x,
                                                       place.y, place.z, source->GetDockPointDataDirection(dock));
    if (!zombie) return;
    zombie->OccupyDockPoint(dock, source->UniqueId());
    // A walker cannot be addressed on its own while it is on the wheel; TakeZombie turns this back
    // on.
    zombie->SetIsInteractable(false);
}

// The zombie of the last occupied dock goes back over the player's head.
void PowerSourceInteractionHandler::TakeZombie() {
    const Ref<DockPointData> dock = ZombieDocks(true).Last();
    const Ref<ZombieWgoData> zombie = LastWalker();
    // A walker that was found also proves that the zombie system exists, which is why Zombies() is
    // used unchecked below.
    if (!zombie) return;
    // The dock is released before the zombie goes into the store, so it is free for the next one.
    zombie->UnOccupyDockPoint(dock);
    zombie->SetIsInteractable(true);
    const Ref<PlayerController> player = Interactor();
    Zombies()->PutZombieFromGameSceneToStoreForPlayer(player ? player->GetPlayerData() : MainGame::GetPlayerData(),
                                                      zombie);
}

}  // namespace hollowmere
