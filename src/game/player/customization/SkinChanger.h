#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Prelude.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace hollowmere {
class SkinPresetBase;
}

namespace MirelightTechnology {

// The library's sprite swapper for characters whose sprites carry a three-digit skin id ("012_bdy_walk_down_01").
// Unlike the game's own changer it swaps only after the next frame, and knows no talking frames.
class SkinChanger : public Object {
public:
    static constexpr std::string_view COLOR_ADJUST_SHADER = "Sprites/ColorAdjust";

    // Manages every sprite renderer below the object, or the given ones.
    void Construct(const Ref<SceneObject>& character, bool applyShader);
    void Construct(const Ref<SceneObject>& character, List<Ref<SpriteRenderer>> renderers, bool applyShader);

    // The sprites change at the next `CustomLateUpdate`.
    void ApplySkin(const Ref<hollowmere::SkinPresetBase>& preset,
                   const Ref<hollowmere::SkinPresetBase>& fallbackPreset = {});
    void CustomLateUpdate();

    static void ClearStaticCaches();

private:
    void SetUp(List<Ref<SpriteRenderer>> renderers, bool applyShader);
    void UpdateSprite(const Ref<SpriteRenderer>& renderer);
    Ref<Sprite> Resolve(const Ref<Sprite>& source);
    Ref<Sprite> FindSkinned(const std::string& name, std::string_view partCode, int skinId) const;
    static bool IsSkinnable(const Ref<Sprite>& sprite);

    List<Ref<SpriteRenderer>> sprites;
    Weak<SceneObject> character;
    Ref<hollowmere::SkinPresetBase> skin;
    Ref<hollowmere::SkinPresetBase> fallbackSkin;
    std::unordered_map<const Sprite*, Ref<Sprite>> skinnedSprites;  // by source sprite
};

}  // namespace MirelightTechnology
