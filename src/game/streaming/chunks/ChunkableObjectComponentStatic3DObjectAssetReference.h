#pragma once

#include <optional>

#include "engine/assets/AssetReference.h"
#include "engine/tasks/Task.h"
#include "game/streaming/chunks/ChunkableObjectComponent.h"

namespace hollowmere {

class Object3D;

// Decoration whose 3D content stays out of the scene: it is made from a template while in view, and given back after.
class ChunkableObjectComponentStatic3DObjectAssetReference : public ChunkableObjectComponent {
public:
    AssetReference assetReference;

    // The stored pair stays as it was measured.
    void CalculateChunkBounds() override {}
    // Measures the referenced template as if it stood at this object, for content that leaves the box out.
    void MeasureReferencedContent();
    void StripEmbeddedObject3DHierarchy();
    bool IsLoadedOrLoading() const { return loadedInstanceHandle.IsValid(); }
    Ref<Object3D> LoadedObject3D() const { return object3D; }

protected:
    void ApplyVisibility() override;

private:
    REFLECTED(ChunkableObjectComponentStatic3DObjectAssetReference);
    void OnCreate() override;
    void OnDestroy() override;

    Task<> LoadAssetAsync();
    void UnloadAsset();
    void ReleaseHandleIfCurrent(const AssetHandle& handle);
    void ReleaseLoadedInstance();
    static void DestroyObjectInternal(const Ref<SceneObject>& object);

    AssetHandle loadedInstanceHandle;
    int loadVersion = 0;  // a load that finds another number on completion is stale
    Weak<Object3D> object3D;
    std::optional<bool> lastAppliedShouldBeActive;
};

}  // namespace hollowmere
