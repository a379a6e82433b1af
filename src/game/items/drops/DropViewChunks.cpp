/*
 * Links a drop view to the chunk manager, which asks for its bounds and tells it whether it is in
 * view. A change of visibility updates the rigidbody state and the cached renderers, and the
 * answer is also recorded as a flag in the drop's data. The renderer cache covers the active atom
 * only, so it has to be rebuilt when that atom or its renderers change.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/items/drops/DropViewAtomBase.h"
#include "game/streaming/chunks/ChunkManager.h"

namespace hollowmere {

BurstableBounds DropView::GetChunkableData() {
    const Ref<Rigidbody> body = rb.Get();
    const Vector3 position = body ? body->Position() : GetTransform()->Position();
    // Extents are half sizes: an extent of 0.5 on an axis is passed on as 1.
    return {position + bounds.center, bounds.extents * 2.0F};
}

void DropView::UpdateChunkVisibility(bool isVisible) {
    if (isChunkVisible != isVisible) {
        isChunkVisible = isVisible;
        ApplyRigidbodyState();
        ApplyRendererVisibility();
    }
    // Called even when visibility has not changed, since the data may be new.
    WriteOnScreenFlag(isVisible);
}

// The chunks tell a drop every frame whether it is in view. Its flag lives in a table of the drop's own, so it is
// written only when the answer changes.
void DropView::WriteOnScreenFlag(bool isVisible) {
    if (!data || (onScreenFlagWrittenFor == data && onScreenFlagWritten == isVisible)) return;
    data->CanNotBeAutoDestroyed().UpdateFlag(CanNotBeAutoDestroyedReason::WhenVisibleOnScreen, isVisible);
    onScreenFlagWrittenFor = data;
    onScreenFlagWritten = isVisible;
}

void DropView::SetData(const Ref<DropData>& value) {
    data = value;
    // Forces the next visibility report to write the flag, even if the same data is set again.
    onScreenFlagWrittenFor = nullptr;
}

void DropView::ApplyRendererVisibility() {
    for (const Weak<Renderer>& renderer : cachedRenderers)
        if (const Ref<Renderer> live = renderer.Get()) live->forceRenderingOff = !isChunkVisible;
}

void DropView::CacheActiveAtomRenderers() {
    cachedRenderers.Clear();
    if (const Ref<DropViewAtomBase> atom = activeDropViewAtom.Get())
        for (const Ref<Renderer>& renderer : atom->GetComponentsInChildren<Renderer>()) cachedRenderers.Add(renderer);
    // Freshly cached renderers have not been given the current visibility yet; without this, a new
    // look on a hidden drop would render until the next change.
    ApplyRendererVisibility();
}

void DropView::RegisterInChunks() {
    const Ref<ChunkManager> chunks = ChunkManager::Instance();
    if (!chunks) return;
    chunks->RegisterDynamicChunkableObject(Ref<IChunkableObject>(this), ChunkManagerLayerType::DropView);
    registeredInChunkManager = true;
}

void DropView::UnregisterFromChunks() {
    if (!registeredInChunkManager) return;
    registeredInChunkManager = false;
    if (const Ref<ChunkManager> chunks = ChunkManager::Instance())
        chunks->UnregisterDynamicChunkableObject(Ref<IChunkableObject>(this), ChunkManagerLayerType::DropView);
}

}  // namespace hollowmere
