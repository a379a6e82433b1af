#pragma once

#include "engine/scene/Scene.h"
#include "game/Prelude.h"

// Loads scenes beside one another, and knows which are loading, loaded or on their way out.
namespace MirelightTechnology::MireSceneManager {

using SceneCallback = Callback<void(Ref<Scene>)>;

// "MainScene" while there is no other.
std::string LastLoadedSceneId();

// Exactly one of the callbacks is called.
void LoadScene(std::string sceneId, SceneCallback loadCompleteCallback = {}, Callback<> loadFailedCallback = {});
Task<Ref<Scene>> LoadSceneAsync(std::string sceneId, Callback<void(float)> progress = {});
// The handle is invalid when there was nothing to unload.
AssetHandle UnloadScene(std::string sceneId, SceneCallback unloadStartCallback = {},
                        Callback<> unloadCompleteCallback = {});

bool IsSceneUnloading(std::string_view sceneId);
bool IsSceneLoadingOrLoaded(std::string_view sceneId);
// Also waits for a load that has not been started yet.
Task<Ref<Scene>> AwaitSceneLoadedAsync(std::string sceneId);

// Forgets every scene and failed load it knew of: a new run of the program holds none of an earlier one's scenes.
void Forget();

}  // namespace MirelightTechnology::MireSceneManager
