/*
 * Drives objects that change form through crafts. SetRandomSpawnWgoStages picks one of several
 * configurations and stores its stages on the object in scope; Spawning later finds the stage that
 * belongs to the current craft, replaces the object with a random variation and queues the stage's
 * next craft. The stages therefore have to be set before Spawning can find one.
 */
#include "game/expressions/functions/SpawningFunctions.h"

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Assets.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/GameBalance.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/spawns/SpawnConfiguration.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

// Completed with a configuration id and the extension: the id oak gives the path of oak.asset in
// this folder.
constexpr std::string_view SPAWN_CONFIGURATIONS = "Assets/AddressableAssets/SpawnerConfigurations/";

// The list must have at least one entry, and it must outlive the result, which is a reference into
// it.
template <class T>
const T& PickAtRandom(const List<T>& choices) {
    return choices[Random::Range(0, choices.Count())];
}

// The object becomes one of the variations of the stage that its current craft leads to.
ExpressionValue Spawning(const Arguments&) {
    const Ref<WgoData> spawner = ScopeWgo();
    if (!spawner) return 0;
    const std::string craftId = spawner->GetCraftComponent()->CurrentCraftElement()->CraftId();
    const Ref<SpawnStage> stage = spawner->SpawnWGOComponent()->FindStageById(craftId);
    if (!stage) {
        Log::Error("Spawning null stage for id:[" + craftId + "]!!!");
        return false;
    }
    const SpawnVariation& variation = PickAtRandom(stage->variations);
    // The scope is pointed at the replacement, so the craft queued below, and whatever else the
    // expression does afterwards, applies to the new object and not to the one just replaced.
    ScopeWgo() = World()->ReplaceWgoData(spawner, variation.wgoPartId);
    // A stage without a craft is the end of the chain and counts as success. An id with no craft
    // definition gives false, although the object has already been replaced by then.
    if (stage->craftId.empty()) return true;
    if (!GameBalance::GetCraftDef(stage->craftId)) return false;
    QueueCraft(stage->craftId, ScopeWgo());
    return true;
}

ExpressionValue SetRandomSpawnWgoStages(const Arguments& args) {
    const Ref<WgoData> spawner = ScopeWgo();
    if (!spawner) return 0;
    List<std::string> configurationIds;
    for (int index = 0; index < args.Count(); ++index) configurationIds.Add(args.Text(index));
    const std::string id = PickAtRandom(configurationIds);
    const AssetHandle load = Assets::LoadAsync<SpawnConfiguration>(std::string(SPAWN_CONFIGURATIONS) + id + ".asset");
    // Blocks until the asset is loaded, because the stages are needed before the expression can go
    // on.
    const Ref<SpawnConfiguration> configuration = load.WaitForCompletion().Result<SpawnConfiguration>();
    if (!configuration) {
        Log::Error("Can not find SpawnConfiguration with id " + id);
        return false;
    }
    // The object gets a list of its own, built from the configuration while the load handle is
    // still held; the handle is released only afterwards.
    spawner->SpawnWGOComponent()->SetSpawnStages(New<SpawnStageList>(configuration->SpawnStages()));
    load.Release();
    return true;
}

}  // namespace

void RegisterSpawningFunctions(FunctionContext& functions) {
    functions.Register("Spawning", Spawning);
    functions.Register("SetRandomSpawnWgoStages", SetRandomSpawnWgoStages);
}

}  // namespace hollowmere
