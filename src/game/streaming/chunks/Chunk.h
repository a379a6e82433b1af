#pragma once

#include "engine/core/IdentitySet.h"
#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

// One cell of a layer's grid, or the endless cell of a layer of moving objects, with the objects that overlap it.
class Chunk : public Object, public IChunkableObject {
public:
    static constexpr int INITIAL_CAPACITY = 100;

    BurstableBounds chunkBounds;
    bool isVisible = true;  // a new chunk counts as shown, so the first pass hides what lies out of view

    Chunk();
    void Construct(Vector3 position, Vector3 size);

    int Count() const { return chunkableObjects.Count(); }
    // Dead members included.
    const List<Weak<IChunkableObject>>& ChunkableObjects() const { return chunkableObjects; }

    // No check for duplicates: callers ask `ContainsChunkableObject` first where it matters.
    void AddChunkableObject(const Ref<IChunkableObject>& object);
    void RemoveChunkableObject(const Ref<IChunkableObject>& object);
    void AddChunkableObjects(const List<Ref<IChunkableObject>>& objects);
    void RemoveChunkableObjects(const List<Ref<IChunkableObject>>& objects);
    void RemoveChunkableObjects(const OrderedSet<Weak<IChunkableObject>>& objects);
    void SetChunkableObjects(const List<Ref<IChunkableObject>>& objects);
    void ClearChunkableObjects();
    bool ContainsChunkableObject(const Ref<IChunkableObject>& object) const;

    bool IgnoreChunkVisibility() const override { return false; }
    BurstableBounds GetChunkableData() override { return chunkBounds; }
    // Forwards to every live member, in the order they joined.
    void UpdateChunkVisibility(bool isVisible) override;

private:
    REFLECTED(Chunk);
    List<Weak<IChunkableObject>> chunkableObjects;
    IdentitySet memberIdentities;  // the members of the list, for a quick ask
};

}  // namespace hollowmere
