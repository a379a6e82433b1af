#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

// `Upright` and `Ground` stretch the sprite so that its pixels come out square under a camera that is pitched by
// `RenderSettings::spritePitch`; the object needs no rotation or scale for that.
enum class SpritePose {
    Upright,    // stands in the object's x-y plane
    Ground,     // lies in its x-z plane, over the ground and under all that stands on it
    Plain,      // in its x-y plane, not stretched
    Billboard,  // faces the camera
};

// Draws a sprite with its pivot at the object. An unturned one is snapped to the pixels of an orthographic camera.
// Solid sprites write depth; one that is translucent, by its pixels or its colour, is blended.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> sprite;
    Color color = Color::WHITE;
    SpritePose pose = SpritePose::Upright;
    bool flipX = false;
    bool flipY = false;

    // Kept from the last call while the sprite, its pose and the object's place stay as they were, so that the
    // cameras' walk over thousands of still sprites reads only the renderers.
    Bounds GetBounds() const override;
    void Submit(DrawList& list) override;

protected:
    Ref<Material> DefaultMaterial() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

private:
    REFLECTED(SpriteRenderer);

    // What the bounds were measured from, besides the transform, whose changes are heard.
    struct KeptBounds {
        Bounds bounds;
        Ref<Sprite> sprite;
        float pitch = 0;
        SpritePose pose = SpritePose::Upright;
        bool flipX = false;
        bool flipY = false;
        bool holds = false;
    };

    Bounds MeasureBounds() const;
    bool KeptBoundsHold() const;

    mutable KeptBounds kept;
};

}  // namespace engine
