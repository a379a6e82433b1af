#pragma once

#include "game/player/customization/SkinPresetPartHM2.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace hollowmere {

// One character look: which numbered skin each body part wears, and how it is tinted.
class SkinPresetHM2 : public Object {
public:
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

    // Colours the image's material as the part when the image carries the part's name.
    bool TryToApply(const Ref<Image>& image, std::string_view partName, const Ref<SkinPresetPartHM2>& part) const;
};

}  // namespace hollowmere
