/*
 * Declares the singleton that objects join in order to be shown and hidden by streaming. They
 * enter and leave under a layer, singly or as a list, with separate calls for static and dynamic
 * ones, and can be looked up by bounds.
 */
#pragma once

#include "game/foundation/MireSingleton.h"
#include "game/streaming/IChunkableObject.h"

namespace hollowmere {

class IChunkableObject;

// Both registering and unregistering ask for a layer, so whoever registers an object has to know
// its layer again when taking it out.
enum class ChunkManagerLayerType {
    StaticObjects,
    DynamicWgo,
    DropView,
    StaticWgo,
    StaticWso,
    WsoConstructorParts,
    FightingLevelStaticObjects
};

// Shows the chunks near the camera and hides the rest.
class ChunkManager : public MireSingleton<ChunkManager> {
public:
    void SetIsActive(bool value);
    void EnableCameraUpdates();
    void DisableCameraUpdates();
    void ClearAll();
    void RegisterChunks(const List<Ref<IChunkableObject>>& objects, ChunkManagerLayerType layer);
    void UnregisterChunks(const List<Ref<IChunkableObject>>& objects, ChunkManagerLayerType layer);
    // Takes no layer, unlike the registration calls: the object alone identifies the request.
    void RequestVisibilityRecheck(const Ref<IChunkableObject>& object);
    bool IsActive() const;
    void RegisterStaticChunkableObject(const Ref<IChunkableObject>& object, ChunkManagerLayerType layer);
    void UnregisterStaticChunkableObject(const Ref<IChunkableObject>& object, ChunkManagerLayerType layer);
    void RegisterDynamicChunkableObject(const Ref<IChunkableObject>& object, ChunkManagerLayerType layer);
    void UnregisterDynamicChunkableObject(const Ref<IChunkableObject>& object, ChunkManagerLayerType layer);
    OrderedSet<Ref<IChunkableObject>> GetAllChunkableObjectsInBounds(const Bounds& bounds);
};

}  // namespace hollowmere
