#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Shader;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace hollowmere {

class SkinPresetBase;

// Swaps the sprites of a character's renderers for those of its skin, after the animation has drawn the base skin.
// Each source sprite is resolved once; after that a frame's swap is a lookup.
class SkinChangerHM2 : public Object {
public:
    static constexpr std::string_view STATIC_TOKEN = "_static_";
    static constexpr int MAX_STATIC_SPRITE_CACHE_SIZE = 4096;
    static constexpr std::string_view COLOR_REPLACE_SHADER = "Sprites/ColorReplace";

    // Manages every sprite renderer below the object, or the given ones.
    void Construct(const Ref<SceneObject>& character, bool applyShader);
    void Construct(const Ref<SceneObject>& character, List<Ref<SpriteRenderer>> renderers, bool applyShader);

    void ApplySkin(const Ref<SkinPresetBase>& preset, const Ref<SkinPresetBase>& fallbackPreset = {});
    void ApplyShaderParameters();
    // A frame below 2 means none.
    void SetHeadFrameOverride(int frame) { headFrameOverride = frame < 2 ? 1 : frame; }
    void CustomLateUpdate();
    bool HasCustomHeadFrames() const { return hasCustomHeadFrames; }
    Ref<SkinPresetBase> Skin() const { return skin; }

    // Each renderer gets a material of its own with the shader.
    void ApplyShaderToAllSprites(const Ref<Shader>& shader);
    static void ApplyShaderToSprites(const Ref<Shader>& shader, const List<Ref<SpriteRenderer>>& renderers);
    // Moves the first managed renderer of that name to (x, y) in its parent, keeping its depth.
    void SetSpriteLayerPosition(std::string_view layerName, float x, float y);

    static void ResetStaticCaches();
    static void ClearStaticCaches();

private:
    struct FrameVariantKey {
        const Sprite* source;
        int frame;
        bool operator==(const FrameVariantKey&) const = default;
    };
    struct FrameVariantKeyHash {
        size_t operator()(const FrameVariantKey& key) const;
    };
    // What a renderer's sprite last came to. The animation leaves a renderer's sprite alone between its frames, so
    // most frames find the sprite of the frame before and need no lookup.
    struct LastSwap {
        Ref<Sprite> source;
        Ref<Sprite> resolved;
        bool skinnable = false;
    };

    void SetUp(List<Ref<SpriteRenderer>> renderers, bool applyShader);
    void UpdateSprites();
    const LastSwap& SwapFor(int slot, const Ref<Sprite>& source);
    Ref<Sprite> Resolve(const Ref<Sprite>& source);
    Ref<Sprite> FrameVariant(const Ref<SpriteRenderer>& renderer, const Ref<Sprite>& source,
                             const Ref<Sprite>& resolved);
    static bool IsSkinnable(const Ref<Sprite>& sprite);
    Ref<Sprite> FindSkinned(const std::string& name, std::string_view partCode, int skinId) const;

    List<Ref<SpriteRenderer>> sprites;
    std::vector<LastSwap> lastSwaps;  // by the renderer's place in `sprites`
    Weak<SceneObject> character;
    Ref<SkinPresetBase> skin;
    Ref<SkinPresetBase> fallbackSkin;
    std::unordered_map<const Sprite*, Ref<Sprite>> skinnedSpriteTopLevelHash;  // by source sprite
    std::unordered_map<FrameVariantKey, Ref<Sprite>, FrameVariantKeyHash> headFrameVariantCache;
    Weak<SpriteRenderer> headSpriteRenderer;
    Weak<SpriteRenderer> beardSpriteRenderer;
    int headFrameOverride = 1;
    bool hasCustomHeadFrames = false;
    bool hasCustomBeardFrames = false;
};

// Mark the head and the beard renderer of a character, whose talking frames the changer may show.
class HeadSpriteComponentMarker : public Behaviour {
    REFLECTED(HeadSpriteComponentMarker);
};

class BeardSpriteComponentMarker : public Behaviour {
    REFLECTED(BeardSpriteComponentMarker);
};

}  // namespace hollowmere
