/*
 * Sorts streamed objects into chunks, layer by layer, so that visibility can be handled per chunk.
 * Objects of static layers are split over a ground grid whose chunks are made on demand and
 * removed when empty; dynamic layers keep an endless chunk at index 0 that takes moving objects
 * without a split. After members are added to the grid, chunk heights are fitted to the members'
 * boxes. Most entry points call Initialize themselves, so they work before OnCreate has run. The
 * bounds queries read the same layers and test the members' own boxes.
 */
#include "game/streaming/chunks/ChunkManager.h"

#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/foundation/platform/Platform.h"
#include "game/gameflow/GameShutdown.h"
#include "game/streaming/chunks/ChunkVisibilityJob.h"
#include "game/streaming/chunks/PlayModeTracker.h"

namespace hollowmere {
namespace {

constexpr float INFINITY_F = std::numeric_limits<float>::infinity();

// Looks at x and z only, because the grid lies on the ground; a box that is endless in height can
// still be split.
bool IsFinite(const BurstableBounds& box) {
    const Vector3 min = box.Min();
    const Vector3 max = box.Max();
    return std::isfinite(min.x) && std::isfinite(max.x) && std::isfinite(min.z) && std::isfinite(max.z);
}

// The index of the grid line at or below (or above) a coordinate, kept in range so that a stray box far away
// cannot make the loop over the grid endless.
int GridIndex(float value, float step, bool roundUp) {
    // The clamp comes before the conversion to int, so a huge quotient stays in range. With a step
    // of 10, the value 12 gives index 1 rounded down and 2 rounded up, while 1e9 gives 1e8 and is
    // cut to 1048576.
    constexpr float LIMIT = 1 << 20;
    const float index = roundUp ? std::ceil(value / step) : std::floor(value / step);
    return Math::ToInt(Math::Clamp(index, -LIMIT, LIMIT));
}

}  // namespace

REFLECT(ChunkManager, Behaviour) {}

Vector3 ChunkManager::ResolveChunkSize() {
    const GamePlatform platform = GamePlatformResolver::Current();
    const bool isHandheld = platform == GamePlatform::Switch || platform == GamePlatform::Switch2;
    return isHandheld ? CHUNK_SIZE_SWITCH : CHUNK_SIZE_DEFAULT;
}

bool ChunkManager::IsChunkableObjectAlive(const Ref<IChunkableObject>& chunkableObject) {
    return static_cast<bool>(chunkableObject);
}

// Works by position: Initialize adds the layers in the order of their enum values. Before that the
// list is empty and the result is null.
Ref<ChunkManagerLayer> ChunkManager::GetLayer(ChunkManagerLayerType type) const {
    const int index = static_cast<int>(type);
    return index < layers.Count() ? layers[index] : nullptr;
}

void ChunkManager::OnCreate() {
    MireSingleton::OnCreate();
    Initialize();
}

void ChunkManager::OnEnable() { TrySubscribeCameraUpdates(); }

void ChunkManager::OnDisable() { UnsubscribeCameraUpdates(); }

void ChunkManager::OnDestroy() {
    // Camera updates stop first, so that none arrives while the layers and their job buffers are
    // being disposed.
    UnsubscribeCameraUpdates();
    pendingVisibilityRecheckObjects.Clear();
    for (const Ref<ChunkManagerLayer>& layer : layers) {
        layer->DisposeChunks();
        layer->Dispose();
        layer->DisposeVisibilityJobBuffers();
    }
    singleObjectJobBuffer.Dispose();
}

void ChunkManager::Initialize() {
    if (isInitialized) return;
    // Set at once, so the later calls from OnCreate and from the registration methods fall through
    // and the layers are made a single time.
    isInitialized = true;
    // The same value serves as grid step and as cell size, so it has to stay fixed while chunks
    // exist.
    chunkSize = ResolveChunkSize();
    pendingVisibilityRecheckObjects.Clear();
    KeepAcrossScenes(GetSceneObject());
    for (int type = 0; type < CHUNK_LAYER_COUNT; ++type) {
        const Ref<ChunkManagerLayer> layer = New<ChunkManagerLayer>(static_cast<ChunkManagerLayerType>(type));
        layers.Add(layer);
        // Static layers start without chunks; SplitObjectOverGrid makes them as objects arrive.
        if (!layer->IsDynamic()) continue;
        AddInfiniteChunk(layer);
        layer->EnsureCapacity();
    }
}

// The game has no editor around it: it plays until it quits.
bool ChunkManager::IsPlaying() const { return !GameShutdown::IsQuitting() && !PlayModeTracker::IsExitingPlayMode(); }

void ChunkManager::AddInfiniteChunk(const Ref<ChunkManagerLayer>& layer) {
    // Half of an infinite size around zero gives a Min of minus infinity and a Max of plus
    // infinity, so every finite box overlaps this chunk.
    layer->AddChunk(New<Chunk>(Vector3::ZERO, Vector3{INFINITY_F, INFINITY_F, INFINITY_F}));
}

// Relies on the endless chunk being the first one added to the layer. A static layer type gives
// null, which turns the dynamic calls below into no-ops.
Ref<Chunk> ChunkManager::FirstChunkOfDynamicLayer(ChunkManagerLayerType type) const {
    const Ref<ChunkManagerLayer> layer = GetLayer(type);
    if (!layer || !layer->IsDynamic() || layer->chunks.IsEmpty()) return {};
    return layer->chunks[0];
}

namespace {

// Whether the two boxes overlap on the ground, whatever their heights.
bool OverlapOnTheGround(BurstableBounds objectBox, BurstableBounds chunkBox) {
    // The boxes are copies, so the chunk's real height is untouched. With both centred on y = 0,
    // heights of 2 and 4 span -1 to 1 and -2 to 2 and overlap wherever the objects stand.
    objectBox.center.y = 0;
    chunkBox.center.y = 0;
    return objectBox.Intersects(chunkBox);
}

}  // namespace

bool ChunkManager::IsObjectIntersectsChunk(const Ref<IChunkableObject>& chunkableObject,
                                           const Ref<Chunk>& chunk) const {
    if (!IsChunkableObjectAlive(chunkableObject)) return false;
    return OverlapOnTheGround(chunkableObject->GetChunkableData(), chunk->chunkBounds);
}

// Adds the object to every grid cell its footprint overlaps, making cells that do not exist yet.
// Cells are centred on the grid lines: with a step of 10, index 1 covers 5 to 15. A box from 12 to
// 18 gets indices 1 and 2 and joins both cells; one from 11 to 13 gets the same indices but misses
// the second cell, which starts at 15.
void ChunkManager::SplitObjectOverGrid(const Ref<IChunkableObject>& chunkableObject,
                                       const Ref<ChunkManagerLayer>& layer) {
    // A dead object overlaps no chunk.
    if (!IsChunkableObjectAlive(chunkableObject)) return;
    const BurstableBounds box = chunkableObject->GetChunkableData();
    // An endless box would otherwise walk the whole clamped index range on its endless axis.
    if (!IsFinite(box)) {
        Log::Warning("[ChunkManager] An object with an endless box cannot be split over chunks: [{0}]", box.center);
        return;
    }
    const float stepX = chunkSize.x;
    const float stepZ = chunkSize.z;
    const int x0 = GridIndex(box.Min().x, stepX, false);
    const int x1 = GridIndex(box.Max().x, stepX, true);
    const int z0 = GridIndex(box.Min().z, stepZ, false);
    const int z1 = GridIndex(box.Max().z, stepZ, true);
    for (int ix = std::min(x0, x1); ix <= std::max(x0, x1); ++ix) {
        for (int iz = std::min(z0, z1); iz <= std::max(z0, z1); ++iz) {
            const float x = stepX * static_cast<float>(ix);
            const float z = stepZ * static_cast<float>(iz);
            // The lookup passes the height a chunk is made with, although refitting later changes
            // the chunk's centre y. Its x and z come from the same product used at creation, so
            // they match exactly.
            Ref<Chunk> chunk = layer->FindChunk(x, CHUNK_HEIGHT, z);
            if (!chunk) {
                // The cells at the box's rounded edges often miss it: no chunk is made for those.
                const Vector3 corner{x, CHUNK_HEIGHT, z};
                if (!OverlapOnTheGround(box, BurstableBounds(corner, chunkSize))) continue;
                chunk = New<Chunk>(corner, chunkSize);
                layer->AddChunk(chunk);
                layer->AddToChunk(chunk, chunkableObject);
            } else if (!chunk->ContainsChunkableObject(chunkableObject) &&
                       IsObjectIntersectsChunk(chunkableObject, chunk)) {
                // The membership test beforehand keeps an object that is registered twice from
                // entering the same chunk twice.
                layer->AddToChunk(chunk, chunkableObject);
            }
        }
    }
}

// Fits the chunk's height to its live members and leaves x and z alone. Members spanning 0 to 4
// and 2 to 10 give a size of 10 centred at 5.
void ChunkManager::RefitChunkHeight(const Ref<Chunk>& chunk) {
    if (chunk->Count() == 0) return;
    float minY = INFINITY_F;
    float maxY = -INFINITY_F;
    for (const Weak<IChunkableObject>& member : chunk->ChunkableObjects()) {
        if (!member) continue;
        const BurstableBounds box = member->GetChunkableData();
        minY = std::min(minY, box.Min().y);
        maxY = std::max(maxY, box.Max().y);
    }
    // Only dead members: leave the chunk as it was rather than give it an upside-down height.
    if (minY > maxY) return;
    chunk->chunkBounds.size.y = maxY - minY;
    chunk->chunkBounds.center.y = (maxY + minY) / 2;
}

void ChunkManager::RefitChunkHeights(const Ref<ChunkManagerLayer>& layer) {
    for (const Ref<Chunk>& chunk : layer->chunks) RefitChunkHeight(chunk);
    // Every chunk has just been fitted, so the list of changed ones has nothing left to say.
    layer->chunksToRefit.Clear();
}

// A static layer's members keep their boxes while registered, so only chunks whose members changed can fit
// differently; the members of a dynamic layer move, and all its chunks are fitted again.
void ChunkManager::RefitChangedChunkHeights(const Ref<ChunkManagerLayer>& layer) {
    if (layer->IsDynamic()) {
        RefitChunkHeights(layer);
        return;
    }
    for (const Ref<Chunk>& chunk : layer->chunksToRefit) RefitChunkHeight(chunk);
    layer->chunksToRefit.Clear();
}

// Only the manager makes the chunks of a static layer, all of them on the grid, so the split has reached every one
// that a bounded footprint touches. A dynamic layer also has its endless chunk, and an endless box touches them all.
void ChunkManager::JoinChunksOffTheGrid(const Ref<IChunkableObject>& chunkableObject,
                                        const Ref<ChunkManagerLayer>& layer) {
    if (!IsChunkableObjectAlive(chunkableObject)) return;
    if (!layer->IsDynamic() && IsFinite(chunkableObject->GetChunkableData())) return;
    for (const Ref<Chunk>& chunk : layer->chunks) {
        if (!chunk->ContainsChunkableObject(chunkableObject) && IsObjectIntersectsChunk(chunkableObject, chunk))
            layer->AddToChunk(chunk, chunkableObject);
    }
}

// The order matters: the split may add chunks, the capacity follows their number, and the heights
// are fitted last, once membership is settled.
void ChunkManager::RegisterStaticChunkableObject(const Ref<IChunkableObject>& chunkableObject,
                                                 ChunkManagerLayerType type) {
    if (!IsPlaying()) return;
    Initialize();
    const Ref<ChunkManagerLayer> layer = GetLayer(type);
    SplitObjectOverGrid(chunkableObject, layer);
    layer->EnsureCapacity();
    JoinChunksOffTheGrid(chunkableObject, layer);
    RefitChangedChunkHeights(layer);
}

void ChunkManager::UnregisterStaticChunkableObject(const Ref<IChunkableObject>& chunkableObject,
                                                   ChunkManagerLayerType type) {
    if (!IsPlaying()) return;
    Initialize();
    const Ref<ChunkManagerLayer> layer = GetLayer(type);
    for (const Ref<Chunk>& chunk : layer->ChunksHolding(chunkableObject)) {
        layer->RemoveFromChunk(chunk, chunkableObject);
        // Count() includes dead members, so a chunk that holds only those is not removed here.
        if (chunk->Count() == 0) layer->RemoveChunk(chunk);
    }
    layer->EnsureCapacity();
}

void ChunkManager::RegisterDynamicChunkableObject(const Ref<IChunkableObject>& chunkableObject,
                                                  ChunkManagerLayerType type) {
    if (!IsPlaying()) return;
    Initialize();
    // Goes straight into the endless chunk, with no grid split and no height fit in this call.
    if (const Ref<Chunk> chunk = FirstChunkOfDynamicLayer(type)) GetLayer(type)->AddToChunk(chunk, chunkableObject);
}

void ChunkManager::UnregisterDynamicChunkableObject(const Ref<IChunkableObject>& chunkableObject,
                                                    ChunkManagerLayerType type) {
    if (!IsPlaying()) return;
    Initialize();
    if (const Ref<Chunk> chunk = FirstChunkOfDynamicLayer(type))
        GetLayer(type)->RemoveFromChunk(chunk, chunkableObject);
}

void ChunkManager::RegisterChunks(const List<Ref<IChunkableObject>>& objects, ChunkManagerLayerType type) {
    Initialize();
    const Ref<ChunkManagerLayer> layer = GetLayer(type);
    for (const Ref<IChunkableObject>& object : objects) SplitObjectOverGrid(object, layer);
    // Capacity and heights are settled once for the whole batch, not once per object as in
    // RegisterStaticChunkableObject.
    layer->EnsureCapacity();
    RefitChunkHeights(layer);
}

void ChunkManager::UnregisterChunks(const List<Ref<IChunkableObject>>& objects, ChunkManagerLayerType type) {
    if (!IsPlaying()) return;
    Initialize();
    const Ref<ChunkManagerLayer> layer = GetLayer(type);
    layer->RemoveFromEveryChunk(objects);
    // Runs from the end because RemoveChunk shrinks the list being walked.
    for (int i = layer->chunks.Count() - 1; i >= 0; --i) {
        const Ref<Chunk> chunk = layer->chunks[i];
        // The endless chunk stays even when empty, since FirstChunkOfDynamicLayer expects it at
        // index 0.
        const bool isInfiniteChunk = layer->IsDynamic() && i == 0;
        if (chunk->Count() == 0 && !isInfiniteChunk) layer->RemoveChunk(chunk);
    }
    layer->EnsureCapacity();
}

void ChunkManager::SetChunkableObjectToDynamicLayer(const List<Ref<IChunkableObject>>& objects,
                                                    ChunkManagerLayerType type) {
    if (!IsPlaying()) return;
    Initialize();
    if (const Ref<Chunk> chunk = FirstChunkOfDynamicLayer(type)) GetLayer(type)->SetChunkMembers(chunk, objects);
}

void ChunkManager::ClearChunkableObjectFromDynamicLayer(ChunkManagerLayerType type) {
    if (!IsPlaying()) return;
    Initialize();
    if (const Ref<Chunk> chunk = FirstChunkOfDynamicLayer(type)) GetLayer(type)->ClearChunkMembers(chunk);
}

void ChunkManager::ClearAll() {
    // Before Initialize there are no layers to clear, so this method does not create them.
    if (!IsPlaying() || !isInitialized) return;
    pendingVisibilityRecheckObjects.Clear();
    for (const Ref<ChunkManagerLayer>& layer : layers) {
        layer->Clear();
        // Clearing the layer takes the endless chunk along, and without a new one later dynamic
        // registrations would find no chunk.
        if (layer->IsDynamic()) AddInfiniteChunk(layer);
        layer->EnsureCapacity();
    }
}

void ChunkManager::RequestVisibilityRecheck(const Ref<IChunkableObject>& chunkableObject) {
    if (!isActive) return;
    Initialize();
    // The object is only noted here; its visibility is not worked out in this call.
    if (IsChunkableObjectAlive(chunkableObject)) pendingVisibilityRecheckObjects.Add(chunkableObject);
}

OrderedSet<Ref<IChunkableObject>> ChunkManager::GetAllChunkableObjectsInBounds(const Bounds& bounds) {
    List<ChunkManagerLayerType> all;
    for (int type = 0; type < CHUNK_LAYER_COUNT; ++type) all.Add(static_cast<ChunkManagerLayerType>(type));
    return GetAllChunkableObjectsInBoundsForSelectedLayers(all, bounds);
}

OrderedSet<Ref<IChunkableObject>> ChunkManager::GetAllChunkableObjectsInBoundsForSelectedLayers(
    const List<ChunkManagerLayerType>& layerTypes, const Bounds& bounds) {
    // An object that spans several chunks is a member of each, and the set keeps it from being
    // returned more than once.
    OrderedSet<Ref<IChunkableObject>> result;
    const BurstableBounds query = BurstConverter::ConvertBoundsToBurstable(bounds);
    std::vector<BurstableBounds> boxes;
    std::vector<uint8_t> hits;
    for (const Ref<ChunkManagerLayer>& layer : layers) {
        if (!layerTypes.Contains(layer->layerType) || layer->Count() == 0) continue;
        for (const Ref<Chunk>& chunk : layer->chunks) {
            // Strong references hold the live members through the test, and leaving out dead ones
            // keeps members, boxes and hits aligned by index.
            List<Ref<IChunkableObject>> members;
            for (const Weak<IChunkableObject>& member : chunk->ChunkableObjects()) {
                if (member) members.Add(member);
            }
            if (members.IsEmpty()) continue;
            boxes.clear();
            for (const Ref<IChunkableObject>& member : members) boxes.push_back(member->GetChunkableData());
            // Reset for each chunk so that no hit of the previous one remains. One byte per member
            // lets batches write neighbouring results independently, which a packed vector<bool>
            // would not.
            hits.assign(boxes.size(), 0);
            ChunkDataIntersectsJob{query, boxes, hits}.Run(JOB_INNER_LOOP_BATCH_COUNT);
            for (int i = 0; i < members.Count(); ++i) {
                if (hits[i]) result.Add(members[i]);
            }
        }
    }
    return result;
}

// Returns the first layer, in enum order, with a chunk that holds the object; otherwise the output
// is set to null. The search walks chunks but asks each one's identity set, not its member list.
bool ChunkManager::TryGetLayerForChunkableObject(const Ref<IChunkableObject>& chunkableObject,
                                                 Ref<ChunkManagerLayer>& layer) {
    for (const Ref<ChunkManagerLayer>& candidate : layers) {
        for (const Ref<Chunk>& chunk : candidate->chunks) {
            if (!chunk->ContainsChunkableObject(chunkableObject)) continue;
            layer = candidate;
            return true;
        }
    }
    layer = nullptr;
    return false;
}

}  // namespace hollowmere
