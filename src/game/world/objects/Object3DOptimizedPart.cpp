/*
 * Gives a merged mesh its atlas texture through the renderer's property block, which leaves the
 * material itself alone. ApplyPropertyBlock runs on creation and takes the packed texture if there
 * is one, else the texture of the atlas's first usable sprite. Textures found through sprites are
 * kept in one static map by atlas name, which holds them weakly and so doesn't keep them alive.
 */
#include "game/world/objects/Object3DOptimizedPart.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace hollowmere {

REFLECT(Object3DOptimizedPart, Behaviour) {
    FIELD(isShadow);
    FIELD(sourceAtlas);
    FIELD(packedAtlasTexture);
    FIELD(lutTexture);
}

namespace {

const ShaderProperty MAIN_TEX = "_MainTex";
const ShaderProperty REPLACE_LUT = "_ReplaceLUT";

// One texture per atlas, shared by every merged stage drawn from it.
OrderedMap<std::string, Weak<Texture>>& AtlasTextureCache() {
    static OrderedMap<std::string, Weak<Texture>> cache;
    return cache;
}

Ref<Texture> FirstSpriteTexture(const Ref<SpriteAtlas>& atlas) {
    for (const std::string& name : atlas->SpriteNames()) {
        const Ref<Sprite> sprite = atlas->GetSprite(name);
        if (sprite && sprite->GetTexture()) return sprite->GetTexture();
    }
    return nullptr;
}

}  // namespace

void Object3DOptimizedPart::OnCreate() { ApplyPropertyBlock(); }

void Object3DOptimizedPart::ApplyPropertyBlock() {
    cachedRenderer = GetComponent<Renderer>();
    const Ref<Renderer> meshRenderer = cachedRenderer;
    if (!meshRenderer) return;
    if (!cachedAtlasTexture)
        cachedAtlasTexture = packedAtlasTexture ? packedAtlasTexture : ResolveAtlasTexture(sourceAtlas);
    if (!cachedAtlasTexture) return;
    // Starts from a copy of the renderer's present block, so values that others wrote there
    // survive when the block is written back.
    mpb = meshRenderer->PropertyBlock();
    mpb.SetTexture(MAIN_TEX, cachedAtlasTexture);
    if (lutTexture) mpb.SetTexture(REPLACE_LUT, lutTexture);
    meshRenderer->PropertyBlock() = mpb;
}

void Object3DOptimizedPart::SetSourceAtlas(const Ref<SpriteAtlas>& atlas) {
    sourceAtlas = atlas;
    // Without this the next ApplyPropertyBlock would go on using the old atlas's texture.
    cachedAtlasTexture = nullptr;
}

Ref<Texture> Object3DOptimizedPart::ResolveAtlasTexture(const Ref<SpriteAtlas>& atlas) {
    if (!atlas || atlas->SpriteNames().IsEmpty()) return nullptr;
    OrderedMap<std::string, Weak<Texture>>& cache = AtlasTextureCache();
    const std::string tag = atlas->Name();
    Weak<Texture> cached;
    if (cache.TryGet(tag, cached)) {
        if (cached) return cached;
        // The texture has died since it was stored, so the entry goes and the sprites are searched
        // again.
        cache.Remove(tag);
    }
    const Ref<Texture> texture = FirstSpriteTexture(atlas);
    // A failed search isn't stored, so the next call tries again.
    if (texture) cache.Set(tag, texture);
    return texture;
}

void Object3DOptimizedPart::ClearAtlasTextureCache() { AtlasTextureCache().Clear(); }

void Object3DOptimizedPart::ResetStaticCaches() { AtlasTextureCache().Clear(); }

}  // namespace hollowmere
