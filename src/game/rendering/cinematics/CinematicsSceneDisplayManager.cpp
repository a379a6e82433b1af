/*
 * Runs one cinematic at a time through a chain of callbacks: fade to black, load the prefab, start
 * the scene, wait for its timeline to stop, fade again and restore the world. StartScene and
 * RestoreAfterCinematic are a pair: what the first takes away (player control, HUD, main camera,
 * bloom, weather and sound) the second gives back. A failed load leaves the chain before
 * StartScene and goes straight to the fade back and Complete. The address, the callback, the
 * handle and the scene are members because they must outlast each step.
 */
#include "game/rendering/cinematics/CinematicsSceneDisplayManager.h"

#include "engine/animation/TimelineDirector.h"
#include "engine/core/text/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/post/PostProcessing.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioMixerStateController.h"
#include "game/environment/WeatherSystem.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/rendering/cinematics/CinematicsScene.h"
#include "game/rendering/platform/PlatformFeatures.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UICinematicsSkipWidget.h"

namespace hollowmere {
namespace {

void SetPlayerControl(bool enabled) {
    if (const Ref<PlayerController> player = MainGame::GetPlayerController()) {
        player->SetControlTakenType(TakenControlType::ByCinematics, enabled);
    }
}

void SetHudShown(bool shown) {
    if (const Ref<HUD> hud = MireUI::Get<HUD>()) hud->SetDisableState(HudStateType::CinematicsScene, shown);
}

// The mixer layer and the weather's pause go together: both belong to the weather system.
void SetWorldMuffledForCinematic(bool muffled) {
    // Each push needs its pop, so calls must alternate between true and false, as StartScene and
    // RestoreAfterCinematic make them do.
    const Ref<WeatherSystem> weather = WeatherSystem::Instance();
    if (!weather) return;
    const Ref<AudioMixerStateController> mixer = weather->GetAudioMixerStateController();
    if (mixer) {
        if (muffled) {
            mixer->Push(AudioMixerSnapshotLayer::Cinematics);
        } else {
            mixer->Pop(AudioMixerSnapshotLayer::Cinematics);
        }
    }
    weather->SetPauseState(WeatherSystemPauseFlag::Cinematics, muffled);
}

// Follows the links from the camera system to the profile anew on each call, since the main
// camera's profile can be swapped. A missing link gives null, which SetBloomActive takes as
// nothing to do.
Ref<Bloom> WorldBloom() {
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    const Ref<MainCamera> world = cameras ? cameras->GetMainCamera() : nullptr;
    const Ref<PostProcessVolume> volume = world ? world->GetPostProcessVolume() : nullptr;
    const Ref<PostProcessProfile> profile = volume ? volume->Profile() : nullptr;
    return profile ? profile->Find<Bloom>() : nullptr;
}

}  // namespace

REFLECT(CinematicsSceneDisplayManager, Behaviour) { FIELD(fadeDuration); }

std::string CinematicsSceneDisplayManager::AddressOf(std::string_view id) {
    const List<std::string> parts = Strings::Split(id, '_');
    // Every cinematic lives in the folder named by the second part of its id.
    const std::string folder = parts.Count() > 1 ? parts[1] : std::string();
    // Only the folder comes from the split; the file keeps the whole id, so x_y_z gives
    // Assets/_Scenes/Cinematics/y/x_y_z.prefab.
    return std::string(CINEMATICS_SCENE_PREFAB_PATH) + "/" + folder + "/" + std::string(id) + ".prefab";
}

// Only one request is held, so the next scene should wait for the callback of the one before. An
// empty id returns before the callback is stored, and it is then not called.
void CinematicsSceneDisplayManager::DisplayCinematicsScene(std::string id, Callback<> completed) {
    if (id.empty()) {
        Log::Error("Failed to display cinematics scene: id is null or empty");
        return;
    }
    // Both members must be set before the fade starts, because LoadWhenBlack and the later steps
    // read them.
    address = AddressOf(id);
    onCompleted = std::move(completed);
    MireUI::Get<UIFade>()->FadeIn(fadeDuration, {this, &CinematicsSceneDisplayManager::LoadWhenBlack},
                                  FadeFlag::Common);
}

void CinematicsSceneDisplayManager::LoadWhenBlack() {
    // The handle is kept for as long as the scene is shown; RestoreAfterCinematic releases it.
    templateHandle = InstantiateAsync(address, GetTransform());
    templateHandle.OnCompleted({this, &CinematicsSceneDisplayManager::OnLoaded});
}

void CinematicsSceneDisplayManager::OnLoaded(AssetHandle handle) {
    if (!handle.Succeeded()) {
        FailAndFadeBack("Failed to load prefab: " + address);
        return;
    }
    const Ref<SceneObject> loaded = handle.Result<SceneObject>();
    const Ref<CinematicsScene> scene = loaded ? loaded->GetComponent<CinematicsScene>() : nullptr;
    if (!scene) {
        FailAndFadeBack("Failed to get CinematicsScene component from prefab: " + address);
        return;
    }
    StartScene(scene);
}

// Used only before StartScene has touched the player, the HUD or the camera, so it skips
// RestoreAfterCinematic. Complete still runs, so a caller waiting for the scene goes on after a
// failed load.
void CinematicsSceneDisplayManager::FailAndFadeBack(std::string message) {
    Log::Error(message);
    MireUI::Get<UIFade>()->FadeOut(fadeDuration, {this, &CinematicsSceneDisplayManager::Complete}, FadeFlag::Common);
}

// Runs while the screen is still black, so the change of camera and HUD isn't seen; the fade out
// comes last for that reason.
void CinematicsSceneDisplayManager::StartScene(const Ref<CinematicsScene>& scene) {
    cinematicsScene = scene;
    scene->GetTransform()->SetLocalPosition({});
    SetPlayerControl(false);
    SetHudShown(false);
    if (const Ref<CameraSystem> cameras = CameraSystem::Instance()) {
        cameras->SetActiveCamera(CameraType::Cinematics);
        // Only the cinematics camera may follow the scene: the main one must keep the player when it is missing.
        const Ref<CameraController> camera = cameras->GetCameraController(CameraType::Cinematics);
        if (camera) camera->SetTargetInstant(scene->CameraTarget());
    }
    SetWorldMuffledForCinematic(true);
    SetBloomActive(false);
    scene->Play();
    // Subscribed after Play, which itself stops the director before starting it; subscribed
    // earlier, that stop could end the scene at once.
    if (const Ref<TimelineDirector> director = scene->Director()) {
        director->OnStopped.Add(this, &CinematicsSceneDisplayManager::OnDirectorStopped);
    }
    ShowSkipWidget();
    MireUI::Get<UIFade>()->FadeOut(fadeDuration, {}, FadeFlag::Common);
}

bool CinematicsSceneDisplayManager::CanSkipNow() const {
    // False while the prefab is loading, as there is no scene yet, and false again once the
    // director has stopped, so a second Cancel during the closing fade does nothing.
    return cinematicsScene && cinematicsScene->Director() && cinematicsScene->Director()->IsPlaying();
}

bool CinematicsSceneDisplayManager::Cancel() {
    if (!CanSkipNow()) return false;
    // Stopping the director leads to OnDirectorStopped, the same way out as a natural end, so
    // nothing is restored here.
    cinematicsScene->Director()->Stop();
    return true;
}

void CinematicsSceneDisplayManager::OnDirectorStopped(Ref<TimelineDirector> director) {
    // Unsubscribing first makes the closing fade start once for each scene.
    director->OnStopped.Remove(this, &CinematicsSceneDisplayManager::OnDirectorStopped);
    HideSkipWidget();
    // The first callback restores the world under the black screen, and the second reports
    // completion after the fade.
    MireUI::Get<UIFade>()->Fade(fadeDuration, {this, &CinematicsSceneDisplayManager::RestoreAfterCinematic},
                                {this, &CinematicsSceneDisplayManager::Complete});
}

void CinematicsSceneDisplayManager::RestoreAfterCinematic() {
    SetPlayerControl(true);
    SetHudShown(true);
    if (const Ref<CameraSystem> cameras = CameraSystem::Instance()) {
        const Ref<CameraController> camera = cameras->GetCameraController(CameraType::Cinematics);
        // The camera lets go of its target before the scene that holds it is hidden and released
        // below.
        if (camera) camera->SetTargetInstant(nullptr);
        cameras->SetActiveCamera(CameraType::Main);
    }
    // If bloom was off before the scene, this passes false, which records the same false again and
    // leaves it off.
    SetBloomActive(bloomWasActive);
    if (cinematicsScene) cinematicsScene->GetSceneObject()->SetActive(false);
    // Clearing the scene makes CanSkipNow false and ShownScene null before the handle is let go.
    cinematicsScene = nullptr;
    if (templateHandle.IsValid()) templateHandle.Release();
    templateHandle = {};
    SetWorldMuffledForCinematic(false);
}

void CinematicsSceneDisplayManager::Complete() {
    // The member is emptied before the call, so a callback that displays another scene can store
    // its own without losing it.
    const Callback<> completed = std::exchange(onCompleted, {});
    if (completed) completed();
}

void CinematicsSceneDisplayManager::SetBloomActive(bool on) {
    if (!PlatformFeatures::IsPostProcessingEnabled()) return;
    const Ref<Bloom> bloom = WorldBloom();
    if (!bloom) return;
    // The earlier state is saved only when switching off, so that switching on can't overwrite it.
    // A bloom that was on is saved as true, turned off for the scene and turned on again by
    // RestoreAfterCinematic.
    if (!on) bloomWasActive = bloom->enabled;
    bloom->enabled = on;
}

void CinematicsSceneDisplayManager::ShowSkipWidget() {
    if (const Ref<UICinematicsSkipWidget> skip = MireUI::Get<UICinematicsSkipWidget>()) {
        skip->Draw(New<UICinematicsSkipWidgetData>());
    }
}

void CinematicsSceneDisplayManager::HideSkipWidget() {
    if (const Ref<UICinematicsSkipWidget> skip = MireUI::Get<UICinematicsSkipWidget>()) skip->Hide();
}

}  // namespace hollowmere
