/*
 * Finds the signboards whose building already has a tent standing in the world. One pass over the
 * scenes sorts objects into signboards and tents, then each signboard's scene configuration is
 * searched tier by tier for a spot that one of the tents occupies. The link between the two is
 * therefore position and world, not a stored reference. Nothing here changes the save.
 */
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/town/TownBuildingWgoComponent.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

// Queries over the town's building places and the tents that stand on them.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

constexpr std::string_view SIGNBOARD_TAG_PREFIX = "t_b_signboard_";
constexpr std::string_view TENT_TAG_PREFIX = "t_b_tent_";

// Stays squared to spare the root, so it must be compared with a squared limit. Height counts as
// well as the ground plane.
float DistanceSq(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

List<Ref<WgoData>> GetSignboardsWithSpawnedTent(const Ref<GameSave>& save) {
    List<Ref<WgoData>> signboards;
    List<Ref<WgoData>> tents;
    if (!save || !save->worldData) return {};
    for (const Ref<GameSceneData>& scene : save->worldData->gameSceneDataList) {
        if (!scene) continue;
        for (const Ref<WgoData>& wgo : scene->wgoDataList) {
            // The signboard test comes first, so an object that passed both tests would be listed
            // only as a signboard.
            if (IsSignboard(wgo))
                signboards.Add(wgo);
            else if (IsTent(wgo))
                tents.Add(wgo);
        }
    }
    // Without tents no signboard can match, so the configurations need not be searched.
    if (tents.IsEmpty()) return {};
    return signboards.FindAll(
        [&](const Ref<WgoData>& signboard) { return HasTentAtConfigurationCoordinates(signboard, tents); });
}

bool IsSignboard(const Ref<WgoData>& wgo) {
    if (!wgo) return false;
    if (HasCustomTagPrefix(wgo, SIGNBOARD_TAG_PREFIX)) return true;
    // The tag alone is enough. An untagged object is judged by its definition, and only while a
    // balance is loaded; otherwise it is no signboard.
    if (!GameBalance::Current()) return false;
    const Ref<WGODef> definition = wgo->Definition();
    return definition && definition->interactionType == WGODef::InteractionType::TownBuildingPlace;
}

bool IsTent(const Ref<WgoData>& wgo) { return HasCustomTagPrefix(wgo, TENT_TAG_PREFIX); }

bool HasCustomTagPrefix(const Ref<WgoData>& wgo, std::string_view prefix) {
    return wgo && !wgo->CustomTag().empty() && wgo->CustomTag().starts_with(prefix);
}

// Cuts the prefix off the tag, so "t_b_signboard_mill" gives "mill". Signboards known only by
// their definition have no such tag and are skipped, so the result can be shorter than the input
// and its indexes need not line up with it.
List<std::string> GetSignboardsPostfixes(const List<Ref<WgoData>>& signboards) {
    List<std::string> postfixes;
    for (const Ref<WgoData>& signboard : signboards) {
        if (HasCustomTagPrefix(signboard, SIGNBOARD_TAG_PREFIX))
            postfixes.Add(signboard->CustomTag().substr(SIGNBOARD_TAG_PREFIX.size()));
    }
    return postfixes;
}

bool HasTentAtConfigurationCoordinates(const Ref<WgoData>& signboard, const List<Ref<WgoData>>& tents) {
    const Ref<TownBuildingWgoComponent> building =
        signboard ? signboard->GetTownBuildingWgoComponent() : Ref<TownBuildingWgoComponent>();
    const Ref<TownBuildingSceneConfiguration> configuration =
        building ? building->SceneConfiguration() : Ref<TownBuildingSceneConfiguration>();
    // A null signboard also ends here, as it yields no configuration, so the loop below can use it
    // without a test.
    if (!configuration) return false;
    for (const Ref<TownBuildingTierSceneConfiguration>& tier : configuration->tierDataList) {
        if (HasTentAtConfigObject(tents, signboard->WorldId(), tier)) return true;
    }
    return false;
}

bool HasTentAtConfigObject(const List<Ref<WgoData>>& tents, std::string_view worldId,
                           const Ref<TownBuildingTierSceneConfiguration>& tier) {
    if (!tier) return false;
    // A tent on any of the tier's six spots counts, not just on the one meant for the tent. Spots
    // that are null are turned down by HasTentAtConfigPosition.
    for (const Ref<TownBuildingObjectConfiguration>& config :
         {tier->tent, tier->sign, tier->yard, tier->decor1, tier->decor2, tier->decor3}) {
        if (HasTentAtConfigPosition(tents, worldId, config)) return true;
    }
    return false;
}

bool HasTentAtConfigPosition(const List<Ref<WgoData>>& tents, std::string_view worldId,
                             const Ref<TownBuildingObjectConfiguration>& config) {
    // A spot that names no object is ignored, even if a tent happens to stand at its coordinates.
    if (!config || config->wgoId.empty()) return false;
    return tents.Any([&](const Ref<WgoData>& tent) {
        // The tent's own id is not compared with the configured one; world and distance decide.
        return tent && IsSameWorld(tent->WorldId(), worldId) &&
               DistanceSq(tent->Position(), config->position) <= ConfigPositionEpsilonSqr;
    });
}

// An empty world id matches every world, so for an object without one the position alone decides.
bool IsSameWorld(std::string_view a, std::string_view b) { return a.empty() || b.empty() || a == b; }

}  // namespace hollowmere::SaveCodeFixes_Helper
