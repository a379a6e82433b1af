#pragma once

#include "game/player/customization/CustomizationTypes.h"
#include "game/player/customization/SkinPresetBase.h"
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
class SkinPresetHM2 : public SkinPresetBase {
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

    // None, with an error, when there is no such preset. `Load` also answers none for an empty id. Each load counts
    // as one use of the preset, and `ReleaseAsset` gives one back.
    static Ref<SkinPresetHM2> LoadAsset(std::string_view id);
    static Ref<SkinPresetHM2> Load(std::string_view id);
    static void ReleaseAsset(const Ref<SkinPresetHM2>& preset);
    // How many loads have not been given back; 0 for a preset made at run time.
    static int LoadedReferenceCount(const Ref<SkinPresetHM2>& preset);

    int DefineSkinIdFor(std::string_view partCode) const override;
    int GetSkinPresetPartId(PlayerColorCustomizationType slot) const;
    // The head, or during the seasonal event the head it is shown as, drawn untinted.
    Ref<SkinPresetPartHM2> GetHeadPartForDisplay() const;

    void ApplyShaderParametersTo(const List<Ref<SpriteRenderer>>& renderers) const override;
    // The same for the images of a portrait, by the images' names.
    void ApplyShaderParametersTo(const List<Ref<Image>>& images) const;
    // Colours the image's material as the part when the image carries the part's name.
    bool TryToApply(const Ref<Image>& image, std::string_view partName, const Ref<SkinPresetPartHM2>& part) const;
    bool TryToApply(const Ref<SpriteRenderer>& renderer, std::string_view partName,
                    const Ref<SkinPresetPartHM2>& part) const;
    void Apply(ShaderValues& material, const Ref<SkinPresetPartHM2>& part) const;

private:
    REFLECTED(SkinPresetHM2);

    Ref<SkinPresetPartHM2> PartOfRenderer(std::string_view rendererName) const;

    mutable Ref<SkinPresetPartHM2> overrideHead;  // made on first need; not saved
};

}  // namespace hollowmere
