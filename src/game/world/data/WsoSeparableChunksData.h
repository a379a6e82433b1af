#pragma once

#include "game/streaming/chunks/BurstableBounds.h"
#include "game/streaming/chunks/ChunkBoundsPair.h"
#include "game/world/data/WsoData.h"

namespace hollowmere {

class BakedChunkableObjectComponentData;
class ConstructorPartChildData;

// The pieces of a structure that stream on their own, placed as they were when the content was made: baked
// decoration and constructor parts. The four constructor part lists run in parallel.
class WsoSeparableChunksData : public WsoComponentDataBase {
public:
    WsoSeparableChunksData() : WsoComponentDataBase("WsoSeparableChunksData") {}

    Vector3 BakedWsoPosition() const { return bakedWsoPosition; }
    const List<Ref<BakedChunkableObjectComponentData>>& BakedChunkableObjects() const { return bakedChunkableObjects; }
    bool HasAny() const { return !bakedChunkableObjects.IsEmpty() || !constructorPartChildren.IsEmpty(); }
    int ConstructorPartCount() const { return constructorPartChildren.Count(); }

    void BeginBake(Vector3 wsoPosition);
    void AddBaked(const Ref<BakedChunkableObjectComponentData>& data);
    void AddConstructorPart(const Ref<ConstructorPartChildData>& data, Vector3 worldPosition, Quaternion worldRotation,
                            Vector3 worldScale);
    // False for an index that is not in all four lists, and for a missing piece.
    bool TryGetConstructorPart(int index, Ref<ConstructorPartChildData>& data, Vector3& worldPosition,
                               Quaternion& worldRotation, Vector3& worldScale) const;
    Ref<WsoSeparableChunksData> Clone() const;

    static Ref<BakedChunkableObjectComponentData> CloneBaked(const Ref<BakedChunkableObjectComponentData>& source,
                                                             Vector3 delta);
    static Ref<ConstructorPartChildData> CloneConstructorPart(const Ref<ConstructorPartChildData>& source,
                                                              Vector3 delta);
    static BurstableChunkBoundsPair OffsetBounds(const BurstableChunkBoundsPair& bounds, Vector3 delta);

private:
    REFLECTED(WsoSeparableChunksData);

    Vector3 bakedWsoPosition;
    List<Ref<BakedChunkableObjectComponentData>> bakedChunkableObjects;
    List<Ref<ConstructorPartChildData>> constructorPartChildren;
    List<Vector3> constructorPartWorldPositions;
    List<Quaternion> constructorPartWorldRotations;
    List<Vector3> constructorPartWorldScales;
};

}  // namespace hollowmere
