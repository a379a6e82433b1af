#pragma once

#include "game/player/customization/SkinPresetBase.h"

namespace engine {
class ShaderValues;
class Texture;
}  // namespace engine

namespace MirelightTechnology {

// One part of a look of the library's own characters, whose sprites carry a three-digit skin id.
class SkinPresetPart : public Object {
public:
    int id = 0;  // 0 hides the part, -1 keeps the base sprite
    Color color = Color::WHITE;
    float hue = 0;
    float saturation = 1;
    float velocity = 1;  // the value of the colour shift
    Ref<Texture> palette;
};

// The library's look of a character with a body, a head, a bottom and a top, by the renderer names "Body", "Head",
// "Bot" and "Top". The game's own characters wear `SkinPresetHM2`.
class MireSkinPreset : public hollowmere::SkinPresetBase {
public:
    Ref<SkinPresetPart> body;
    Ref<SkinPresetPart> head;
    Ref<SkinPresetPart> bot;
    Ref<SkinPresetPart> top;
    Ref<Texture> palette;  // when set, it stands for every part's own
    float hue = 0;
    float saturation = 0;
    float velocity = 0;
    float contrast = 0;
    float brightness = 0;

    // None, with an error, when there is no such preset.
    static Ref<MireSkinPreset> Load(std::string_view id);

    int DefineSkinIdFor(std::string_view partCode) const override;
    void ApplyShaderParametersTo(const List<Ref<SpriteRenderer>>& renderers) const override;
    void Apply(ShaderValues& material, const Ref<SkinPresetPart>& part) const;

private:
    REFLECTED(MireSkinPreset);

    Ref<SkinPresetPart> PartOfRenderer(std::string_view rendererName) const;
};

}  // namespace MirelightTechnology
