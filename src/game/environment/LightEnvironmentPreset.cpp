/*
 * Blends two lighting presets into a third, value by value. A number or colour whose switch is off
 * in the target is copied from the source, so the destination still gets a value for it. Lookup
 * textures are not mixed during the blend: Lerp notes the two textures and the factor, and the mix
 * is drawn when LutTexture is called.
 */
#include "game/environment/LightEnvironmentPreset.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace hollowmere {

REFLECT(LightEnvironmentPreset, Asset) {
    FIELD(e_sunLightRotation);
    FIELD(sunLightRotation);
    FIELD(e_sunLightColor);
    FIELD(sunLightColor);
    FIELD(e_sunLightIntensity);
    FIELD(sunLightIntensity);
    FIELD(e_sunLightIntensityLim);
    FIELD(sunLightIntensityLim);
    FIELD(e_sunLightShadowStrength);
    FIELD(sunLightShadowStrength);
    FIELD(e_sunLightShadowStrengthLim);
    FIELD(sunLightShadowStrengthLim);
    FIELD(e_sunLightAmount);
    FIELD(sunLightAmount);
    FIELD(e_backLightColor);
    FIELD(backLightColor);
    FIELD(e_backLightIntensity);
    FIELD(backLightIntensity);
    FIELD(e_gspBacklightColor);
    FIELD(gspBacklightColor);
    FIELD(e_gspMaxLightBurn);
    FIELD(gspMaxLightBurn);
    FIELD(e_ambientLightColor);
    FIELD(ambientLightColor);
    FIELD(e_lutTexture);
    FIELD(lutTexture);
    FIELD(e_additiveBloom);
    FIELD(additiveBloomThreshold);
}

namespace {

const ShaderProperty idMainTex = "_MainTex";
const ShaderProperty idSecondaryTex = "_SecondaryTex";
const ShaderProperty idLerpFactor = "_LerpFactor";

// From 2 toward 6 at 0.25 gives 3; with the switch off it stays 2. The caller clamps the factor.
float LerpIf(bool enabled, float from, float to, float clamped) {
    return enabled ? from + (to - from) * clamped : from;
}

Vector3 LerpIf(bool enabled, Vector3 from, Vector3 to, float clamped) {
    return enabled ? from + (to - from) * clamped : from;
}

// A target colour moves as far as its own alpha allows, so a clear colour leaves the blend alone.
Color LerpColorIf(bool enabled, Color from, Color to, float t) {
    // The clamp comes after the product: alpha 0.5 at t 0.5 moves a quarter of the way, and at t 2
    // it moves the whole way.
    return enabled ? Color::LerpUnclamped(from, to, Math::Clamp01(to.a * t)) : from;
}

}  // namespace

// The source's switches are not looked at, and the destination's own switches and limits are not
// written.
void LightEnvironmentPreset::Lerp(LightEnvironmentPreset& dest, const LightEnvironmentPreset& from,
                                  const LightEnvironmentPreset& to, float t) {
    const float c = Math::Clamp01(t);
    dest.sunLightRotation = LerpIf(to.e_sunLightRotation, from.sunLightRotation, to.sunLightRotation, c);
    dest.sunLightIntensity = LerpIf(to.e_sunLightIntensity, from.sunLightIntensity, to.sunLightIntensity, c);
    dest.sunLightShadowStrength =
        LerpIf(to.e_sunLightShadowStrength, from.sunLightShadowStrength, to.sunLightShadowStrength, c);
    dest.sunLightAmount = LerpIf(to.e_sunLightAmount, from.sunLightAmount, to.sunLightAmount, c);
    dest.backLightIntensity = LerpIf(to.e_backLightIntensity, from.backLightIntensity, to.backLightIntensity, c);
    dest.gspMaxLightBurn = LerpIf(to.e_gspMaxLightBurn, from.gspMaxLightBurn, to.gspMaxLightBurn, c);
    dest.additiveBloomThreshold = LerpIf(to.e_additiveBloom, from.additiveBloomThreshold, to.additiveBloomThreshold, c);

    // Colours take the raw t, since LerpColorIf clamps it only after weighing in the alpha.
    dest.sunLightColor = LerpColorIf(to.e_sunLightColor, from.sunLightColor, to.sunLightColor, t);
    dest.backLightColor = LerpColorIf(to.e_backLightColor, from.backLightColor, to.backLightColor, t);
    dest.gspBacklightColor = LerpColorIf(to.e_gspBacklightColor, from.gspBacklightColor, to.gspBacklightColor, t);
    dest.ambientLightColor = LerpColorIf(to.e_ambientLightColor, from.ambientLightColor, to.ambientLightColor, t);

    // Limits act after the blend and in full, whatever t is: an intensity of 0.9 under a limit of
    // 0.5 becomes 0.5 even at t 0.
    if (to.e_sunLightIntensityLim) dest.sunLightIntensity = Math::Min(dest.sunLightIntensity, to.sunLightIntensityLim);
    if (to.e_sunLightShadowStrengthLim)
        dest.sunLightShadowStrength = Math::Min(dest.sunLightShadowStrength, to.sunLightShadowStrengthLim);

    LerpLut(dest, from, to, t);
}

void LightEnvironmentPreset::LerpLut(LightEnvironmentPreset& dest, const LightEnvironmentPreset& from,
                                     const LightEnvironmentPreset& to, float t) {
    // Read the source before writing: the destination may be the source itself.
    const bool sourceIsBlend = from.lutIsLerped && to.e_lutTexture;
    // A source that is itself a noted mix is drawn now, and the drawn result becomes the first
    // texture. The cast is needed because drawing creates and fills members of the source.
    const Ref<Texture> source =
        sourceIsBlend ? const_cast<LightEnvironmentPreset&>(from).LutTexture() : from.lutTexture;
    // With a single texture there is nothing to mix, so it is taken whole whatever t is. With none
    // the result is null.
    if (!source || !to.lutTexture) {
        dest.lutIsLerped = false;
        dest.lutTexture = source ? source : to.lutTexture;
        return;
    }
    // Both textures are set from here on, and GetLerpedLut relies on that when it reads the first
    // one's size.
    dest.lutIsLerped = true;
    dest.lutTexture = source;
    dest.lutTexture2 = to.lutTexture;
    dest.lutLerpFactor = t;
}

Ref<Texture> LightEnvironmentPreset::LutTexture() { return lutIsLerped ? GetLerpedLut() : lutTexture; }

// The render texture and the material are made on the first call and kept, with the size the first
// texture had then. The same texture is returned each time, so a caller that holds an earlier
// result sees the newest mix in it.
Ref<Texture> LightEnvironmentPreset::GetLerpedLut() {
    if (!lutRT) {
        lutRT = New<RenderTexture>(lutTexture->Width(), lutTexture->Height(), DepthBuffer::No);
        lutLerpMaterial = New<Material>("Custom/TextureLerp");
    }
    lutLerpMaterial->SetTexture(idMainTex, lutTexture);
    lutLerpMaterial->SetTexture(idSecondaryTex, lutTexture2);
    lutLerpMaterial->SetFloat(idLerpFactor, lutLerpFactor);
    Graphics::Blit(lutTexture, lutRT, lutLerpMaterial);
    return lutRT;
}

}  // namespace hollowmere
