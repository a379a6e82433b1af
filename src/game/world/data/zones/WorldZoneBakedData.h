#pragma once

#include "engine/assets/Asset.h"
#include "game/world/data/WorldZoneData.h"

namespace engine {
class Transform;
}

namespace hollowmere {

class WorldZone;

// An authored object that stands built in its zone from the start.
class WorldZonePrebuiltWgoParams : public Object {
public:
    SGuid wgoUniqueId;
    bool execExpressionAfterBuilding = false;
};

// What a new world needs to know of a zone, before the offset of its scene.
class WorldZoneBakedData : public Asset {
public:
    std::string id;
    std::string contentPartName;
    Vector3 pos;
    WorldZoneData::WorldZoneType worldZoneType = WorldZoneData::WorldZoneType::Default;
    WorldZoneData::Graph navigationGraph = WorldZoneData::Graph::None;
    List<WorldZoneData::Graph> additionalMovementGraphs;
    Rect wholeZoneRect;
    List<Ref<WorldZonePrebuiltWgoParams>> prebuiltWgoParams;
    List<WorldZoneElevationAreaBakedData> elevationAreas;
    List<WorldZoneNavigationHoleBakedData> navigationHoles;
    int processingPriority = 0;

    // Takes everything but the prebuilt objects from a zone's view or template.
    void SetFrom(const Ref<WorldZone>& zone);

    // The name of the enclosing content part without its trailing "Data"; empty outside of one.
    static std::string ResolveContentPartName(const Ref<Transform>& transform);
    static bool TryGetPrebuiltWgoParams(const List<Ref<WorldZoneBakedData>>& zones, const SGuid& wgoUniqueId,
                                        Ref<WorldZonePrebuiltWgoParams>& params);

private:
    void BakeNavigationHoles(const WorldZone& zone);
};

}  // namespace hollowmere
