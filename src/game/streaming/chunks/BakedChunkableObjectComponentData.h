#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/streaming/chunks/IChunkableObject.h"

namespace hollowmere {

class BakedChunkableObjectComponent;
class GDPointData;

// A piece of decoration kept as data: it borrows a pooled view only while it is near the camera and its GD point, if
// it has one, is enabled.
class BakedChunkableObjectComponentData : public Object, public IChunkableObject, public IChunkVisibilityStateReceiver {
public:
    std::string pathToObject;  // the pool path of the view's template
    Vector3 worldPos;
    Vector3 lossyScale = Vector3::ONE;
    Quaternion rotation;
    BurstableChunkBoundsPair chunkBounds;
    Vector3 gndLocalPos;          // of the view's flat ground sprite
    std::string parentGdPointId;  // empty when the decoration belongs to no GD point

    // A record whose content leaves the box out is measured from its view's template the first time.
    BurstableBounds GetChunkableData() override;
    void MeasureFromTemplate();
    void UpdateChunkVisibilityState(ChunkVisibilityState) override {}
    void ReleaseAssetPrewarm() {}
    void UpdateChunkVisibility(bool isVisible) override;

    void RefreshViewVisibility();
    bool IsDisabledByParentGdPoint();
    void UnsubscribeFromParentGdPoint();
    bool IsVisible() const { return isVisible; }
    Ref<BakedChunkableObjectComponent> View() const { return view; }

private:
    REFLECTED(BakedChunkableObjectComponentData);
    void OnGdPointStateChanged(bool enabled);
    void OnGoToMainMenu();

    bool isVisible = false;
    bool isMeasured = false;
    Weak<BakedChunkableObjectComponent> view;
    Ref<GDPointData> parentGdPointData;
};

}  // namespace hollowmere
