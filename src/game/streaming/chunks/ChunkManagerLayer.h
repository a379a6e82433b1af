#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/streaming/chunks/Chunk.h"

namespace hollowmere {

// The manager keeps one layer per value, in this order, so the value is the layer's index.
enum class ChunkManagerLayerType : int32_t {
    StaticObjects,               // scene decoration, baked records, terrain tiles
    DynamicWgo,                  // world object views that can move
    DropView,                    // drops
    StaticWgo,                   // world object views that stay put
    StaticWso,                   // structures
    WsoConstructorParts,         // the separable pieces of structures
    FightingLevelStaticObjects,  // decoration of the active fighting level and stage
};

constexpr int CHUNK_LAYER_COUNT = 7;

// The centre of a grid chunk on the ground; -0 and 0 are one key.
struct ChunkCoords {
    float x = 0;
    float z = 0;

    static ChunkCoords Of(float x, float z) { return {x + 0.0f, z + 0.0f}; }
    bool operator==(const ChunkCoords&) const = default;
};

// The boxes one classification job reads and the states it writes. The buffers only grow.
class ChunkVisibilityJobBuffer {
public:
    std::vector<BurstableBounds> data;
    std::vector<uint8_t> results;  // values of ChunkVisibilityState
    int capacity = 0;

    void EnsureCapacity(int required);
    void Dispose();
};

// The chunks of one layer, and the scratch of its visibility pass, kept between passes.
class ChunkManagerLayer : public Object {
public:
    static constexpr float EXPAND_FACTOR = 1.05f;
    static constexpr float PREWARM_PLANE_PADDING = 1.0f;
    static constexpr int BUFFER_CAPACITY = 256;

    ChunkManagerLayerType layerType = ChunkManagerLayerType::StaticObjects;
    List<Ref<Chunk>> chunks;  // in the order they were added
    std::vector<BurstableBounds> chunkDataArray;
    std::vector<uint8_t> chunkVisibilityStateResults;
    float expandFactor = EXPAND_FACTOR;
    float prewarmPlanePadding = PREWARM_PLANE_PADDING;
    int count = 0;
    OrderedMap<ChunkCoords, Ref<Chunk>> chunkByCoords;
    List<Weak<IChunkableObject>> prewarmedObjects;  // what the previous pass prewarmed

    List<Weak<IChunkableObject>> dynamicUpdateBuffer;
    List<Weak<IChunkableObject>> objectsLeavingVisibleBuffer;
    List<Weak<IChunkableObject>> visibleCandidatesBuffer;
    List<Weak<IChunkableObject>> prewarmCandidatesBuffer;
    // Each holds an object once: the pass marks on the objects stand in for sets.
    List<Weak<IChunkableObject>> currentlyVisibleObjectsBuffer;
    List<Weak<IChunkableObject>> currentlyPrewarmedObjectsBuffer;
    List<Weak<IChunkableObject>> objectsToHideBuffer;

    ChunkVisibilityJobBuffer dynamicBatchJobBuffer;
    ChunkVisibilityJobBuffer visibleJobBuffer;
    ChunkVisibilityJobBuffer prewarmJobBuffer;

    // The chunks that hold each object, by the object's identity, so that one object leaving touches only its own
    // chunks. Nothing walks it, so it needs no order.
    std::unordered_map<std::uint64_t, List<Ref<Chunk>>> chunksByObject;
    // The chunks whose members changed since their heights were last fitted to them.
    OrderedSet<Ref<Chunk>> chunksToRefit;

    void Construct(ChunkManagerLayerType type);

    bool IsDynamic() const;
    int Count() const { return count; }

    // A chunk at the centre of one that is there already takes over its key, but both stay in the list.
    void AddChunk(const Ref<Chunk>& chunk);
    void AddChunks(const List<Ref<Chunk>>& newChunks);
    void RemoveChunk(const Ref<Chunk>& chunk);
    void RemoveChunks(const List<Ref<Chunk>>& removed);
    // By centre x and z; y is not used.
    Ref<Chunk> FindChunk(float x, float y, float z);

    // Membership goes through the layer, which keeps `chunksByObject` and `chunksToRefit` up to date.
    void AddToChunk(const Ref<Chunk>& chunk, const Ref<IChunkableObject>& object);
    void RemoveFromChunk(const Ref<Chunk>& chunk, const Ref<IChunkableObject>& object);
    // Every occurrence, from every chunk; emptied chunks stay.
    void RemoveFromEveryChunk(const List<Ref<IChunkableObject>>& objects);
    void SetChunkMembers(const Ref<Chunk>& chunk, const List<Ref<IChunkableObject>>& objects);
    void ClearChunkMembers(const Ref<Chunk>& chunk);
    // A copy, in the order the object joined them: leaving a chunk may drop it from the layer.
    List<Ref<Chunk>> ChunksHolding(const Ref<IChunkableObject>& object) const;

    // Resizes the per-chunk buffers to the number of chunks; a resize forgets which objects were prewarmed.
    void EnsureCapacity();
    void Clear();
    void DisposeChunks();
    void Dispose();
    void DisposeVisibilityJobBuffers();

private:
    REFLECTED(ChunkManagerLayer);
    void NoteJoined(const Ref<Chunk>& chunk, const Weak<IChunkableObject>& object);
    void NoteLeft(const Ref<Chunk>& chunk, const Weak<IChunkableObject>& object);
    void ForgetMembership(const Ref<Chunk>& chunk, const Weak<IChunkableObject>& object);
    void ForgetMembersOf(const Ref<Chunk>& chunk);

    bool hasChunkBuffers = false;
};

}  // namespace hollowmere

template <>
struct std::hash<hollowmere::ChunkCoords> {
    std::size_t operator()(const hollowmere::ChunkCoords& coords) const noexcept;
};
