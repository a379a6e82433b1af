#pragma once

#include "game/foundation/MireSingleton.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Canvas;
}

namespace hollowmere {

class WgoData;

// A bobbing arrow over the world object that a tutorial points at. When the object is far from the keeper, the arrow
// keeps to the edge of a region around him and turns toward it. The target is kept in the player's record.
class UITutorialArrow : public MireSingleton<UITutorialArrow>, public IMireGUIElement {
public:
    void Init() override;

    void Attach(const Ref<WgoData>& target);
    void Attach(std::string_view wgoCustomTag);
    void UnAttach();

    Ref<WgoData> Target() const { return wgoData; }

protected:
    void OnDestroy() override;

private:
    REFLECTED(UITutorialArrow);
    void OnAfterFrame() override;
    Vector2 HalfReach(float scale) const;
    Vector2 KeptOffTheBubbles(Vector2 at, Vector2 way, Vector2 screenCenter, float scale) const;
    bool LiesPastTheTarget(Vector2 fromKeeper, Vector2 targetFromKeeper, float scale) const;
    void PointAtFromAboveOrBelow(Vector2 target, Vector2 screenCenter, float scale);
    Vector3 AimedPoint();

    Weak<Canvas> canvas;
    Weak<Transform> insideObj;
    float timeK = 7;   // radians a second of the bobbing
    float timeK2 = 4;  // its amplitude
    float timeK3 = 4;  // its centre height
    float widthScreenDivider = 6.6f;
    float heightScreenDivider = 6.4f;
    float width = 0;  // half-size of the central region
    float height = 0;
    Ref<WgoData> wgoData;
    // The door the keeper goes through on his way to the target, while he is in another room than it; worked out
    // again when he comes into another room or the target changes.
    Ref<WgoData> wayThrough;
    Ref<WgoData> wayThroughTarget;
    int wayThroughFromArea = -2;
};

}  // namespace hollowmere
