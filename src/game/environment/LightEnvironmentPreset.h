#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace engine {
class Material;
class RenderTexture;
class Texture;
}  // namespace engine

namespace hollowmere {

// One lighting state of the world. Each value has a switch; in a blend, the switches of the target decide which values
// move toward it.
class LightEnvironmentPreset : public Asset {
public:
    bool e_sunLightRotation = true;
    Vector3 sunLightRotation;
    bool e_sunLightColor = true;
    Color sunLightColor = Color::WHITE;
    bool e_sunLightIntensity = true;
    float sunLightIntensity = 1;
    bool e_sunLightIntensityLim = false;
    float sunLightIntensityLim = 1;
    bool e_sunLightShadowStrength = true;
    float sunLightShadowStrength = 1;
    bool e_sunLightShadowStrengthLim = false;
    float sunLightShadowStrengthLim = 1;
    bool e_sunLightAmount = true;
    float sunLightAmount = 1;
    bool e_backLightColor = true;
    Color backLightColor = Color::WHITE;
    bool e_backLightIntensity = true;
    float backLightIntensity = 0;
    bool e_gspBacklightColor = true;
    Color gspBacklightColor = Color::WHITE;
    bool e_gspMaxLightBurn = true;
    float gspMaxLightBurn = 1;
    bool e_ambientLightColor = true;
    Color ambientLightColor = Color::WHITE;
    bool e_lutTexture = true;
    Ref<Texture> lutTexture;
    bool e_additiveBloom = false;
    float additiveBloomThreshold = 0;

    // Blends `from` toward `to` into `dest`; `t` is clamped for every value but the lookup texture.
    static void Lerp(LightEnvironmentPreset& dest, const LightEnvironmentPreset& from, const LightEnvironmentPreset& to,
                     float t);

    // The colour-grading lookup texture: of a blend, drawn anew on each call.
    Ref<Texture> LutTexture();
    Ref<Texture> GetLerpedLut();
    // A preset applies nothing by itself; the clock applies it.
    void ApplyPreset() {}

private:
    REFLECTED(LightEnvironmentPreset);

    static void LerpLut(LightEnvironmentPreset& dest, const LightEnvironmentPreset& from,
                        const LightEnvironmentPreset& to, float t);

    bool lutIsLerped = false;
    Ref<Texture> lutTexture2;
    float lutLerpFactor = 0;
    Ref<RenderTexture> lutRT;
    Ref<Material> lutLerpMaterial;
};

}  // namespace hollowmere
