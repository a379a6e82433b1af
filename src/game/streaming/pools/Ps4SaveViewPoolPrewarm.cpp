/*
 * Gathers the part keys of the loaded scenes into one set of counts, has WgoPartPool bring its
 * idle copies up to them, and logs how long that took. On any platform but the PS4 it ends at
 * once.
 */
#include "game/streaming/pools/Ps4SaveViewPoolPrewarm.h"

#include <chrono>

#include "game/foundation/platform/Platform.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/streaming/pools/WgoPartPool.h"
#include "game/world/data/GameSceneData.h"

namespace hollowmere {
namespace {

// One map is passed through the records of all scenes, so the pool gets a single request and not
// one for each scene.
OrderedMap<std::string, int> CountPartsOfLoadedScenes(const Ref<GameSceneManager>& sceneManager) {
    OrderedMap<std::string, int> counts;
    for (const Ref<GameScene>& scene : sceneManager->LoadedGameScenes()) {
        // A scene that is not initialized or has no data yet is left out, so its parts are not
        // prewarmed.
        if (!scene || !scene->IsInitialized() || !scene->GetGameSceneData()) continue;
        for (const Ref<WgoData>& record : scene->GetGameSceneData()->wgoDataList)
            WgoPartPool::CountAddressableKeysForWgoData(record, counts);
    }
    return counts;
}

}  // namespace

Task<> Ps4SaveViewPoolPrewarm::PrewarmLoadedScenesAsync() {
    const Ref<GameSceneManager> sceneManager = GameSceneManager::Registered();
    if (GamePlatformResolver::Current() != GamePlatform::PS4 || !sceneManager) co_return;
    // Started before the counting, so the logged time covers both steps. A steady clock is not
    // moved by changes to the system time.
    const auto started = std::chrono::steady_clock::now();
    const OrderedMap<std::string, int> counts = CountPartsOfLoadedScenes(sceneManager);
    co_await WgoPartPool::Instance()->EnsureIdleCountsAsync(counts);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    Log::Message("#time_test# [Ps4SaveViewPoolPrewarm] wgoKeys={0} {1}ms", counts.Count(), elapsed.count());
}

}  // namespace hollowmere
