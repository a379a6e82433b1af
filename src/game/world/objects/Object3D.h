#pragma once

#include "engine/scene/Behaviour.h"
#include "game/world/objects/Object3DMeshData.h"

namespace engine {
class Animator;
class Collider;
class SpriteAtlas;
}  // namespace engine

namespace hollowmere {

class HorizontalSprite;
class Object3DMesh;
class Object3DMeshAnimation;
class VerticalSprite;

// The root of a world model: its meshes, flat and upright sprites and colliders. What it does to the look it passes
// to every mesh: fading while it hides the player, the selection tint, the felling height of a tree.
class Object3D : public Behaviour {
public:
    static constexpr const char* TEXTURE_EXTENSION = ".png";
    static constexpr const char* DEFAULT_HOR_SPRITE_NAME = "New Horizontal Sprite";
    static constexpr const char* DEFAULT_VER_SPRITE_NAME = "New Vertical Sprite";

    List<Ref<Object3DMeshData>> modelsData;
    List<Object3DSpriteData> spritesData;
    List<Weak<Object3DMesh>> object3DMeshes;
    List<Weak<HorizontalSprite>> horizontalSprites;
    List<Weak<VerticalSprite>> verticalSprites;
    List<Weak<Collider>> cachedColliders;
    Ref<SpriteAtlas> spriteAtlas;
    List<Weak<Object3DMeshAnimation>> meshAnimations;
    Weak<Animator> animator;
    bool isConstructorPart = false;  // for the tools only
    bool isVisible = true;           // for the tools only

    const List<Weak<Object3DMesh>>& Object3DMeshes() const { return object3DMeshes; }
    const List<Weak<HorizontalSprite>>& HorizontalSprites() const { return horizontalSprites; }
    const List<Weak<Collider>>& CachedColliders() const { return cachedColliders; }
    // 0 is the normal look, 1 fully faded.
    float TransparencyValue() const { return transparencyValue; }
    void SetTransparencyValue(float value);
    bool IsATree() const;

    void SetTransparency(float value);
    void SetSelectionTint(Color color, float amount);
    void ReapplyMaterials();
    void SetTreeHeightValue(float value);
    void FixCollidersLossyScale();
    // Switches the texture animations of the meshes on or off.
    void SetAnimatableState(bool isAnimatable);
    // Puts back the textures that the animations replaced.
    void ResetToStaticState();

private:
    REFLECTED(Object3D);

    void OnCreate() override;
    void HideWaterfallParticlesIfSwitchedOff();

    float transparencyValue = 0;
};

}  // namespace hollowmere
