#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/rendering/VerticalSprite.h"

namespace engine {
class MeshCollider;
class MeshFilter;
class SpriteRenderer;
}  // namespace engine

namespace hollowmere {

// Turns a negative x scale into a horizontal flip, so that the sprite is always drawn with a positive scale.
class SpriteFlipHandler : public Behaviour {
protected:
    void OnAfterFrame() override;

private:
    REFLECTED(SpriteFlipHandler);

    Weak<SpriteRenderer> rend;  // the one on this object when left empty
};

// A number drawn with digit sprites, right-aligned at its own place and growing to the left.
class SpriteText : public Behaviour {
public:
    static constexpr std::string_view SPRITE_PREFIX = "sprfont_";

    void SetText(std::string_view text);

private:
    REFLECTED(SpriteText);

    Weak<SpriteRenderer> sprite;  // the template, a child
    float padding = 10.0f / 96;   // from one character to the next
};

// An upright sprite that is drawn only into shadows.
class VerticalSpriteShadowCaster : public VerticalSprite {
protected:
    void OnCreate() override;

private:
    REFLECTED(VerticalSpriteShadowCaster);
};

// Puts a mesh on the layer that the see-through check around the player casts against.
class TransparencyOccluderMeshCollider : public Behaviour {
public:
    static constexpr int OCCLUDER_LAYER = 15;

    void ApplyParameters();

private:
    REFLECTED(TransparencyOccluderMeshCollider);

    Weak<MeshFilter> meshFilter;
    Weak<MeshCollider> meshCollider;
};

// Marks an object for the authoring tools; it is gone once the game runs.
class TransparencyOccluderObject : public Behaviour {
protected:
    void OnCreate() override { Destroy(this); }

private:
    REFLECTED(TransparencyOccluderObject);
};

}  // namespace hollowmere
