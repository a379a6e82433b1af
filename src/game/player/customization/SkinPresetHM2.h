#pragma once

#include "engine/assets/Asset.h"
#include "game/player/customization/CustomizationTypes.h"
#include "game/player/customization/SkinPresetPartHM2.h"

namespace engine {
class Image;
class ShaderValues;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace hollowmere {

// One character look: which numbered skin each body part wears, and how it is tinted. Character sprites are named
// by their skin: four digits, an underscore, the part's three letters, and the rest ("9003_hed_static_down").
class SkinPresetHM2 : public Asset {
public:
    static constexpr std::string_view ADDRESS_PREFIX = "Assets/AddressableAssets/Skins/";

    bool isPlayerPreset = false;
    Ref<SkinPresetPartHM2> body;
    Ref<SkinPresetPartHM2> head;
    Ref<SkinPresetPartHM2> arms;
    Ref<SkinPresetPartHM2> beard;
    Ref<SkinPresetPartHM2> hairstyle;
    Ref<Texture> palette;  // when set, it stands for every part's own
    float hue = 0;
    float saturation = 0;
    float velocity = 0;
    float contrast = 0;
    float brightness = 0;

    // None, with an error, when there is no such preset. `Load` also answers none for an empty id.
    static Ref<SkinPresetHM2> LoadAsset(std::string_view id);
    static Ref<SkinPresetHM2> Load(std::string_view id);

    // The skin that a part code ("bdy", "hed", ...) wears: 0 hides the part, -1 keeps the base sprite.
    int DefineSkinIdFor(std::string_view partCode) const;
    int GetSkinPresetPartId(PlayerColorCustomizationType slot) const;
    Ref<SkinPresetPartHM2> GetHeadPartForDisplay() const { return head; }

    // Tints each renderer as the part that its object's name stands for.
    void ApplyShaderParametersTo(const List<Ref<SpriteRenderer>>& renderers) const;
    // Colours the image's material as the part when the image carries the part's name.
    bool TryToApply(const Ref<Image>& image, std::string_view partName, const Ref<SkinPresetPartHM2>& part) const;
    bool TryToApply(const Ref<SpriteRenderer>& renderer, std::string_view partName,
                    const Ref<SkinPresetPartHM2>& part) const;
    void Apply(ShaderValues& material, const Ref<SkinPresetPartHM2>& part) const;

private:
    REFLECTED(SkinPresetHM2);

    Ref<SkinPresetPartHM2> PartOfRenderer(std::string_view rendererName) const;
};

}  // namespace hollowmere
