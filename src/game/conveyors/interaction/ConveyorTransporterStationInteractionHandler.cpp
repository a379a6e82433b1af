/*
 * Puts a zombie the player carries to work at a transporter station that has no worker. HasWorker
 * steers the whole handler: it closes the interaction, silences the hint and keeps Interact from
 * placing a second zombie. When the station is free, Interact either passes the carried zombie to
 * PutTransporter or lets the keeper think aloud that he has none to give. PutTransporter first
 * places the zombie in the player's scene and then attaches it to the station by id.
 */
#include "game/conveyors/interaction/ConveyorTransporterStationInteractionHandler.h"

#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/PhraseData.h"
#include "game/saves/GameSave.h"
#include "game/ui/hud/Bubble.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

namespace {

constexpr const char* NO_ZOMBIE_THOUGHT = "zombie_supplier_station_no_overhead";

void ResetInteractionState(const Ref<PlayerController>& player) {
    const Ref<PlayerInteractionComponent> interaction = player ? player->GetPlayerInteractionComponent() : nullptr;
    if (interaction) interaction->ResetInteractionState();
}

}  // namespace

// Missing station data also gives false, so PutTransporter tests the station again before using
// it.
bool ConveyorTransporterStationInteractionHandler::HasWorker() const {
    const Ref<WgoData> station = Data();
    return station && station->Worker();
}

bool ConveyorTransporterStationInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    // The base class is still called, but its result does not count: the worker alone decides.
    WGOInteractionHandlerBase::HasInteraction(interactor);
    return !HasWorker();
}

InteractionInfos ConveyorTransporterStationInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    if (!infos.IsEmpty() || HasWorker()) return infos;
    // With empty hands the key only brings the keeper's thought, so the post says what it waits for instead.
    if (HasInsertableZombieOverhead()) {
        infos.Add(InteractionInfo(LocalizeHintWithActionIcon("hint_put_zombie", GameKey::Interaction)));
    } else if (!CarriesAZombie()) {
        // A zombie that is carried but cannot be inserted matches neither branch, and the list
        // stays empty.
        infos.Add(AskForAZombie());
    }
    return infos;
}

bool ConveyorTransporterStationInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    if (!HasWorker()) {
        Ref<Item> zombieItem;
        // The test is for an insertable zombie, so a carried one that does not qualify also leads
        // to the thought bubble.
        if (TryGetInsertableZombieOverhead(zombieItem)) {
            PutTransporter(interactor, zombieItem);
        } else {
            Bubble::Talk(
                PhraseData{.isPlayer = true, .text = NO_ZOMBIE_THOUGHT, .speechType = SpeechBubbleType::Think});
        }
    }
    ResetInteractionState(interactor ? interactor : Interactor());
    return true;
}

// The zombie comes out of the store onto the station's point and takes up the work there.
void ConveyorTransporterStationInteractionHandler::PutTransporter(const Ref<PlayerController>& interactor,
                                                                  const Ref<Item>& zombieItem) {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    // The key press reaches the handler without the player; the one who stands at the station is meant.
    const Ref<PlayerController> player = interactor ? interactor : Interactor();
    const Ref<GameScene> scene = player ? player->CurrentGameScene() : nullptr;
    const Ref<WgoData> station = Data();
    // A missing player leaves the scene null, so this test covers the player as well, and he is
    // used below without a check of his own.
    if (!save || !scene || !station) return;
    const Ref<GDPointData> point = station->GetGDPointData(STATION_POINT_ID);
    // The station's own position and direction stand in when it has no such point.
    const Vector3 place = point ? point->Position() : station->Position();
    const Direction facing = point ? point->GetDirection() : station->GetDirection();
    const Ref<ZombieWgoData> zombie = save->zombieSystemData->PutZombieFromStoreToGameSceneAsAssistant(
        player->GetPlayerData(), zombieItem, scene->Id(), place.x, place.y, place.z, facing);
    // Attaching needs the placed zombie's record, so it comes second and is skipped when the
    // placement returns none.
    if (zombie) zombie->AttachToConveyorTransporterStationWgoData(station->UniqueId(), zombieItem, nullptr);
}

}  // namespace hollowmere
