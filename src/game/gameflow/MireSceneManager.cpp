/*
 * Keeps one list of records for scenes that are loading, loaded or unloading. BeginLoad starts a
 * load and adds its record; LoadScene then reports by callback and LoadSceneAsync by
 * frame-by-frame progress, and both finish in EndLoad. A failed record is removed and counted,
 * which lets AwaitSceneLoadedAsync tell a failure from a load not yet begun.
 */
#include "game/gameflow/MireSceneManager.h"

#include "engine/tasks/Waits.h"

namespace MirelightTechnology::MireSceneManager {
namespace {

enum class SceneStatus { Loading = 1, LoadingFailed, Unloading, Loaded };

struct MireSceneInfo : Object {
    std::string sceneId;
    SceneStatus status = SceneStatus::Loading;
    Ref<Scene> sceneInstance;
    AssetHandle sceneHandle;
};

List<Ref<MireSceneInfo>> scenes;  // in the order of loading
// The record of a failed load leaves the list at once, so this is how those who wait for it learn of the failure.
OrderedMap<std::string, int> failureCounts;

Ref<MireSceneInfo> Find(std::string_view sceneId) {
    return scenes.Find([&](const Ref<MireSceneInfo>& info) { return info->sceneId == sceneId; });
}

Ref<MireSceneInfo> BeginLoad(const std::string& sceneId) {
    const Ref<MireSceneInfo> info = New<MireSceneInfo>();
    info->sceneId = sceneId;
    info->sceneHandle = Scenes::LoadAsync(sceneId);
    scenes.Add(info);
    return info;
}

// False when the load failed; `loadKind` names the operation in the log.
bool EndLoad(const Ref<MireSceneInfo>& info, std::string_view loadKind) {
    if (info->sceneHandle.Succeeded()) {
        info->sceneInstance = info->sceneHandle.Result<Scene>();
        // If UnloadScene marked the record while it was still loading, that status stays and is
        // not overwritten with Loaded.
        if (info->status == SceneStatus::Loading) info->status = SceneStatus::Loaded;
        return true;
    }
    Log::Error("MireSceneManager: error during scene [{0}] {1}, unsuccessful.", info->sceneId, loadKind);
    info->status = SceneStatus::LoadingFailed;
    info->sceneHandle.Release();
    scenes.Remove(info);
    ++failureCounts.GetOrAdd(info->sceneId);
    return false;
}

Task<> OnSceneLoaded(Ref<MireSceneInfo> info, SceneCallback onLoadedCallback, Callback<> onFailedCallback) {
    co_await info->sceneHandle.WhenDone();
    if (EndLoad(info, "loading callback")) {
        onLoadedCallback(info->sceneInstance);
    } else {
        onFailedCallback();
    }
}

Task<> OnSceneUnloaded(Ref<MireSceneInfo> info, AssetHandle unload, Callback<> unloadCompleteCallback) {
    co_await unload.WhenDone();
    Log::Message("{0} Status: {1}", "OnSceneUnloaded", unload.Status());
    if (unload.Succeeded()) {
        scenes.Remove(info);
    } else {
        // After a failed unload the record stays and counts as loaded again. The callback below is
        // called in both cases.
        info->status = SceneStatus::Loaded;
    }
    unloadCompleteCallback();
}

}  // namespace

// Goes by the order in which loads began, so the last record may still be loading or already be
// unloading.
std::string LastLoadedSceneId() { return scenes.IsEmpty() ? "MainScene" : scenes.Last()->sceneId; }

void LoadScene(std::string sceneId, SceneCallback loadCompleteCallback, Callback<> loadFailedCallback) {
    OnSceneLoaded(BeginLoad(sceneId), std::move(loadCompleteCallback), std::move(loadFailedCallback));
}

Task<Ref<Scene>> LoadSceneAsync(std::string sceneId, Callback<void(float)> progress) {
    const Ref<MireSceneInfo> info = BeginLoad(sceneId);
    // Progress is reported once a frame while the load runs. A handle that is done at once never
    // calls it.
    while (!info->sceneHandle.IsDone()) {
        co_await NextFrame();
        progress(info->sceneHandle.PercentComplete());
    }
    if (!EndLoad(info, "async loading")) throw Exception("Failed to load scene [" + sceneId + "]");
    co_return info->sceneInstance;
}

AssetHandle UnloadScene(std::string sceneId, SceneCallback unloadStartCallback, Callback<> unloadCompleteCallback) {
    const Ref<MireSceneInfo> info = Find(sceneId);
    if (!info) return {};
    if (!info->sceneHandle.IsValid()) {
        Log::Error("MireSceneManager: scene [{0}] has no valid load handle, cannot unload.", sceneId);
        return {};
    }
    const AssetHandle unload = Scenes::UnloadAsync(info->sceneHandle);
    // Called before the status changes, and with an empty scene if the load has not finished yet.
    unloadStartCallback(info->sceneInstance);
    info->status = SceneStatus::Unloading;
    OnSceneUnloaded(info, unload, std::move(unloadCompleteCallback));
    return unload;
}

bool IsSceneUnloading(std::string_view sceneId) {
    const Ref<MireSceneInfo> info = Find(sceneId);
    return info && info->status == SceneStatus::Unloading;
}

bool IsSceneLoadingOrLoaded(std::string_view sceneId) { return static_cast<bool>(Find(sceneId)); }

Task<Ref<Scene>> AwaitSceneLoadedAsync(std::string sceneId) {
    // Earlier failures must not end this wait. With one failure on record, the loop runs on while
    // the count is 1 and throws when a new failure makes it 2.
    const int earlierFailures = failureCounts.GetOrDefault(sceneId);
    while (failureCounts.GetOrDefault(sceneId) == earlierFailures) {
        const Ref<MireSceneInfo> info = Find(sceneId);
        if (info && info->status == SceneStatus::Loaded) co_return info->sceneInstance;
        co_await NextFrame();
    }
    throw Exception("Scene [" + sceneId + "] failed to load");
}

void Forget() {
    scenes.Clear();
    failureCounts.Clear();
}

}  // namespace MirelightTechnology::MireSceneManager
