/*
 * Keeps a chunk's members in two structures at once: a weak list that gives the order for
 * forwarding visibility, and a set of identities that answers membership without a search. Every
 * change of members has to reach both, so the bulk methods go through the single add or through
 * one filtered pass.
 */
#include "game/streaming/chunks/Chunk.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(Chunk, Object) {}

Chunk::Chunk() { chunkableObjects.Reserve(INITIAL_CAPACITY); }

// The position is the centre of the box, not a corner.
void Chunk::Construct(Vector3 position, Vector3 size) { chunkBounds = {position, size}; }

void Chunk::AddChunkableObject(const Ref<IChunkableObject>& object) {
    chunkableObjects.Add(object);
    memberIdentities.Add(object.Identity());
}

void Chunk::RemoveChunkableObject(const Ref<IChunkableObject>& object) {
    const int index = chunkableObjects.IndexOf(object);
    if (index >= 0) chunkableObjects.RemoveAt(index);
    memberIdentities.Remove(object.Identity());
}

void Chunk::AddChunkableObjects(const List<Ref<IChunkableObject>>& objects) {
    for (const Ref<IChunkableObject>& object : objects) AddChunkableObject(object);
}

void Chunk::RemoveChunkableObjects(const List<Ref<IChunkableObject>>& objects) {
    OrderedSet<Weak<IChunkableObject>> removed;
    // Gathering the objects in a set first lets the removal walk the member list once, instead of
    // searching it again for each object.
    for (const Ref<IChunkableObject>& object : objects) removed.Add(object);
    RemoveChunkableObjects(removed);
}

// Every member is in the list, so the set only loses what the list loses.
void Chunk::RemoveChunkableObjects(const OrderedSet<Weak<IChunkableObject>>& objects) {
    chunkableObjects.RemoveAll([&](const Weak<IChunkableObject>& member) {
        if (!objects.Contains(member)) return false;
        memberIdentities.Remove(member.Identity());
        return true;
    });
}

// The chunk keeps a list of its own: the caller's list stays the caller's to change.
void Chunk::SetChunkableObjects(const List<Ref<IChunkableObject>>& objects) {
    ClearChunkableObjects();
    AddChunkableObjects(objects);
}

void Chunk::ClearChunkableObjects() {
    chunkableObjects.Clear();
    memberIdentities.Clear();
}

bool Chunk::ContainsChunkableObject(const Ref<IChunkableObject>& object) const {
    return memberIdentities.Contains(object.Identity());
}

void Chunk::UpdateChunkVisibility(bool visible) {
    for (const Weak<IChunkableObject>& member : chunkableObjects) {
        // Dead members are skipped, not removed, so they still count in Count().
        if (member) member->UpdateChunkVisibility(visible);
    }
}

}  // namespace hollowmere
