#pragma once

#include <map>

#include "game/Prelude.h"
#include "game/foundation/Direction.h"
#include "game/rendering/decals/DecalLayerBand.h"

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

class GroundDecal;
class GroundDecalsCollection;

// The decals of a fight on a grid: it snaps each new one to the ground, takes away older ones that it covers, draws
// it over those it overlaps, and keeps all bands together under one budget.
class SortedDecals : public Object {
public:
    static constexpr float CELL_SIZE = 1.76f;
    static constexpr float OVERLAP_DISTANCE = 1.76f;
    static constexpr float OVERLAP_DISTANCE_SQR = 3.0976f;
    static constexpr int BLOOD_SLOT_COUNT = 28;
    static constexpr int GUTS_SLOT_COUNT = 30;
    static constexpr int GORE_SLOT_COUNT = 30;

    Ref<GroundDecal> AddDecal(Vector3 position, Direction orientation, const Ref<Pool>& pool, DecalLayerBand band,
                              const Ref<GroundDecalsCollection>& owner, std::string customDeathEffectId);
    // Takes the decal by value: callers often pass an entry of the lists that it changes.
    void RemoveDecal(Ref<GroundDecal> decal, const Ref<Pool>& pool);

    static int CellOf(float coordinate);
    static int FirstLayerOf(DecalLayerBand band);
    static int SlotCountOf(DecalLayerBand band);
    int Count() const { return spawnOrder.Count(); }

private:
    Vector3 SnapToGround(Vector3 position) const;
    void CollectOverlapping(Vector3 ground, int cellX, int cellZ, DecalLayerBand band);
    void CullCovered(Vector3 ground, const Ref<Pool>& pool);
    int PickDepthLayer(DecalLayerBand band, const Ref<Pool>& pool);
    void Register(const Ref<GroundDecal>& decal);
    void Unregister(const Ref<GroundDecal>& decal);
    void KeepWithinBudget(const Ref<Pool>& pool);

    std::map<int, std::map<int, List<Ref<GroundDecal>>>> decalsXZ;
    List<Ref<GroundDecal>> spawnOrder;  // oldest first
    List<Ref<GroundDecal>> overlapBuffer;
};

}  // namespace hollowmere
