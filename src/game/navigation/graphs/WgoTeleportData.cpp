/*
 * Looks up the destination object by id when it is first needed and keeps it together with its
 * scene data. The getters all go through Resolve, so they can be called in any order, and
 * CanTeleport turns a failed lookup into an error text.
 */
#include "game/navigation/graphs/WgoTeleportData.h"

#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

void WgoTeleportData::Construct(std::string destinationId, std::string preset, std::string sound, bool toDockPoint,
                                Callback<void()> onLoaded, bool withoutFade, float fadeDelay) {
    wgoIdTeleportTo = std::move(destinationId);
    teleportToDockPoint = toDockPoint;
    SetCommonOptions(std::move(preset), std::move(sound), std::move(onLoaded), withoutFade, fadeDelay);
}

// A failed lookup is not remembered, so a later call tries again.
bool WgoTeleportData::Resolve() {
    if (wgoData) return true;
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world && world->TryGetWgoData(wgoIdTeleportTo, wgoData, gameSceneData);
}

Ref<WgoData> WgoTeleportData::GetWgoData() {
    Resolve();
    return wgoData;
}

std::string WgoTeleportData::GetDestinationId() { return wgoIdTeleportTo; }

Ref<GameSceneData> WgoTeleportData::GetDestinationSceneData() {
    Resolve();
    return gameSceneData;
}

// An unresolved destination gives the zero vector, which looks like a real position, so check
// CanTeleport first. When a dock point is asked for but the main part has none, the object's own
// position is used, not its teleport point.
Vector3 WgoTeleportData::GetPosition() {
    if (!Resolve()) return Vector3::ZERO;
    if (!teleportToDockPoint) return wgoData->GetTeleportPointPosition();
    const Ref<WgoPartData> part = wgoData->MainWgoPartData();
    const bool hasDockPoint = part && part->DockPointsCount() > 0;
    return hasDockPoint ? wgoData->GetFirstDockPointDataWorldPosition() : wgoData->Position();
}

bool WgoTeleportData::CanTeleport(std::string& error) {
    if (Resolve()) return TeleportDataBase::CanTeleport(error);
    error = "Can't teleport to " + wgoIdTeleportTo + ", wgoData not found";
    return false;
}

}  // namespace hollowmere
