#include "game/streaming/chunks/ChunkManagerLayer.h"

#include <bit>

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT_ENUM(ChunkManagerLayerType);
REFLECT(ChunkManagerLayer, Object) {}

void ChunkVisibilityJobBuffer::EnsureCapacity(int required) {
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
    chunk->ClearChunkableObjects();
    chunkByCoords.Remove(ChunkCoords::Of(center.x, center.z));
    chunks.Remove(chunk);
    count = chunks.Count();
}

void ChunkManagerLayer::RemoveChunks(const List<Ref<Chunk>>& removed) {
    OrderedSet<Ref<Chunk>> removedSet;
    for (const Ref<Chunk>& chunk : removed) {
        const Vector3 center = chunk->chunkBounds.center;
        chunk->ClearChunkableObjects();
        chunkByCoords.Remove(ChunkCoords::Of(center.x, center.z));
        removedSet.Add(chunk);
    }
    chunks.RemoveAll([&](const Ref<Chunk>& chunk) { return removedSet.Contains(chunk); });
    count = chunks.Count();
}

Ref<Chunk> ChunkManagerLayer::FindChunk(float x, float, float z) {
    const ChunkCoords coords = ChunkCoords::Of(x, z);
    if (const Ref<Chunk>* found = chunkByCoords.Find(coords)) return *found;
    for (const Ref<Chunk>& chunk : chunks) {
        const Vector3 center = chunk->chunkBounds.center;
        if (center.x != x || center.z != z) continue;
        chunkByCoords.Set(coords, chunk);
        return chunk;
    }
    return {};
}

void ChunkManagerLayer::EnsureCapacity() {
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
    for (const Ref<Chunk>& chunk : chunks) chunk->ClearChunkableObjects();
    chunks.Clear();
    chunkByCoords.Clear();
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
    return (static_cast<std::size_t>(x) << 32) ^ z;
}
