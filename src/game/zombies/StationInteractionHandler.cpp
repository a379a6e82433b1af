/*
 * Puts a carried zombie to work at a post, takes it back while it is away and opens its window.
 * Every path starts from the same two questions: does the post have a worker, and is that worker a
 * caretaker away from its station. HasInteraction and HasInteraction2 answer for the two keys,
 * FormInteractionInfo words the hints, and Interact and Interact2 ask again before they act, so a
 * changed condition has to change in all three places. The worker is read from the station's data
 * each time; nothing is remembered here between calls.
 */
#include "game/zombies/StationInteractionHandler.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/progression/PhraseData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/windows/character/UIZombieWorkerWindow.h"
#include "game/ui/windows/character/UIZombieWorkerWindowData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieDeliveryIndication.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(StationInteractionHandler, WGOInteractionHandlerBase) {}

namespace {

constexpr const char* NO_ZOMBIE_THOUGHT = "zombie_supplier_station_no_overhead";

// A null player, or one without the component, is passed over, so callers need not check first.
void ResetInteractionState(const Ref<PlayerController>& player) {
    const Ref<PlayerInteractionComponent> interaction = player ? player->GetPlayerInteractionComponent() : nullptr;
    if (interaction) interaction->ResetInteractionState();
}

// Asks the main game's player and not an interactor, because the hints are formed without one.
bool HasFreeCarrySlot() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player && player->HasFreeOverheadSlot();
}

}  // namespace

// True for any worker, also one standing at its post, so a true answer does not yet mean that it
// can be taken.
bool StationInteractionHandler::HasWorker() const {
    const Ref<WgoData> station = Data();
    return station && station->Worker();
}

// Writes the argument on both outcomes: it is null whenever the answer is false, so a worker of
// another type or one standing at the post never reaches the caller.
bool StationInteractionHandler::TryGetCaretakerAwayFromStation(Ref<ZombieWgoData>& zombie) const {
    const Ref<WgoData> station = Data();
    zombie = station ? As<ZombieWgoData>(station->Worker()) : nullptr;
    if (zombie && zombie->GetZombieType() == ZombieType::Caretaker &&
        zombie->CaretakerState() != ZombieCaretakerState::OnStation)
        return true;
    zombie = nullptr;
    return false;
}

bool StationInteractionHandler::HasInteraction(const Ref<PlayerController>& interactor) {
    // The base's answer is not used; the checks below alone decide.
    WGOInteractionHandlerBase::HasInteraction(interactor);
    if (!HasWorker()) return true;  // without a zombie to put down, the key brings the keeper's thought
    Ref<ZombieWgoData> away;
    // With a worker in place the key only takes it, which needs both a caretaker away from the
    // post and room to carry it.
    return TryGetCaretakerAwayFromStation(away) && HasFreeCarrySlot();
}

// Inspecting puts nothing in the player's hands, so no free slot is asked for here.
bool StationInteractionHandler::HasInteraction2(const Ref<PlayerController>&) {
    Ref<ZombieWgoData> away;
    return TryGetCaretakerAwayFromStation(away);
}

InteractionInfos StationInteractionHandler::FormInteractionInfo() {
    InteractionInfos infos = WGOInteractionHandlerBase::FormInteractionInfo();
    // Hints from the base stand alone; the post adds its own only when there are none.
    if (!infos.IsEmpty()) return infos;
    if (!HasWorker()) {
        // Three cases: a zombie that fits gets the put hint, no zombie at all gets the request,
        // and a carried zombie that cannot be put here gets neither.
        if (HasInsertableZombieOverhead()) {
            infos.Add(InteractionInfo(LocalizeHintWithActionIcon("hint_put_zombie", GameKey::Interaction)));
        } else if (!CarriesAZombie()) {
            infos.Add(AskForACaretaker());
        }
        return infos;
    }
    Ref<ZombieWgoData> away;
    if (!TryGetCaretakerAwayFromStation(away)) return infos;
    const std::string caretaker = away->ShownName();
    // With full hands only the inspect hint remains, matching what the two keys then do.
    if (HasFreeCarrySlot())
        infos.Add(InteractionInfo::DoneTo(LocalizeHintWithActionIcon("hint_take", GameKey::Interaction), caretaker));
    infos.Add(InteractionInfo::DoneTo(LocalizeHintWithActionIcon("action_inspect", GameKey::Action), caretaker));
    return infos;
}

// An empty caretakers' post shows its own sign, and the key hint repeats the sign's words: asking for a zombie here
// as well would say the same thing twice, so the note then only names the post.
InteractionInfo StationInteractionHandler::AskForACaretaker() const {
    const Ref<WgoData> post = Data();
    // Without a text under the post's id there is no name to show, so the general request is used.
    if (!post || !ZombieDeliveryIndication::ShouldShowNoCaretakerAssigned(post) || !MireLocBase::HasL(post->id))
        return AskForAZombie();
    return InteractionInfo::Note(MireLocBase::L(post->id));
}

bool StationInteractionHandler::Interact(const Ref<PlayerController>& interactor) {
    // A press that the base has handled ends here, without the reset below.
    if (WGOInteractionHandlerBase::Interact(interactor)) return true;
    Ref<ZombieWgoData> away;
    if (!HasWorker()) {
        Ref<Item> zombieItem;
        if (TryGetInsertableZombieOverhead(zombieItem)) {
            PutCaretaker(interactor, zombieItem);
        } else {
            Bubble::Talk(
                PhraseData{.isPlayer = true, .text = NO_ZOMBIE_THOUGHT, .speechType = SpeechBubbleType::Think});
        }
    } else if (HasFreeCarrySlot() && TryGetCaretakerAwayFromStation(away)) {
        TakeCaretaker(away);
    }
    // Reached after a put, a take, a mere thought or no change at all: the state is reset and the
    // press counts as handled each time.
    ResetInteractionState(interactor ? interactor : Interactor());
    return true;
}

bool StationInteractionHandler::Interact2(const Ref<PlayerController>&) {
    Ref<ZombieWgoData> away;
    // The caretaker may have returned since the hint was shown, so it is looked up again.
    if (!TryGetCaretakerAwayFromStation(away)) return false;
    MireUI::GetWindow<UIZombieWorkerWindow>()->Open(New<UIZombieWorkerWindowData>(away));
    return true;
}

// The zombie comes out of the store at the post and starts waiting there for errands.
void StationInteractionHandler::PutCaretaker(const Ref<PlayerController>& interactor, const Ref<Item>& zombieItem) {
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    // The key press reaches the handler without the player; the one who stands at the post is meant.
    const Ref<PlayerController> player = interactor ? interactor : Interactor();
    const Ref<GameScene> scene = player ? player->CurrentGameScene() : nullptr;
    const Ref<WgoData> station = Data();
    // Checked before the store is touched, so a return here leaves the zombie with the player.
    if (!zombies || !scene || !station) return;
    // The point is optional; without it both place and facing come from the station itself.
    const Ref<GDPointData> point = station->GetGDPointData(STATION_POINT_ID);
    const Vector3 place = point ? point->Position() : station->Position();
    const Direction facing = point ? point->GetDirection() : station->GetDirection();
    const Ref<ZombieWgoData> zombie = zombies->PutZombieFromStoreToGameSceneAsAssistant(
        player->GetPlayerData(), zombieItem, scene->Id(), place.x, place.y, place.z, facing);
    if (zombie) zombie->AttachToStationWgoData(station->UniqueId(), zombieItem, nullptr);
}

// Expects the caller to have checked the free slot. The zombie is detached first, then the zone is
// told, and only then does the zombie leave the scene for the store.
void StationInteractionHandler::TakeCaretaker(const Ref<ZombieWgoData>& zombie) {
    const Ref<WgoData> station = Data();
    zombie->UnAttachFromWgoData(false);
    if (const Ref<WorldZoneData> zone = station ? station->GetWorldZoneData() : nullptr) zone->NotifyWgoDataChanged();
    MainGame::GetZombieSystemData()->PutZombieFromGameSceneToStoreForPlayer(MainGame::GetPlayerData(), zombie);
}

}  // namespace hollowmere
