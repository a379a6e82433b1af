/*
 * Runs the two presses at a work station: the first puts a carried zombie on it or takes its
 * worker off, the second opens the worker's window. HasInteraction and AddHints test much the same
 * conditions as Interact, so a change to one of these usually has to be made in the others.
 * Derived classes supply PutZombie and can change the release, the permission to take and the
 * hints. The remaining methods find a place for the worker and dress its view.
 */
#include "game/zombies/ZombieWorkStationInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/character/UIZombieWorkerWindow.h"
#include "game/ui/windows/character/UIZombieWorkerWindowData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ZombieWorkStationInteractionHandler, WGOInteractionHandlerBase) {}

bool ZombieWorkStationInteractionHandler::HasWorker() const {
    const Ref<WgoData> station = Data();
    return station && station->Worker();
}

// Null both when the station is free and when its worker is not a zombie, so HasWorker can be true
// while this gives null.
Ref<ZombieWgoData> ZombieWorkStationInteractionHandler::WorkerZombie() const {
    const Ref<WgoData> station = Data();
    return station ? As<ZombieWgoData>(station->Worker()) : nullptr;
}

bool ZombieWorkStationInteractionHandler::HasFreeCarrySlot() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player && player->HasFreeOverheadSlot();
}

// The item found here is dropped, as only the answer matters; Interact repeats the search to get
// the item itself.
bool ZombieWorkStationInteractionHandler::CanPutZombie() {
    Ref<Item> zombieItem;
    return !HasWorker() && TryGetInsertableZombieOverhead(zombieItem);
}

Ref<PlayerController> ZombieWorkStationInteractionHandler::Presser(const Ref<PlayerController>& interactor) const {
    return interactor ? interactor : Interactor();
}

std::string ZombieWorkStationInteractionHandler::SceneIdOf(const Ref<PlayerController>& player) {
    const Ref<GameScene> scene = player ? player->CurrentGameScene() : nullptr;
    // With no player or no scene at hand, the scene id kept in the player data is used.
    return scene ? scene->Id() : MainGame::GetPlayerData()->currentGameSceneId;
}

bool ZombieWorkStationInteractionHandler::HasInteraction(const Ref<PlayerController>&) {
    // A free station offers the press only for a zombie that can be put down; an occupied one
    // needs both the permission to take and a free overhead slot.
    if (!HasWorker()) return CanPutZombie();
    return MayTakeZombies() && CanTakeWorker();
}

bool ZombieWorkStationInteractionHandler::HasInteraction2(const Ref<PlayerController>&) { return HasWorker(); }

bool ZombieWorkStationInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    // The base handler goes first, and a press it has dealt with ends here, with no zombie moved
    // and no reset.
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    const Ref<PlayerController> player = Presser(interactor);
    Ref<Item> zombieItem;
    if (!HasWorker() && TryGetInsertableZombieOverhead(zombieItem)) {
        PutZombie(player, zombieItem);
    } else if (MayTakeZombies() && HasFreeCarrySlot()) {
        // This branch is also reached at a free station when nothing can be put down; WorkerZombie
        // is then null and nothing is taken.
        if (const Ref<ZombieWgoData> zombie = WorkerZombie()) TakeZombie(zombie);
    }
    const Ref<PlayerInteractionComponent> interaction = player ? player->GetPlayerInteractionComponent() : nullptr;
    if (interaction) interaction->ResetInteractionState();
    return true;
}

bool ZombieWorkStationInteractionHandler::Interact2(const Ref<PlayerController>&) {
    const Ref<ZombieWgoData> zombie = WorkerZombie();
    if (!zombie) return false;
    MireUI::GetWindow<UIZombieWorkerWindow>()->Open(New<UIZombieWorkerWindowData>(zombie));
    return true;
}

// The zombie leaves the station before it goes to the store. The release is a virtual call, so a
// derived class's own release runs at this point too.
void ZombieWorkStationInteractionHandler::TakeZombie(const Ref<ZombieWgoData>& zombie) {
    ReleaseZombie(zombie);
    MainGame::GetZombieSystemData()->PutZombieFromGameSceneToStoreForPlayer(MainGame::GetPlayerData(), zombie);
}

// The zone is told after the detachment, so whoever reacts to the notice finds the station already
// without this worker. An override that does not call this version has to notify the zone itself.
void ZombieWorkStationInteractionHandler::ReleaseZombie(const Ref<ZombieWgoData>& zombie) {
    zombie->UnAttachFromWgoData(false);
    NotifyZoneChanged();
}

void ZombieWorkStationInteractionHandler::NotifyZoneChanged() const {
    const Ref<WgoData> station = Data();
    if (const Ref<WorldZoneData> zone = station ? station->GetWorldZoneData() : nullptr) zone->NotifyWgoDataChanged();
}

InteractionInfos ZombieWorkStationInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // Station hints are added only when the base has no row of its own, so the two sets never mix.
    if (infos.IsEmpty()) AddHints(infos);
    return infos;
}

// A free station shows at most one row: the put hint, or a request for a zombie when none is
// carried. A carried zombie that cannot be put here gives no row. An occupied station always shows
// the inspect row, with the take row before it when taking is possible.
void ZombieWorkStationInteractionHandler::AddHints(InteractionInfos& infos) {
    if (!HasWorker()) {
        if (CanPutZombie()) {
            infos.Add(InteractionInfo(LocalizeHintWithActionIcon("hint_put_zombie", GameKey::Interaction)));
        } else if (!CarriesAZombie()) {
            infos.Add(AskForAZombie());
        }
        return;
    }
    const std::string worker = ShownNameOf(WorkerZombie());
    if (MayTakeZombies() && HasFreeCarrySlot())
        infos.Add(InteractionInfo::DoneTo(LocalizeHintWithActionIcon("hint_take", GameKey::Interaction), worker));
    infos.Add(InteractionInfo::DoneTo(LocalizeHintWithActionIcon("action_inspect", GameKey::Action), worker));
}

// The three outputs are written only on success, so on false the caller's values stay as they
// were.
bool ZombieWorkStationInteractionHandler::TryGetNearestWorkerDock(const Ref<PlayerController>& player,
                                                                  Vector3& position, Direction& direction,
                                                                  Ref<DockPointData>& record) const {
    const Ref<Wgo> view = AssignedWgo();
    // Distance is measured from the given player, or from the saved player data when there is
    // none.
    const Vector3 from = player ? player->GetPlayerData()->Position() : MainGame::GetPlayerData()->Position();
    const Ref<DockPoint> dock = view ? view->TryGetDockPointForWorker(true, from) : nullptr;
    if (!dock) return false;
    position = dock->GetTransform()->Position();
    direction = dock->GetDirection();
    record = view->GetDockPointData(dock);
    return true;
}

void ZombieWorkStationInteractionHandler::GetStationPoint(std::string_view pointId, Vector3& position,
                                                          Direction& direction) const {
    const Ref<WgoData> station = Data();
    const Ref<GDPointData> point = station->GetGDPointData(pointId);
    // Position and direction come from the same source, the point or the station, so the two
    // always belong together.
    position = point ? point->Position() : station->Position();
    direction = point ? point->GetDirection() : station->GetDirection();
}

namespace {

constexpr int FIRST_HEAD_ID = 1050;

}  // namespace

// Does nothing when the zombie has no view, no preset is found or the view's main part has no
// fitting animation component. The body and the head's colour table come from the zombie itself;
// only the head is swapped for one of the station's.
void ZombieWorkStationInteractionHandler::SetupZombieVisual(const Ref<ZombieWgoData>& zombie,
                                                            const std::array<int, 9>& heads, int defaultHead) {
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(zombie->UniqueId());
    if (!view) return;
    const int ownHead = Math::ToInt(zombie->GetGameRes("zombie_head_id"));
    const int body = Math::ToInt(zombie->GetGameRes("zombie_body_id"));
    const std::string headLut = zombie->GameResStrIfMade().Get("zombie_head_lut");
    const int index = ownHead - FIRST_HEAD_ID;
    // Own head 1052 gives index 2 and so heads[2]. Heads 1049 and 1059 give -1 and 9, both outside
    // the nine entries, and fall back to defaultHead.
    const int head = index >= 0 && index < static_cast<int>(heads.size()) ? heads[index] : defaultHead;
    const Ref<SkinPresetHM2> preset =
        ZombieSkinHelper::GetPresetForCustomizationData("zombie_worker", body, head, std::string(), headLut);
    const Ref<WgoPart> part = view->MainWgoPart();
    const Ref<AnimationComponent> animation = part ? As<AnimationComponent>(part->AnimationComponent()) : nullptr;
    if (!preset || !animation) return;
    animation->SetSkinPreset(preset);
    animation->ChangeSkinPreset(preset);
}

}  // namespace hollowmere
