/*
 * Keeps the list of enabled lights, which a light joins when it is enabled and leaves when it is
 * disabled, and gives the render settings their first values again.
 */
#include "engine/render/Light.h"

#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

List<Weak<Light>> enabledLights;

}  // namespace

REFLECT_ENUM(LightType);
REFLECT_ENUM(LightShadows);
REFLECT_ENUM(ShadowQuality);
REFLECT_ENUM(ShadowResolution);

REFLECT(Light, Behaviour) {
    FIELD(type);
    FIELD(color);
    FIELD(intensity);
    FIELD(range);
    FIELD(shadows);
    FIELD(shadowStrength);
    FIELD(shadowSoftness);
}

const List<Weak<Light>>& Light::AllEnabled() { return enabledLights; }

void Light::OnEnable() { enabledLights.Add(this); }

void Light::OnDisable() { enabledLights.Remove(this); }

// These values repeat the initialisers in the header, so a default has to be changed in both
// places.
void RenderSettings::Reset() {
    ambientLight = Color::WHITE;
    shadowQuality = ShadowQuality::All;
    shadowResolution = ShadowResolution::High;
    shadowDistance = 150;
    pixelLightCount = 32;
    spritePitch = 53.130104f;
}

}  // namespace engine
