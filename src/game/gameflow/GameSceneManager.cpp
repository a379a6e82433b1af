/*
 * Loads game scenes through MireSceneManager and keeps two lists of them: ids, entered when a load
 * is requested, and GameScene components, entered once the scene has arrived. A request first
 * waits out an unload of the same scene, then starts a load or joins the one already there, and
 * completes when the GameScene has finished starting. If that start fails, the request that began
 * the load unloads the scene again. Unloading removes the id at once and the component when
 * MireSceneManager reports that the unload has begun.
 */
#include "game/gameflow/GameSceneManager.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/MireSceneManager.h"

namespace hollowmere {
namespace {

constexpr float SCENE_START_TIMEOUT_SECONDS = 30;

// Only root objects are searched, so the GameScene component has to sit on a root to be found.
Ref<GameScene> FindGameSceneIn(const Ref<Scene>& scene) {
    if (!scene) return {};
    for (const Ref<SceneObject>& root : scene->RootObjects()) {
        if (Ref<GameScene> gameScene = root->GetComponent<GameScene>()) return gameScene;
    }
    return {};
}

// The condition keeps its own copy of the id because it is still checked after this function has
// returned.
Wait UntilUnloaded(std::string sceneId) {
    return While([sceneId] { return MireSceneManager::IsSceneUnloading(sceneId); }, GameShutdown::Token());
}

void WarnAlreadyLoaded(std::string_view sceneId) {
    Log::Warning("[GameSceneManager]: trying to load already loading or loaded GameScene [{0}]", sceneId);
}

}  // namespace

REFLECT(GameSceneManager, Behaviour) {}

void GameSceneManager::OnCreate() {
    MireSingleton::OnCreate();
    loadedGameSceneIds.Clear();
    loadedGameScenes.Clear();
}

// A request for the main scene is dropped without calling the callback.
void GameSceneManager::LoadScene(std::string sceneId, Callback<> onSceneLoaded) {
    if (sceneId != MainGame::MAIN_SCENE) LoadWhenUnloaded(std::move(sceneId), std::move(onSceneLoaded));
}

Task<> GameSceneManager::LoadWhenUnloaded(std::string sceneId, Callback<> onSceneLoaded) {
    co_await UntilUnloaded(sceneId);
    if (MireSceneManager::IsSceneLoadingOrLoaded(sceneId)) {
        WarnAlreadyLoaded(sceneId);
        // This request starts no second load. It waits for the one already there and then calls
        // its own callback.
        InvokeWhenGameSceneReady(sceneId, onSceneLoaded);
        co_return;
    }
    const auto onLoaded = [this, sceneId, onSceneLoaded](Ref<Scene> scene) {
        HandleGameSceneLoadCompleted(sceneId, scene, onSceneLoaded);
    };
    const auto onFailed = [this, sceneId] { loadedGameSceneIds.Remove(sceneId); };
    MireSceneManager::LoadScene(sceneId, {this, onLoaded}, {this, onFailed});
    loadedGameSceneIds.Add(sceneId);
    Log::Message("LoadScene: [{0}]", sceneId);
}

Task<> GameSceneManager::HandleGameSceneLoadCompleted(std::string sceneId, Ref<Scene> scene, Callback<> onSceneLoaded) {
    co_await RegisterOrUnload(sceneId, scene);
    onSceneLoaded();
}

Task<> GameSceneManager::InvokeWhenGameSceneReady(std::string sceneId, Callback<> onSceneLoaded) {
    const Ref<Scene> scene = co_await MireSceneManager::AwaitSceneLoadedAsync(sceneId);
    // The request that began the load may have listed the id already, hence AddUnique.
    loadedGameSceneIds.AddUnique(sceneId);
    co_await RegisterGameSceneWhenReady(sceneId, scene);
    onSceneLoaded();
}

// Unlike LoadScene, this passes a failure on to the awaiting caller. A request that joins an
// existing load does not use progress.
Task<> GameSceneManager::LoadSceneAsync(std::string sceneId, Callback<void(float)> progress) {
    if (sceneId == MainGame::MAIN_SCENE) co_return;

    co_await UntilUnloaded(sceneId);
    if (MireSceneManager::IsSceneLoadingOrLoaded(sceneId)) {
        WarnAlreadyLoaded(sceneId);
        const Ref<Scene> scene = co_await MireSceneManager::AwaitSceneLoadedAsync(sceneId);
        co_await RegisterGameSceneWhenReady(sceneId, scene);
    } else {
        co_await LoadNewScene(sceneId, progress);
    }
}

Task<> GameSceneManager::LoadNewScene(std::string sceneId, Callback<void(float)> progress) {
    loadedGameSceneIds.Add(sceneId);
    Log::Message("LoadSceneAsync: [{0}]", sceneId);
    // Covers the await below: a load that throws must not leave its id in the list. It is
    // dismissed afterwards because UnloadScene removes the id itself.
    ScopeGuard forgetFailedLoad([&] { loadedGameSceneIds.Remove(sceneId); });
    const Ref<Scene> scene = co_await MireSceneManager::LoadSceneAsync(sceneId, progress);
    forgetFailedLoad.Dismiss();

    if (GameShutdown::IsRequested()) {
        UnloadScene(sceneId);
        throw OperationCanceledException(
            Format("[GameSceneManager] GameScene [{0}] load was cancelled by shutdown", sceneId));
    }
    if (!scene) {
        UnloadScene(sceneId);
        throw Exception(Format("[GameSceneManager] GameScene [{0}] loaded with an invalid SceneInstance", sceneId));
    }
    co_await RegisterOrUnload(sceneId, scene);
}

// A scene that did not start must not count as loaded.
Task<> GameSceneManager::RegisterOrUnload(std::string sceneId, Ref<Scene> scene) {
    try {
        co_await RegisterGameSceneWhenReady(sceneId, scene);
    } catch (...) {
        // A scene whose unload began during the wait, for instance through UnloadAllScenes, is not
        // unloaded a second time.
        if (scene && !MireSceneManager::IsSceneUnloading(sceneId)) UnloadScene(sceneId);
        throw;
    }
}

Task<Ref<GameScene>> GameSceneManager::RegisterGameSceneWhenReady(std::string sceneId, Ref<Scene> scene) {
    GameShutdown::ThrowIfRequested();
    if (!scene) throw Exception(Format("[GameSceneManager] Invalid SceneInstance for scene [{0}]", sceneId));

    Ref<GameScene> gameScene = FindLoadedGameScene(sceneId);
    if (!gameScene) gameScene = FindGameSceneIn(scene);
    // The ids must match because FindLoadedGameScene looks a scene up by its component's id.
    if (!gameScene || gameScene->id != sceneId) {
        throw Exception(Format("[GameSceneManager] Matching GameScene component not found for scene [{0}]", sceneId));
    }
    // Listed before the wait for its start, so LoadedGameScenes can hold a scene that is still
    // starting.
    loadedGameScenes.AddUnique(gameScene);

    co_await gameScene->WaitForStartCompleted(SCENE_START_TIMEOUT_SECONDS);
    GameShutdown::ThrowIfRequested();
    co_return gameScene;
}

Ref<GameScene> GameSceneManager::FindLoadedGameScene(std::string_view sceneId) const {
    return loadedGameScenes.Find([&](const Ref<GameScene>& scene) { return scene && scene->id == sceneId; });
}

// Taking the id by value matters: UnloadAllScenes passes an element of loadedGameSceneIds, which
// the last line here removes.
void GameSceneManager::UnloadScene(std::string sceneId, Callback<> onSceneUnloaded) {
    if (sceneId == MainGame::MAIN_SCENE) return;
    Log::Message("UnloadScene: [{0}]", sceneId);
    MireSceneManager::UnloadScene(sceneId, {this, &GameSceneManager::HandleGameSceneUnloadStarted}, onSceneUnloaded);
    loadedGameSceneIds.Remove(sceneId);
}

void GameSceneManager::HandleGameSceneUnloadStarted(Ref<Scene> scene) {
    loadedGameScenes.Remove(FindGameSceneIn(scene));
}

// Goes from the last id in the list back to the first. The loop ends because UnloadScene shortens
// the list on each pass; the main scene, for which it returns early, is refused by both load
// methods and so is not listed.
void GameSceneManager::UnloadAllScenes() {
    while (!loadedGameSceneIds.IsEmpty()) UnloadScene(loadedGameSceneIds.Last());
}

bool GameSceneManager::DisabledUnloadOnTeleport(std::string_view sceneId) {
    const Ref<GameSceneManager> manager = Registered();
    if (!manager) return false;
    const Ref<GameScene> scene = manager->FindLoadedGameScene(sceneId);
    return scene && scene->DisableUnloadOnTeleport();
}

}  // namespace hollowmere
