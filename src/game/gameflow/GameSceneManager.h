#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"

namespace hollowmere {

class GameScene;

// Loads and unloads game scenes beside the main scene. A scene counts as loaded once all its views are spawned.
class GameSceneManager : public MireSingleton<GameSceneManager> {
public:
    const List<Ref<GameScene>>& LoadedGameScenes() const { return loadedGameScenes; }
    const List<std::string>& LoadedGameSceneIds() const { return loadedGameSceneIds; }

    // A failure is logged, and then the callback is not called.
    void LoadScene(std::string sceneId, Callback<> onSceneLoaded = {});
    Task<> LoadSceneAsync(std::string sceneId, Callback<void(float)> progress = {});
    void UnloadScene(std::string sceneId, Callback<> onSceneUnloaded = {});
    void UnloadAllScenes();

    static bool DisabledUnloadOnTeleport(std::string_view sceneId);

private:
    void OnCreate() override;

    Task<> LoadWhenUnloaded(std::string sceneId, Callback<> onSceneLoaded);
    Task<> HandleGameSceneLoadCompleted(std::string sceneId, Ref<Scene> scene, Callback<> onSceneLoaded);
    Task<> InvokeWhenGameSceneReady(std::string sceneId, Callback<> onSceneLoaded);
    Task<> LoadNewScene(std::string sceneId, Callback<void(float)> progress);
    Task<> RegisterOrUnload(std::string sceneId, Ref<Scene> scene);
    Task<Ref<GameScene>> RegisterGameSceneWhenReady(std::string sceneId, Ref<Scene> scene);
    Ref<GameScene> FindLoadedGameScene(std::string_view sceneId) const;
    void HandleGameSceneUnloadStarted(Ref<Scene> scene);

    List<std::string> loadedGameSceneIds;  // in the order of loading
    List<Ref<GameScene>> loadedGameScenes;
};

}  // namespace hollowmere
