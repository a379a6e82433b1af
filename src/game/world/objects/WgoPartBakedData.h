#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// What the world knows of a part's template without loading it, by state hash.
class WgoPartBakedData : public Object {
public:
    class PlannerMeshData : public Object {};
    class GraphUpdateSceneBoxData : public Object {};

    bool TryGetPlannerMeshData(int hash, Ref<PlannerMeshData>& data);
    bool TryGetGraphUpdateSceneBoxData(int hash, Ref<GraphUpdateSceneBoxData>& data);
};

}  // namespace hollowmere
