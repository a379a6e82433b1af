#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace hollowmere {

class SkinPresetHM2;

// Swaps the sprites of a character's renderers for those of its skin, after the animation has drawn the base skin.
// Each source sprite is resolved once; after that a frame's swap is a lookup.
class SkinChangerHM2 : public Object {
public:
    static constexpr std::string_view STATIC_TOKEN = "_static_";
    static constexpr int MAX_STATIC_SPRITE_CACHE_SIZE = 4096;

    // Manages every sprite renderer below the object, or the given ones.
    void Construct(const Ref<SceneObject>& character, bool applyShader);
    void Construct(const Ref<SceneObject>& character, List<Ref<SpriteRenderer>> renderers, bool applyShader);

    void ApplySkin(const Ref<SkinPresetHM2>& preset, const Ref<SkinPresetHM2>& fallbackPreset = {});
    void ApplyShaderParameters();
    // A frame below 2 means none.
    void SetHeadFrameOverride(int frame) { headFrameOverride = frame < 2 ? 1 : frame; }
    void CustomLateUpdate();
    bool HasCustomHeadFrames() const { return hasCustomHeadFrames; }
    Ref<SkinPresetHM2> Skin() const { return skin; }

    static void ClearStaticCaches();

private:
    void SetUp(List<Ref<SpriteRenderer>> renderers, bool applyShader);
    // The recolouring shader of the customization window's copy of the player.
    void UseColorReplaceShader();
    void UpdateSprites();
    Ref<Sprite> Resolve(const Ref<Sprite>& source);
    Ref<Sprite> FrameVariant(const Ref<SpriteRenderer>& renderer, const Ref<Sprite>& resolved);
    static bool IsSkinnable(const Ref<Sprite>& sprite);
    Ref<Sprite> FindSkinned(const std::string& name, std::string_view partCode, int skinId) const;

    List<Ref<SpriteRenderer>> sprites;
    Weak<SceneObject> character;
    Ref<SkinPresetHM2> skin;
    Ref<SkinPresetHM2> fallbackSkin;
    std::unordered_map<const Sprite*, Ref<Sprite>> skinnedSpriteTopLevelHash;  // by source sprite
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
