#pragma once

#include "engine/scene/Behaviour.h"
#include "game/streaming/chunks/ChunkBoundsPair.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

// Static decoration that is switched off while the camera is far from it.
class ChunkableObjectComponent : public Behaviour, public IChunkableObject {
public:
    ChunkBoundsPair bounds;         // measured when content is prepared
    Vector3 initialBoundsPosition;  // where the object stood then

    bool CustomVisibilityDisabled() const { return customVisibilityDisabled; }
    // Fights hide the object with this, wherever the camera is.
    void SetCustomVisibilityDisabled(bool value);
    bool ShouldBeActive() const { return isVisible && !customVisibilityDisabled; }

    virtual void CalculateChunkBounds();
    // Content may leave the box out: then it is measured when the object is made.
    bool HasMeasuredBounds() const;
    // Fixed at the first call: the object is not expected to move while registered.
    BurstableBounds GetChunkableData() override;
    void UpdateChunkVisibility(bool isVisible) override;

protected:
    void OnCreate() override;
    virtual void ApplyVisibility();

    bool isVisible = true;

private:
    REFLECTED(ChunkableObjectComponent);
    bool chunkBoundsCalculated = false;
    BurstableBounds chunkBounds;
    bool customVisibilityDisabled = false;
};

}  // namespace hollowmere
