#pragma once

#include "game/foundation/Direction.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class SpawnConfiguration;
class StartReses;
class TownBuildingWgoComponent;
class TownClusterRepairWgoComponent;
class WgoData;
class WsoComponentDataBase;
class WsoData;

// What an author writes of anything that stands in a scene.
struct AuthoredPlacement {
    std::string id;    // of the definition
    Vector3 position;  // before the scene's offset
    std::string customTag;
    Vector3 scale{1, 1, 1};
    bool isHidden = false;
    SGuid uniqueId;  // derived by the content part when left out
};

struct AuthoredWgo : AuthoredPlacement {
    std::optional<Direction> direction;
    std::string variationId;
    int rotationIndex = -1;
    Ref<StartReses> startReses;
    Ref<SpawnConfiguration> spawnConfiguration;
    // A building place's layouts, and a town object's cluster repair record.
    Ref<TownBuildingWgoComponent> townBuildingWgoComponent;
    Ref<TownClusterRepairWgoComponent> townClusterRepairWgoComponent;

    // A record that is only good for being copied into a world.
    Ref<WgoData> MakeTemplate() const;
};

struct AuthoredWso : AuthoredPlacement {
    List<Ref<WsoComponentDataBase>> componentData;

    Ref<WsoData> MakeTemplate() const;
};

// A zone to be baked from the template of that id.
struct AuthoredZone {
    std::string id;
    List<std::string> prebuilt;  // the tags of objects whose after-building rules run when the zone is added
};

}  // namespace hollowmere
