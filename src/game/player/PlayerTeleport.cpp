/*
 * Runs a teleport as a chain of tasks, from the fade to black to the return of control. `Teleport`
 * checks the target, takes control away and starts `RunTeleport` without waiting; `MoveThePlayer`
 * then goes straight to `Arrive` or first swaps scenes. A shared `TeleportRun` notes which global
 * states were changed, so that `RecoverFromFailedTeleport` can put back just those. A separate
 * routine moves the player out of colliders near a dock point.
 */
#include "engine/physics/Physics.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "game/audio/MireAudio.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/LoadingWindowData.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/TeleportDataBase.h"
#include "game/player/BannerView.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerView.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/streaming/pools/WgoPartLoadManager.h"
#include "game/streaming/pools/WsoLoadManagers.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/world/data/GameSceneData.h"

namespace hollowmere {
namespace {

constexpr int OBSTACLE_MASK = 257;  // layers 0 and 8
constexpr int FREE_PLACE_TRIES = 16;

using EventType = GlobalEventsSystem::Event::Type;

// What one teleport has done so far, so that a failure can undo just that.
class TeleportRun : public Object {
public:
    void Construct(Ref<TeleportDataBase> destination) { target = std::move(destination); }

    Ref<TeleportDataBase> target;
    bool pushedAudioLayer = false;
    bool showsOverlay = false;
};

// Turns a call back into something to wait for.
Callback<> Signal(const CompletionSource<>& done) {
    // Captures `done` by value, so the source outlives the function that made it. `TrySetResult`
    // lets a second call pass without effect.
    return {Unowned, [done] { done.TrySetResult(); }};
}

void SetBannerClothFading(bool isEnabled) {
    const Ref<BannerView> banner = MainGame::GetPlayerController()->View()->Banner();
    if (banner) banner->SetEnabledClothFading(isEnabled);
}

// Sets the flag in the run together with the global state, so that a failure afterwards knows it
// has to be undone.
void PushNotDirectlyInGame(const Ref<TeleportRun>& run) {
    PlayerController::SetNotDirectlyInGame(true);
    run->pushedAudioLayer = true;
}

Task<> FadeScreen(bool toBlack) {
    const CompletionSource<> done;
    const Ref<UIFade> fade = MireUI::Get<UIFade>();
    if (toBlack) {
        fade->FadeIn(Signal(done), FadeFlag::Common);
    } else {
        fade->FadeOut(Signal(done), FadeFlag::Common);
    }
    co_await done.GetTask();
}

// Awaited while the screen is still covered in a fading teleport, so the player does not watch the
// objects appear.
Task<> WaitForDestinationViews() {
    co_await WsoConstructorPartsLoadManager::Instance()->WaitForAllRequestsAsync();
    co_await WsoOptimizedStagesLoadManager::Instance()->WaitForAllRequestsAsync();
    co_await WgoPartLoadManager::Instance()->WaitForAllRequestsAsync();
}

void FinishTeleport(const Ref<TeleportRun>& run, bool keepGameFade) {
    SetBannerClothFading(true);
    MainGame::GetPlayerController()->SetControlTakenType(TakenControlType::ByTeleport, true);
    GlobalEventsSystem::FireTrigger(EventType::PlayerTeleportAfterFadeOut, run->target->GetDestinationId());
    // On a change of scene this is left to `HideLoadingOverlay`, because the overlay is still up
    // at this point.
    if (!keepGameFade) PlayerController::SetNotDirectlyInGame(false);
}

// Takes the run by value, so the coroutine keeps it alive across its waits. `PlayerTeleport` fires
// as soon as the player is moved, `PlayerTeleportAfterFadeOut` once the views are there and the
// screen is clear.
Task<> Arrive(Ref<TeleportRun> run, bool dontFade, bool keepGameFade) {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    player->SetPosition(run->target->GetPosition(), true, true);
    PlayerController::OnPlayerTeleported();
    EnvironmentEngine::Instance()->SetTimeOfDayPreset(run->target->environmentPreset);
    GlobalEventsSystem::FireTrigger(EventType::PlayerTeleport, run->target->GetDestinationId());
    co_await WaitForDestinationViews();
    if (run->target->onDestinationReady) Guarded(run->target->onDestinationReady);
    if (!dontFade) co_await FadeScreen(false);
    FinishTeleport(run, keepGameFade);
}

Task<> UnloadCurrentScene(std::string sceneId) {
    // Such a scene stays loaded, and `FindLoadedScene` can find it again on the way back.
    if (GameSceneManager::DisabledUnloadOnTeleport(sceneId)) co_return;
    const CompletionSource<> unloaded;
    GameSceneManager::Instance()->UnloadScene(sceneId, Signal(unloaded));
    co_await unloaded.GetTask();
}

Task<> ShowLoadingOverlay(Ref<TeleportRun> run, std::string sceneId) {
    const CompletionSource<> shown;
    MireUI::Get<UILoadingOverlay>()->Draw(New<LoadingWindowData>(sceneId, Signal(shown), true));
    // Set before waiting, so that a failure during the wait still hides the overlay.
    run->showsOverlay = true;
    co_await shown.GetTask();
}

// Skips empty entries and gives an empty reference when no loaded scene has the id.
Ref<GameScene> FindLoadedScene(std::string_view sceneId) {
    for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes()) {
        if (scene && scene->Id() == sceneId) return scene;
    }
    return {};
}

// The overlay puts the audio layer back when it hides.
void HideLoadingOverlay(const Ref<TeleportRun>& run) {
    MireUI::Get<UILoadingOverlay>()->Hide();
    run->showsOverlay = false;
    // Cleared so that a later failure, such as one in `onGameSceneLoaded`, does not put the layer
    // back a second time.
    run->pushedAudioLayer = false;
}

Task<> TeleportToOtherScene(Ref<TeleportRun> run, std::string destinationId) {
    const Ref<PlayerData> record = MainGame::GetPlayerData();
    // Must come before `currentGameSceneId` is overwritten, since that still names the scene being
    // left.
    co_await UnloadCurrentScene(record->currentGameSceneId);
    co_await MainGame::HiddenOptimization();
    co_await ShowLoadingOverlay(run, destinationId);
    // The yard stays loaded below the cellar and the scenes beside it: only a scene that is not there yet is loaded.
    if (!FindLoadedScene(destinationId)) co_await GameSceneManager::Instance()->LoadSceneAsync(destinationId);

    const Ref<GameScene> scene = FindLoadedScene(destinationId);
    // A load that brought no scene ends here in an exception, which `RunTeleport` catches; the
    // recorded scene id is changed just after this check has passed.
    if (!MainGame::GetPlayerController()->TrySetCurrentGameScene(scene, destinationId))
        throw Exception(Format("the scene [{}] is not loaded", destinationId));
    record->currentGameSceneId = destinationId;
    if (scene->IsInitialized()) scene->RestoreStaticObjectsAfterTeleport();
    // The black fade lifts while the overlay still covers the screen, and the overlay goes last.
    // The target's wish not to fade applies to moves within one scene.
    co_await Arrive(run, false, true);
    HideLoadingOverlay(run);
    if (run->target->onGameSceneLoaded) run->target->onGameSceneLoaded();
}

Task<> MoveThePlayer(Ref<TeleportRun> run, bool dontFade) {
    const Ref<GameSceneData> destination = run->target->GetDestinationSceneData();
    // A target without scene data counts as lying in the current scene.
    const bool toOtherScene = destination && destination->id != MainGame::GetPlayerData()->currentGameSceneId;
    if (toOtherScene) {
        co_await TeleportToOtherScene(run, destination->id);
    } else {
        co_await Arrive(run, dontFade, false);
    }
}

// A teleport that breaks off must not leave the player without control behind a black screen.
Task<> RecoverFromFailedTeleport(Ref<TeleportRun> run, std::string error) {
    Log::Error(Format("Teleport to [{}] failed: {}", run->target->GetDestinationId(), error));
    // Each flag is checked because the failure may have come before that step, or after it was
    // already undone.
    if (run->showsOverlay) MireUI::Get<UILoadingOverlay>()->Hide();
    if (run->pushedAudioLayer) PlayerController::SetNotDirectlyInGame(false);
    SetBannerClothFading(true);
    MainGame::GetPlayerController()->SetControlTakenType(TakenControlType::ByTeleport, true);
    // Fades back just when the black screen is up, as a teleport without a fade may never have
    // raised it.
    if (MireUI::Get<UIFade>()->IsFadeShowing()) co_await FadeScreen(false);
}

Task<> RunTeleport(Ref<TeleportDataBase> target) {
    const Ref<TeleportRun> run = New<TeleportRun>(target);
    // Carries the message out of the handler, because C++ allows no `co_await` inside a catch
    // block and the recovery has to wait for a fade.
    std::string error;
    try {
        if (target->donNotFade) {
            PushNotDirectlyInGame(run);
            co_await MoveThePlayer(run, true);
        } else {
            co_await FadeScreen(true);
            PushNotDirectlyInGame(run);
            co_await Seconds(target->delayInFade);
            co_await MoveThePlayer(run, false);
        }
        co_return;
    } catch (const OperationCanceledException&) {
        // A cancelled teleport is passed on without the recovery below.
        throw;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    co_await RecoverFromFailedTeleport(run, error);
}

Routine NudgeOutOfColliders(Ref<PlayerController> player, float searchRadius, float randomization, float radius) {
    // Lets a physics step pass first, so the overlap test sees the colliders after the latest
    // move.
    co_await NextPhysicsStep();
    const Vector3 start = player->GetPlayerData()->Position();
    if (!PlayerController::IsOverlappingSomething(start, Vector3::ZERO, radius)) co_return;
    for (int attempt = 0; attempt < FREE_PLACE_TRIES; attempt++) {
        // With a search radius of 2 and a randomization of 0.5, x and z each shift by up to 1
        // either way, and the height stays. Tries start from `start` and do not add up; if all 16
        // are blocked, the player stays put.
        const Vector3 offset{Random::Range(-searchRadius, searchRadius) * randomization, 0,
                             Random::Range(-searchRadius, searchRadius) * randomization};
        if (PlayerController::IsOverlappingSomething(start + offset, Vector3::ZERO, radius)) continue;
        player->SetPosition(start + offset, true, false);
        co_return;
    }
}

}  // namespace

// Fades to black, moves the player, loads the destination scene when it is another one, waits for the views there and
// gives the control back behind a fade.
bool PlayerController::Teleport(Ref<TeleportDataBase> target) {
    // True means that the teleport has begun, not that it has arrived. The check comes before the
    // sound and the loss of control, so a refused target leaves the player untouched.
    std::string error;
    if (!target->CanTeleport(error)) {
        Log::Error(error);
        return false;
    }
    if (!target->soundOnTeleport.empty()) MireAudio::Play(target->soundOnTeleport);
    // Writes the default into the target itself, where `Arrive` reads it later.
    if (target->environmentPreset.empty()) target->environmentPreset = "outdoor";
    SetBannerClothFading(false);
    // Given back with the same `ByTeleport` type by `FinishTeleport`, or by the recovery after a
    // failure.
    MainGame::GetPlayerController()->SetControlTakenType(TakenControlType::ByTeleport, false);
    RunTeleport(target);
    return true;
}

// Station handlers call this when the player stands on a station's dock point.
void PlayerController::TryTeleportPlayerToAnyFreePlace() {
    StartRoutine(NudgeOutOfColliders(this, randPosRadiusForOverlapSearch, positionRandomizationForOverlapSearch,
                                     overlapRadiusForSearch));
}

bool PlayerController::IsOverlappingSomething(Vector3 position, Vector3 direction, float radius) {
    // The sphere sits half of `direction` away from `position`: a direction of (1, 0, 0) moves it
    // 0.5 along x, and a zero direction leaves it centred.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(position + direction * 0.5f, radius, {OBSTACLE_MASK})) {
        // Triggers do not block the way, so standing in one is not an overlap.
        if (collider && !collider->IsTrigger()) return true;
    }
    return false;
}

}  // namespace hollowmere
