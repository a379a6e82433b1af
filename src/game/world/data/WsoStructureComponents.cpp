/*
 * Registers the fields of three structure components and implements the one that holds separately
 * streamed pieces. A bake begins with BeginBake, which notes the structure's position and empties
 * the lists, and the two Add methods then fill them. A constructor part and its placement share
 * one index across four lists, so these must grow and be cleared together. Clone builds its result
 * through the same steps, using copy helpers that can also shift a piece.
 */
#include "engine/reflect/Reflect.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/world/data/WsoOptimizedStagesData.h"
#include "game/world/data/WsoSeparableChunksData.h"
#include "game/world/data/WsoSerializedBoundsData.h"
#include "game/world/objects/ConstructorPart.h"

namespace hollowmere {

REFLECT(WsoOptimizedStageEntry) {
    FIELD(destroyedPrefabAddress);
    FIELD(repairedPrefabAddress);
}

REFLECT(WsoOptimizedStagesData, WsoComponentDataBase) { FIELD(stages); }

REFLECT(WsoSerializedBoundsData, WsoComponentDataBase) { FIELD(bounds); }

REFLECT(WsoSeparableChunksData, WsoComponentDataBase) {
    FIELD(bakedWsoPosition);
    FIELD(bakedChunkableObjects);
    FIELD(constructorPartChildren);
    FIELD(constructorPartWorldPositions);
    FIELD(constructorPartWorldRotations);
    FIELD(constructorPartWorldScales);
}

void WsoSeparableChunksData::BeginBake(Vector3 wsoPosition) {
    bakedWsoPosition = wsoPosition;
    // Every list is emptied, since a leftover entry in one of the parallel lists would pair later
    // pieces with the wrong placement.
    bakedChunkableObjects.Clear();
    constructorPartChildren.Clear();
    constructorPartWorldPositions.Clear();
    constructorPartWorldRotations.Clear();
    constructorPartWorldScales.Clear();
}

void WsoSeparableChunksData::AddBaked(const Ref<BakedChunkableObjectComponentData>& data) {
    if (data) bakedChunkableObjects.Add(data);
}

void WsoSeparableChunksData::AddConstructorPart(const Ref<ConstructorPartChildData>& data, Vector3 worldPosition,
                                                Quaternion worldRotation, Vector3 worldScale) {
    // The check comes before the first Add, so a missing piece leaves no stray placement behind.
    if (!data) return;
    constructorPartChildren.Add(data);
    constructorPartWorldPositions.Add(worldPosition);
    constructorPartWorldRotations.Add(worldRotation);
    constructorPartWorldScales.Add(worldScale);
}

bool WsoSeparableChunksData::TryGetConstructorPart(int index, Ref<ConstructorPartChildData>& data,
                                                   Vector3& worldPosition, Quaternion& worldRotation,
                                                   Vector3& worldScale) const {
    // The outputs get neutral values first, so a bad index leaves no placement from an earlier
    // call in them.
    data = nullptr;
    worldPosition = Vector3::ZERO;
    worldRotation = Quaternion::IDENTITY;
    worldScale = Vector3::ONE;
    // The lists are separate fields and their lengths are not taken for granted: with three pieces
    // but two scales, index 1 can be read and index 2 fails.
    const bool inEveryList = constructorPartChildren.HasIndex(index) && constructorPartWorldPositions.HasIndex(index) &&
                             constructorPartWorldRotations.HasIndex(index) &&
                             constructorPartWorldScales.HasIndex(index);
    if (!inEveryList) return false;
    data = constructorPartChildren[index];
    worldPosition = constructorPartWorldPositions[index];
    worldRotation = constructorPartWorldRotations[index];
    worldScale = constructorPartWorldScales[index];
    // For a missing piece at a valid index the placement is filled in, but the result is still
    // false.
    return static_cast<bool>(data);
}

// Pieces that are missing or lack a full placement are dropped, so indices can change: if piece 1
// of 0, 1 and 2 is missing, piece 2 becomes 1 in the copy. The zero shift keeps the rest where it
// was.
Ref<WsoSeparableChunksData> WsoSeparableChunksData::Clone() const {
    const Ref<WsoSeparableChunksData> copy = New<WsoSeparableChunksData>();
    copy->BeginBake(bakedWsoPosition);
    for (const Ref<BakedChunkableObjectComponentData>& baked : bakedChunkableObjects) {
        if (baked) copy->AddBaked(CloneBaked(baked, Vector3::ZERO));
    }
    for (int i = 0; i < ConstructorPartCount(); ++i) {
        Ref<ConstructorPartChildData> part;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        if (TryGetConstructorPart(i, part, position, rotation, scale)) {
            copy->AddConstructorPart(CloneConstructorPart(part, Vector3::ZERO), position, rotation, scale);
        }
    }
    return copy;
}

// The source must not be null. Only the world position and the bounds move by delta; gndLocalPos
// and the other fields are taken over as they are.
Ref<BakedChunkableObjectComponentData> WsoSeparableChunksData::CloneBaked(
    const Ref<BakedChunkableObjectComponentData>& source, Vector3 delta) {
    const Ref<BakedChunkableObjectComponentData> copy = New<BakedChunkableObjectComponentData>();
    copy->pathToObject = source->pathToObject;
    copy->lossyScale = source->lossyScale;
    copy->rotation = source->rotation;
    copy->gndLocalPos = source->gndLocalPos;
    copy->parentGdPointId = source->parentGdPointId;
    copy->worldPos = source->worldPos + delta;
    copy->chunkBounds = OffsetBounds(source->chunkBounds, delta);
    return copy;
}

// The copy is kept out of baking whatever the source says. Delta moves only the bounds, because
// the world position is held in the parallel list and is up to the caller.
Ref<ConstructorPartChildData> WsoSeparableChunksData::CloneConstructorPart(const Ref<ConstructorPartChildData>& source,
                                                                           Vector3 delta) {
    const Ref<ConstructorPartChildData> copy = New<ConstructorPartChildData>();
    copy->canNotBeBaked = true;
    copy->pathToObject = source->pathToObject;
    copy->localPosition = source->localPosition;
    copy->localScale = source->localScale;
    copy->rotation = source->rotation;
    copy->lut = source->lut;
    copy->chunkBounds = OffsetBounds(source->chunkBounds, delta);
    return copy;
}

// Moves the centres and keeps the sizes: a centre of (10, 0, 4) shifted by (5, 0, 0) becomes (15,
// 0, 4). Both bounds need the same shift to stay aligned.
BurstableChunkBoundsPair WsoSeparableChunksData::OffsetBounds(const BurstableChunkBoundsPair& bounds, Vector3 delta) {
    return BurstableChunkBoundsPair({bounds.withShadows.center + delta, bounds.withShadows.size},
                                    {bounds.withoutShadows.center + delta, bounds.withoutShadows.size});
}

}  // namespace hollowmere
