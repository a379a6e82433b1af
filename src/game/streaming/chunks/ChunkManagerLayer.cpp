/*
 * Keeps three records of one layer in step: the list of chunks, the lookup of a chunk by its
 * centre, and the index from an object to the chunks that hold it. A membership change edits the
 * chunk and the index together and puts the chunk into `chunksToRefit`, so members changed
 * directly on a chunk would leave the index stale. The per-chunk buffers and the scratch lists of
 * the visibility pass are also sized and emptied here.
 */
#include "game/streaming/chunks/ChunkManagerLayer.h"

#include <bit>

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(ChunkManagerLayerType);
REFLECT(ChunkManagerLayer, Object) {}

void ChunkVisibilityJobBuffer::EnsureCapacity(int required) {
    // Growing throws the old contents away, so callers ask for room first and fill `data`
    // afterwards. A smaller request keeps the larger buffers, which may then end in entries of an
    // earlier pass.
    if (capacity >= required) return;
    Dispose();
    capacity = required;
    data.assign(required, {});
    results.assign(required, 0);
}

void ChunkVisibilityJobBuffer::Dispose() {
    data = {};
    results = {};
    capacity = 0;
}

void ChunkManagerLayer::Construct(ChunkManagerLayerType type) {
    layerType = type;
    for (auto* buffer :
         {&dynamicUpdateBuffer, &objectsLeavingVisibleBuffer, &visibleCandidatesBuffer, &prewarmCandidatesBuffer}) {
        buffer->Reserve(BUFFER_CAPACITY);
    }
}

bool ChunkManagerLayer::IsDynamic() const {
    return layerType == ChunkManagerLayerType::DynamicWgo || layerType == ChunkManagerLayerType::DropView;
}

void ChunkManagerLayer::AddChunk(const Ref<Chunk>& chunk) {
    chunks.Add(chunk);
    count = chunks.Count();
    const Vector3 center = chunk->chunkBounds.center;
    chunkByCoords.Set(ChunkCoords::Of(center.x, center.z), chunk);
}

void ChunkManagerLayer::AddChunks(const List<Ref<Chunk>>& newChunks) {
    for (const Ref<Chunk>& chunk : newChunks) AddChunk(chunk);
}

void ChunkManagerLayer::RemoveChunk(const Ref<Chunk>& chunk) {
    const Vector3 center = chunk->chunkBounds.center;
    // Clearing the members puts the chunk into `chunksToRefit`, so it has to be taken out of there
    // after this call, not before.
    ClearChunkMembers(chunk);
    chunksToRefit.Remove(chunk);
    chunkByCoords.Remove(ChunkCoords::Of(center.x, center.z));
    chunks.Remove(chunk);
    count = chunks.Count();
}

void ChunkManagerLayer::RemoveChunks(const List<Ref<Chunk>>& removed) {
    OrderedSet<Ref<Chunk>> removedSet;
    for (const Ref<Chunk>& chunk : removed) {
        const Vector3 center = chunk->chunkBounds.center;
        ClearChunkMembers(chunk);
        chunksToRefit.Remove(chunk);
        chunkByCoords.Remove(ChunkCoords::Of(center.x, center.z));
        removedSet.Add(chunk);
    }
    // One filtering walk over the list replaces a search for each removed chunk, and the remaining
    // chunks keep their order.
    chunks.RemoveAll([&](const Ref<Chunk>& chunk) { return removedSet.Contains(chunk); });
    count = chunks.Count();
}

Ref<Chunk> ChunkManagerLayer::FindChunk(float x, float, float z) {
    const ChunkCoords coords = ChunkCoords::Of(x, z);
    if (const Ref<Chunk>* found = chunkByCoords.Find(coords)) return *found;
    // Reached when the key is missing although a chunk stands there, as after the removal of one
    // of two chunks with the same centre. The hit is filed under the key again, so the next lookup
    // needs no walk.
    for (const Ref<Chunk>& chunk : chunks) {
        const Vector3 center = chunk->chunkBounds.center;
        if (center.x != x || center.z != z) continue;
        chunkByCoords.Set(coords, chunk);
        return chunk;
    }
    return {};
}

void ChunkManagerLayer::AddToChunk(const Ref<Chunk>& chunk, const Ref<IChunkableObject>& object) {
    chunk->AddChunkableObject(object);
    NoteJoined(chunk, object);
}

void ChunkManagerLayer::RemoveFromChunk(const Ref<Chunk>& chunk, const Ref<IChunkableObject>& object) {
    chunk->RemoveChunkableObject(object);
    NoteLeft(chunk, object);
}

void ChunkManagerLayer::RemoveFromEveryChunk(const List<Ref<IChunkableObject>>& objects) {
    // As a set, an object passed twice is handled once.
    OrderedSet<Weak<IChunkableObject>> removed;
    for (const Ref<IChunkableObject>& object : objects) removed.Add(object);
    for (const Weak<IChunkableObject>& object : removed) {
        const auto holding = chunksByObject.find(object.Identity());
        if (holding == chunksByObject.end()) continue;
        // The chunks must be noted before the entry is erased, because the entry is the list being
        // read.
        chunksToRefit.AddRange(holding->second);
        chunksByObject.erase(holding);
    }
    for (const Ref<Chunk>& chunk : chunks) chunk->RemoveChunkableObjects(removed);
}

void ChunkManagerLayer::SetChunkMembers(const Ref<Chunk>& chunk, const List<Ref<IChunkableObject>>& objects) {
    // The index is cleaned from the chunk's old members, so this has to precede the new list.
    ClearChunkMembers(chunk);
    chunk->SetChunkableObjects(objects);
    for (const Ref<IChunkableObject>& object : objects) NoteJoined(chunk, object);
}

void ChunkManagerLayer::ClearChunkMembers(const Ref<Chunk>& chunk) {
    // The index is corrected by walking the chunk's own members, so they may be cleared only
    // afterwards.
    ForgetMembersOf(chunk);
    chunk->ClearChunkableObjects();
}

List<Ref<Chunk>> ChunkManagerLayer::ChunksHolding(const Ref<IChunkableObject>& object) const {
    const auto holding = chunksByObject.find(object.Identity());
    return holding == chunksByObject.end() ? List<Ref<Chunk>>{} : holding->second;
}

void ChunkManagerLayer::NoteJoined(const Ref<Chunk>& chunk, const Weak<IChunkableObject>& object) {
    chunksToRefit.Add(chunk);
    List<Ref<Chunk>>& holding = chunksByObject[object.Identity()];
    // A chunk is listed once per object even if it is told of that object twice.
    if (!holding.Contains(chunk)) holding.Add(chunk);
}

// Only once the chunk no longer holds the object: a chunk told of one object twice still holds it after one removal.
void ChunkManagerLayer::NoteLeft(const Ref<Chunk>& chunk, const Weak<IChunkableObject>& object) {
    chunksToRefit.Add(chunk);
    if (!chunk->ContainsChunkableObject(object)) ForgetMembership(chunk, object);
}

void ChunkManagerLayer::ForgetMembership(const Ref<Chunk>& chunk, const Weak<IChunkableObject>& object) {
    const auto holding = chunksByObject.find(object.Identity());
    if (holding == chunksByObject.end()) return;
    holding->second.Remove(chunk);
    // Entries are dropped when empty, so an object in no chunk has none.
    if (holding->second.IsEmpty()) chunksByObject.erase(holding);
}

void ChunkManagerLayer::ForgetMembersOf(const Ref<Chunk>& chunk) {
    for (const Weak<IChunkableObject>& member : chunk->ChunkableObjects()) ForgetMembership(chunk, member);
    chunksToRefit.Add(chunk);
}

void ChunkManagerLayer::EnsureCapacity() {
    // The sizes must match exactly, since the job is given the whole arrays: after a drop from 10
    // chunks to 8, two old boxes would still be classified.
    if (hasChunkBuffers && static_cast<int>(chunkDataArray.size()) == count) return;
    Dispose();
    chunkDataArray.assign(count, {});
    chunkVisibilityStateResults.assign(count, 0);
    hasChunkBuffers = true;
}

void ChunkManagerLayer::Clear() {
    DisposeChunks();
    Dispose();
    dynamicUpdateBuffer.Clear();
    objectsLeavingVisibleBuffer.Clear();
    visibleCandidatesBuffer.Clear();
    prewarmCandidatesBuffer.Clear();
    currentlyVisibleObjectsBuffer.Clear();
    currentlyPrewarmedObjectsBuffer.Clear();
    objectsToHideBuffer.Clear();
}

void ChunkManagerLayer::DisposeChunks() {
    // The index is not corrected member by member here, because it is emptied as a whole below.
    for (const Ref<Chunk>& chunk : chunks) chunk->ClearChunkableObjects();
    chunks.Clear();
    chunkByCoords.Clear();
    chunksByObject.clear();
    chunksToRefit.Clear();
    count = 0;
}

void ChunkManagerLayer::Dispose() {
    chunkDataArray = {};
    chunkVisibilityStateResults = {};
    hasChunkBuffers = false;
    prewarmedObjects.Clear();
}

void ChunkManagerLayer::DisposeVisibilityJobBuffers() {
    dynamicBatchJobBuffer.Dispose();
    visibleJobBuffer.Dispose();
    prewarmJobBuffer.Dispose();
}

}  // namespace hollowmere

std::size_t std::hash<hollowmere::ChunkCoords>::operator()(const hollowmere::ChunkCoords& coords) const noexcept {
    const auto x = std::bit_cast<std::uint32_t>(coords.x);
    const auto z = std::bit_cast<std::uint32_t>(coords.z);
    // With a 64-bit size_t, x fills the upper half and z the lower: (18, 10) gives
    // 0x4190000041200000. As -0 and 0 compare equal but differ in bits, keys have to be made with
    // `ChunkCoords::Of`, which turns -0 into 0.
    return (static_cast<std::size_t>(x) << 32) ^ z;
}
