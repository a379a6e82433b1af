#pragma once

#include "game/Prelude.h"
#include "game/navigation/DockPointData.h"

namespace hollowmere {

// What the world knows of a part's template without loading it, by state hash.
class WgoPartBakedData : public Object {
public:
    class PlannerMeshData : public Object {};
    class GraphUpdateSceneBoxData : public Object {};

    class WgoPartDockPointsBakedData : public Object {
    public:
        int hash = 0;
        List<Ref<DockPointData::Baked>> dockPoints;
    };
    struct InternalBoundsData {
        int hash = 0;
        Rect rect;  // on the ground, relative to the object
    };

    std::string id;  // of the part's template

    const List<Ref<WgoPartDockPointsBakedData>>& PointsList() const { return pointsList; }
    const OrderedMap<int, Rect>& VariationCollisionBoundsRectDict();
    // Of the cut that a working zombie makes in the navigation mesh; -1 for none.
    float RadiusSpehereCutter() const { return radiusSpehereCutter; }
    bool TryGetPlannerMeshData(int hash, Ref<PlannerMeshData>& data);
    bool TryGetGraphUpdateSceneBoxData(int hash, Ref<GraphUpdateSceneBoxData>& data);

private:
    REFLECTED(WgoPartBakedData);

    List<Ref<WgoPartDockPointsBakedData>> pointsList;
    List<InternalBoundsData> boundsData;
    float radiusSpehereCutter = -1;
    OrderedMap<int, Rect> variationCollisionBoundsRectDict;
};

}  // namespace hollowmere
