#pragma once

#include <array>

#include "game/Prelude.h"
#include "game/foundation/MireSingleton.h"
#include "game/streaming/chunks/ChunkManagerLayer.h"

namespace engine {
class Camera;
class CameraBrain;
}  // namespace engine

namespace hollowmere {

// Files every streamed view into a chunk of its layer and, after each camera update, tells each whether it is in
// view, about to be, or out of range. It has no per-frame work of its own.
class ChunkManager : public MireSingleton<ChunkManager> {
public:
    static constexpr int JOB_INNER_LOOP_BATCH_COUNT = 4;
    static constexpr float CHUNK_HEIGHT = 30.0f;  // centre y of a new grid chunk
    // A camera step between these two (world units) lets views load their parts over the next frames.
    static constexpr float PANNING_MIN_CAMERA_DISTANCE = 0.001f;
    static constexpr float PANNING_MAX_CAMERA_DISTANCE = 3.0f;
    static constexpr Vector3 CHUNK_SIZE_SWITCH{22, 30, 14};
    static constexpr Vector3 CHUNK_SIZE_DEFAULT{18, 30, 10};

    // The grid step in x and z, and the height of a new chunk, on the current platform.
    static Vector3 ResolveChunkSize();
    // False for none and for a destroyed view.
    static bool IsChunkableObjectAlive(const Ref<IChunkableObject>& chunkableObject);

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }
    Vector3 ChunkSize() const { return chunkSize; }
    Ref<ChunkManagerLayer> GetLayer(ChunkManagerLayerType type) const;

    // These do nothing while the game is not playing.
    void RegisterStaticChunkableObject(const Ref<IChunkableObject>& chunkableObject, ChunkManagerLayerType layer);
    void UnregisterStaticChunkableObject(const Ref<IChunkableObject>& chunkableObject, ChunkManagerLayerType layer);
    // Only for `DynamicWgo` and `DropView`.
    void RegisterDynamicChunkableObject(const Ref<IChunkableObject>& chunkableObject, ChunkManagerLayerType layer);
    void UnregisterDynamicChunkableObject(const Ref<IChunkableObject>& chunkableObject, ChunkManagerLayerType layer);
    void UnregisterChunks(const List<Ref<IChunkableObject>>& objects, ChunkManagerLayerType layer);
    void SetChunkableObjectToDynamicLayer(const List<Ref<IChunkableObject>>& objects, ChunkManagerLayerType layer);
    void ClearChunkableObjectFromDynamicLayer(ChunkManagerLayerType layer);
    void ClearAll();

    // Splits each object over the layer's grid, whatever the kind of layer.
    void RegisterChunks(const List<Ref<IChunkableObject>>& objects, ChunkManagerLayerType layer);
    // The object's real state is sent at the end of the next pass.
    void RequestVisibilityRecheck(const Ref<IChunkableObject>& chunkableObject);

    OrderedSet<Ref<IChunkableObject>> GetAllChunkableObjectsInBounds(const Bounds& bounds);
    OrderedSet<Ref<IChunkableObject>> GetAllChunkableObjectsInBoundsForSelectedLayers(
        const List<ChunkManagerLayerType>& layerTypes, const Bounds& bounds);
    // The first layer, in type order, with a chunk that holds the object.
    bool TryGetLayerForChunkableObject(const Ref<IChunkableObject>& chunkableObject, Ref<ChunkManagerLayer>& layer);

    // Switched on when a game scene has loaded, off on the way back to the menu.
    void EnableCameraUpdates();
    void DisableCameraUpdates();
    void TrySubscribeCameraUpdates();
    void UnsubscribeCameraUpdates();
    // Before the render resolution changes.
    void ForceProcessVisibility();
    void TryProcessChunkVisibility(bool isCameraUpdate);
    void DispatchChunkVisibilityState(const Ref<IChunkableObject>& chunkableObject, ChunkVisibilityState state,
                                      bool allowAsyncPartsLoad);
    ChunkVisibilityState CalculateObjectVisibilityState(const Ref<IChunkableObject>& chunkableObject,
                                                        const Ref<ChunkManagerLayer>& layer,
                                                        std::span<const BurstablePlane> planes);

    bool ListensToCamera() const { return listensToCamera; }

private:
    REFLECTED(ChunkManager);
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize();
    bool IsPlaying() const;
    void SplitObjectOverGrid(const Ref<IChunkableObject>& chunkableObject, const Ref<ChunkManagerLayer>& layer);
    bool IsObjectIntersectsChunk(const Ref<IChunkableObject>& chunkableObject, const Ref<Chunk>& chunk) const;
    void JoinChunksOffTheGrid(const Ref<IChunkableObject>& chunkableObject, const Ref<ChunkManagerLayer>& layer);
    static void RefitChunkHeight(const Ref<Chunk>& chunk);
    void RefitChunkHeights(const Ref<ChunkManagerLayer>& layer);
    void RefitChangedChunkHeights(const Ref<ChunkManagerLayer>& layer);
    void AddInfiniteChunk(const Ref<ChunkManagerLayer>& layer);
    Ref<Chunk> FirstChunkOfDynamicLayer(ChunkManagerLayerType layer) const;

    void OnCameraUpdated(Ref<CameraBrain> brain);
    bool CheckCameraPanning(Vector3 cameraPosition);
    void ProcessChunkVisibility(const Ref<Camera>& camera, bool allowAsyncPartsLoad);
    void ProcessStaticLayer(const Ref<ChunkManagerLayer>& layer, bool allowAsyncPartsLoad);
    void CollectChunkCandidates(const Ref<ChunkManagerLayer>& layer);
    void ClassifyCandidates(const Ref<ChunkManagerLayer>& layer);
    void CollectObjectsToHide(const Ref<ChunkManagerLayer>& layer);
    void DispatchStaticLayer(const Ref<ChunkManagerLayer>& layer, bool allowAsyncPartsLoad);
    void MarkVisible(const Ref<ChunkManagerLayer>& layer, const Weak<IChunkableObject>& object);
    void MarkPrewarmed(const Ref<ChunkManagerLayer>& layer, const Weak<IChunkableObject>& object);
    static void ResolveReceivers(IChunkableObject& object);
    void ProcessDynamicLayer(const Ref<ChunkManagerLayer>& layer, bool allowAsyncPartsLoad);
    void ProcessVisibilityRechecks();
    void ClassifyChunks(const Ref<ChunkManagerLayer>& layer);
    void ClassifyObjects(const List<Weak<IChunkableObject>>& objects, ChunkVisibilityJobBuffer& buffer,
                         const Ref<ChunkManagerLayer>& layer, int batchSize);

    Vector3 chunkSize = CHUNK_SIZE_DEFAULT;
    List<Ref<ChunkManagerLayer>> layers;  // index = ChunkManagerLayerType
    OrderedSet<Weak<IChunkableObject>> pendingVisibilityRecheckObjects;
    bool cameraUpdatesEnabled = false;
    bool listensToCamera = false;
    bool isInitialized = false;
    bool isProcessingVisibility = false;
    Vector3 lastVisibilityCameraPosition;
    bool hasLastVisibilityCameraPosition = false;
    std::array<Plane, 6> cachedFrustumPlanes;
    std::array<BurstablePlane, 6> cachedBurstablePlanes;
    ChunkVisibilityJobBuffer singleObjectJobBuffer;
    bool isActive = false;
    uint32_t passNumber = 0;  // counts the passes over static layers; see ChunkPassMarks
};

}  // namespace hollowmere
