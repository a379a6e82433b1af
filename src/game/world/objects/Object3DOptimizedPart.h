#pragma once

#include "engine/render/ShaderValues.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Renderer;
class SpriteAtlas;
class Texture;
}  // namespace engine

namespace hollowmere {

// The merged mesh of one stage of a structure, drawn with one atlas texture that all such meshes share.
class Object3DOptimizedPart : public Behaviour {
public:
    bool isShadow = false;  // for the tools only
    Ref<SpriteAtlas> sourceAtlas;
    Ref<Texture> packedAtlasTexture;
    Ref<Texture> lutTexture;

    void ApplyPropertyBlock();
    void SetSourceAtlas(const Ref<SpriteAtlas>& atlas);
    // Takes effect at the next ApplyPropertyBlock.
    void SetLutTexture(const Ref<Texture>& texture) { lutTexture = texture; }

    static Ref<Texture> ResolveAtlasTexture(const Ref<SpriteAtlas>& atlas);
    // Both are called when all game data is reset.
    static void ClearAtlasTextureCache();
    static void ResetStaticCaches();

private:
    REFLECTED(Object3DOptimizedPart);

    void OnCreate() override;

    Ref<Texture> cachedAtlasTexture;
    MaterialPropertyBlock mpb;
    Weak<Renderer> cachedRenderer;
};

}  // namespace hollowmere
