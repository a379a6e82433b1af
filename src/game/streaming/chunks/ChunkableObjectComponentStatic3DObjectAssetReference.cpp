/*
 * Loads a template's content under this object while it should be shown and releases it when it
 * should not. ApplyVisibility passes on changes only: it starts LoadAssetAsync, which waits for
 * the instance, or calls UnloadAsset. Since the wish can change during that wait, the handle and
 * loadVersion are shared state: each load that starts and each unload raises the number, and a
 * load that resumes compares its own before it uses the result.
 */
#include "game/streaming/chunks/ChunkableObjectComponentStatic3DObjectAssetReference.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/gameflow/GameShutdown.h"
#include "game/streaming/chunks/ChunkSizeCalculator.h"
#include "game/world/objects/Object3D.h"

namespace hollowmere {
namespace {

constexpr std::string_view CLASS_NAME = "ChunkableObjectComponentStatic3DObjectAssetReference";

}  // namespace

REFLECT(ChunkableObjectComponentStatic3DObjectAssetReference, ChunkableObjectComponent) { FIELD(assetReference); }

// A component inside loaded content would find itself here too, so the preview of authored content is never stripped
// at wake-up; the content is loaded when the component is first shown.
void ChunkableObjectComponentStatic3DObjectAssetReference::OnCreate() {
    if (!HasMeasuredBounds()) MeasureReferencedContent();
    const Ref<ChunkableObjectComponentStatic3DObjectAssetReference> owner =
        GetComponentInParent<ChunkableObjectComponentStatic3DObjectAssetReference>(Inactive::Include);
    if (!owner) StripEmbeddedObject3DHierarchy();
}

// The content is made at this object's place, so its box is the template's box carried to here.
void ChunkableObjectComponentStatic3DObjectAssetReference::MeasureReferencedContent() {
    const Ref<SceneObject> content = Assets::Load<SceneObject>(assetReference.Address());
    if (!content) return;
    bounds = ChunkSizeCalculator::CalculateChunkBounds(content);
    // With the template at x 3 and its box centred at 5, an object at 40 reports a centre of 42,
    // since GetChunkableData adds the difference in position.
    initialBoundsPosition = content->GetTransform()->Position();
}

void ChunkableObjectComponentStatic3DObjectAssetReference::OnDestroy() { UnloadAsset(); }

// The object itself stays active: only its content comes and goes.
void ChunkableObjectComponentStatic3DObjectAssetReference::ApplyVisibility() {
    const bool desired = ShouldBeActive();
    // Empty until the first call, so that one acts whichever way it goes; later repeats of the
    // same state stop here.
    if (lastAppliedShouldBeActive == desired) return;
    lastAppliedShouldBeActive = desired;
    Log::Message("[{0}] ApplyVisibility: {1} {2}", CLASS_NAME, GetSceneObject()->Name(), desired);
    if (desired) {
        LoadAssetAsync();
    } else {
        UnloadAsset();
    }
}

Task<> ChunkableObjectComponentStatic3DObjectAssetReference::LoadAssetAsync() {
    Log::Message("[{0}] LoadAssetAsync: {1} {2}", CLASS_NAME, GetSceneObject()->Name(), loadVersion);
    if (loadedInstanceHandle.IsValid()) co_return;
    const int version = ++loadVersion;
    const AssetHandle handle = InstantiateAsync(assetReference.Address(), GetTransform());
    // Stored before the wait, so that a second call sees a load under way and an unload can
    // release it midway.
    loadedInstanceHandle = handle;
    co_await handle.WhenDone();

    // An invalid handle is not reported as an error; it falls through to the check below.
    if (!handle.Succeeded() && handle.IsValid() && handle.IsDone()) {
        Log::Error("[ChunkableObjectComponentStatic3DObjectAssetReference] Failed to instantiate [{0}]: {1}",
                   GetSceneObject()->Name(), handle.Error());
        ReleaseHandleIfCurrent(handle);
        co_return;
    }
    // Load, unload, load gives numbers 1, 2, 3: the first load resumes with 1, finds 3 and gives
    // up, and the handle check keeps it from releasing the newer load's instance.
    const bool isStillWanted = version == loadVersion && ShouldBeActive() && !IsDestroyed();
    const Ref<SceneObject> instance = handle.Succeeded() ? handle.Result<SceneObject>() : nullptr;
    if (!isStillWanted || !instance) {
        ReleaseHandleIfCurrent(handle);
        co_return;
    }
    instance->GetTransform()->SetLocalPosition(Vector3::ZERO);
    object3D = instance->GetComponent<Object3D>();
    // A copy of this component on the instance would manage content of its own, so it goes.
    if (const auto nested = instance->GetComponent<ChunkableObjectComponentStatic3DObjectAssetReference>())
        DestroyNow(nested);
}

void ChunkableObjectComponentStatic3DObjectAssetReference::UnloadAsset() {
    ++loadVersion;
    ReleaseLoadedInstance();
}

void ChunkableObjectComponentStatic3DObjectAssetReference::ReleaseHandleIfCurrent(const AssetHandle& handle) {
    if (loadedInstanceHandle == handle) ReleaseLoadedInstance();
}

// Releasing the handle destroys the instance; while the program quits the store is left alone.
void ChunkableObjectComponentStatic3DObjectAssetReference::ReleaseLoadedInstance() {
    if (loadedInstanceHandle.IsValid() && !GameShutdown::IsQuitting()) loadedInstanceHandle.Release();
    // Cleared even while quitting, so IsLoadedOrLoading turns false and a later release finds
    // nothing.
    loadedInstanceHandle = {};
    object3D = nullptr;
}

void ChunkableObjectComponentStatic3DObjectAssetReference::StripEmbeddedObject3DHierarchy() {
    const Ref<Object3D> embedded = GetComponent<Object3D>();
    if (!embedded) return;
    DestroyNow(embedded);
    object3D = nullptr;
    const Ref<Transform> transform = GetTransform();
    // From the last to the first, because destroying a child at once shifts the indices of those
    // after it.
    for (int i = transform->ChildCount() - 1; i >= 0; --i)
        DestroyObjectInternal(transform->GetChild(i)->GetSceneObject());
}

void ChunkableObjectComponentStatic3DObjectAssetReference::DestroyObjectInternal(const Ref<SceneObject>& object) {
    if (object) DestroyNow(object);
}

}  // namespace hollowmere
