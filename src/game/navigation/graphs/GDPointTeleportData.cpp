/*
 * Describes a teleport whose destination is a navigation point, given directly or named by id or
 * custom tag. The id, scene and position are all derived from GetGDPointData, which looks a named
 * point up afresh at each call. CanTeleport puts the existence of the point before the common
 * checks.
 */
#include "game/navigation/graphs/GDPointTeleportData.h"

#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

void GDPointTeleportData::Construct(Ref<GDPointData> point, std::string preset, std::string sound,
                                    Callback<void()> onLoaded, bool withoutFade, float fadeDelay) {
    gdPoint = std::move(point);
    SetCommonOptions(std::move(preset), std::move(sound), std::move(onLoaded), withoutFade, fadeDelay);
}

void GDPointTeleportData::Construct(std::string pointStr, bool byTag, std::string preset, std::string sound,
                                    Callback<void()> onLoaded, bool withoutFade, float fadeDelay) {
    gdPointStr = std::move(pointStr);
    isTag = byTag;
    SetCommonOptions(std::move(preset), std::move(sound), std::move(onLoaded), withoutFade, fadeDelay);
}

// The looked-up point is not stored, so a name may be given before its point is registered, and a
// later call will find it. Without a world the result is null.
Ref<GDPointData> GDPointTeleportData::GetGDPointData() {
    if (gdPoint) return gdPoint;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!world) return nullptr;
    const Ref<GdPointsData> registry = world->gdPointsData;
    return isTag ? registry->GetGDPointDataByCustomTag(gdPointStr) : registry->GetGDPointDataById(gdPointStr);
}

std::string GDPointTeleportData::GetDestinationId() {
    const Ref<GDPointData> point = GetGDPointData();
    return point ? point->Id() : std::string();
}

Ref<GameSceneData> GDPointTeleportData::GetDestinationSceneData() {
    const Ref<GDPointData> point = GetGDPointData();
    const Ref<WorldData> world = MainGame::GetWorldData();
    return point && world ? world->GetGameSceneDataById(point->GameSceneDataId()) : nullptr;
}

Vector3 GDPointTeleportData::GetPosition() {
    const Ref<GDPointData> point = GetGDPointData();
    // Zero is also a valid place, so ask CanTeleport, not this value, whether the point exists.
    return point ? point->Position() : Vector3::ZERO;
}

bool GDPointTeleportData::CanTeleport(std::string& error) {
    // The base class is asked once the point is known to exist; otherwise the error gives the name
    // that was searched for.
    if (GetGDPointData()) return TeleportDataBase::CanTeleport(error);
    error = "Can't teleport to " + gdPointStr + ", gd point not found";
    return false;
}

}  // namespace hollowmere
