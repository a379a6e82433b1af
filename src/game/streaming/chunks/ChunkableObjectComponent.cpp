/*
 * Keeps a measured box for a scene object and switches the object on or off as streaming and the
 * custom hide flag decide. Both setters store their value and go through ApplyVisibility, which
 * combines the two, so neither undoes the other.
 */
#include "game/streaming/chunks/ChunkableObjectComponent.h"

#include "engine/reflect/Reflect.h"
#include "game/streaming/chunks/ChunkSizeCalculator.h"

namespace hollowmere {

REFLECT(ChunkableObjectComponent, Behaviour) {
    FIELD(bounds);
    FIELD(initialBoundsPosition);
}

bool ChunkableObjectComponent::HasMeasuredBounds() const {
    // Two boxes of zero size stand for never measured.
    return bounds.withShadows.Size() != Vector3::ZERO || bounds.withoutShadows.Size() != Vector3::ZERO;
}

void ChunkableObjectComponent::OnCreate() {
    if (!HasMeasuredBounds()) CalculateChunkBounds();
}

void ChunkableObjectComponent::SetCustomVisibilityDisabled(bool value) {
    if (customVisibilityDisabled == value) return;
    customVisibilityDisabled = value;
    ApplyVisibility();
}

void ChunkableObjectComponent::CalculateChunkBounds() {
    initialBoundsPosition = GetTransform()->Position();
    bounds = ChunkSizeCalculator::CalculateChunkBounds(GetSceneObject());
}

// Measured where the object stood when its content was prepared, then carried along to where it stands now.
BurstableBounds ChunkableObjectComponent::GetChunkableData() {
    if (!chunkBoundsCalculated) {
        const Bounds measured = bounds.GetBounds();
        const Vector3 moved = GetTransform()->Position() - initialBoundsPosition;
        // Measured at x 10 and now at 25, the centre shifts by 15; the size is twice the extents.
        chunkBounds = {measured.center + moved, measured.extents * 2};
        chunkBoundsCalculated = true;
        // Starts from the object's present state, so a later change of the custom flag does not
        // show an object that was inactive.
        isVisible = GetSceneObject()->IsActiveSelf();
    }
    return chunkBounds;
}

void ChunkableObjectComponent::UpdateChunkVisibility(bool visible) {
    isVisible = visible;
    ApplyVisibility();
}

void ChunkableObjectComponent::ApplyVisibility() {
    const bool shouldBeActive = ShouldBeActive();
    if (shouldBeActive != GetSceneObject()->IsActiveSelf()) GetSceneObject()->SetActive(shouldBeActive);
}

}  // namespace hollowmere
