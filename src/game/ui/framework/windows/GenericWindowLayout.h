#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class VerticalLayoutGroup;
}  // namespace engine

namespace hollowmere {

// The frame of a window that comes both with and without a header.
class GenericWindowLayout : public Behaviour {
public:
    void UpdateSize(bool isSmall);

private:
    REFLECTED(GenericWindowLayout);

    Weak<SceneObject> header;
    Weak<RectTransform> maskRectTransform;
    // Distances inwards from the bottom left and the top right corner.
    Vector2 maskOffsetMinWithHeader{13, 13};
    Vector2 maskOffsetMaxWithHeader{13, 36};
    Vector2 maskOffsetMinWithoutHeader{13, 13};
    Vector2 maskOffsetMaxWithoutHeader{13, 13};
    Weak<VerticalLayoutGroup> windowLayoutGroup;
    int layoutGroupTopPaddingWithHeader = 47;
    int layoutGroupTopPaddingWithoutHeader = 24;
    List<Weak<Image>> backgroundImages;
    Ref<Sprite> backgroundSpriteBig;
    Ref<Sprite> backgroundSpriteSmall;
};

}  // namespace hollowmere
