/*
 * Judges whether a guest's reported moves and swings are possible in the time that has passed.
 * Walking distance and swings are two allowances that Refill raises with time up to a cap, and
 * that TakeMove and TakeSwing spend. A move beyond the walking allowance is accepted only if a
 * door in a loaded scene leads from the last believed position to the new one.
 */
#include "game/net/commands/GuestWatch.h"

#include <algorithm>
#include <cmath>

#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

namespace {

bool IsFinite(Vector3 value) { return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z); }

// Height is ignored: from (0, 0, 0) to (3, 10, 4) is a distance of 5.
float GroundDistance(Vector3 from, Vector3 to) { return Vector2(to.x - from.x, to.z - from.z).Magnitude(); }

// A keeper stands at a door where he presses the key at it, and lands on its far side in front of its partner.
bool IsAt(const Ref<WgoData>& door, Vector3 position) {
    return GroundDistance(door->GetTeleportPointPosition(), position) <= GuestWatch::LANDING_REACH ||
           GroundDistance(door->Position(), position) <= GuestWatch::LANDING_REACH;
}

Ref<WgoData> FindDestination(const Ref<WorldData>& world, const std::string& key) {
    // A destination key may be an object id or a custom tag; the id wins when both would match.
    if (const Ref<WgoData> byId = world->GetWgoData(std::string_view(key))) return byId;
    return world->GetWgoDataByCustomTag(key);
}

bool LeadsFromTo(const Ref<WorldData>& world, const Ref<WgoData>& door, Vector3 from, Vector3 to) {
    const Ref<WGODef> definition = door->Definition();
    // Requires the keeper to be at this door before any destination is looked up, which ends the
    // search early for most calls.
    if (!definition || definition->teleportDestinationWgoIds.IsEmpty() || !IsAt(door, from)) return false;
    for (const std::string& key : definition->teleportDestinationWgoIds) {
        const Ref<WgoData> destination = FindDestination(world, key);
        if (destination && IsAt(destination, to)) return true;
    }
    return false;
}

}  // namespace

void GuestWatch::PlaceAt(Vector3 at) {
    position = at;
    isPlaced = true;
    // A negative time means that the clock has not started: the next Refill only notes the time
    // and adds nothing to the full allowances set here.
    refilledAt = -1;
    walk = TOP_SPEED * LAG_SECONDS;
    swings = SWINGS_IN_HAND;
}

void GuestWatch::Refill(double now) {
    if (refilledAt >= 0 && now > refilledAt) {
        const auto elapsed = static_cast<float>(now - refilledAt);
        // The cap keeps a long pause from saving up distance; at most LAG_SECONDS of walking at
        // top speed is ever in hand.
        walk = std::min(walk + elapsed * TOP_SPEED, TOP_SPEED * LAG_SECONDS);
        swings = std::min(swings + elapsed / SWING_SECONDS, SWINGS_IN_HAND);
    }
    refilledAt = now;
}

bool GuestWatch::TakeMove(Vector3 reported, double now) {
    // Refused before anything is stored, because later distances are measured from the stored
    // position.
    if (!IsFinite(reported)) return false;
    Refill(now);
    if (!isPlaced) {
        PlaceAt(reported);
        return true;
    }
    const float distance = GroundDistance(position, reported);
    if (distance <= walk) {
        walk -= distance;
    } else if (!IsWayThroughADoor(position, reported)) {
        return false;
    }
    position = reported;
    return true;
}

bool GuestWatch::TakeSwing(double now) {
    Refill(now);
    // Swings come back in fractions: 0.5 is refused and keeps growing, while 1.0 passes and drops
    // to 0.
    if (swings < 1) return false;
    swings -= 1;
    return true;
}

// A jump is believed only through the door the keeper stood at, to the far side of where that door leads: any other
// door's landing lies as far from him as any other place.
bool GuestWatch::IsWayThroughADoor(Vector3 from, Vector3 to) {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    const Ref<WorldData> world = save ? save->GetWorldData() : nullptr;
    // Without a game, save or world no door can be found, so the jump is refused.
    if (!world) return false;
    for (const std::string& sceneId : world->LoadedScenes()) {
        const Ref<GameSceneData> scene = world->GetGameSceneDataById(sceneId);
        if (!scene) continue;
        for (const Ref<WgoData>& record : scene->wgoDataList.Items()) {
            if (record && LeadsFromTo(world, record, from, to)) return true;
        }
    }
    return false;
}

}  // namespace hollowmere
