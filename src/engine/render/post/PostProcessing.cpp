/*
 * Registers the settings of the effects, profiles and camera components for reflection, and holds
 * their few larger methods. Custom effects and lens rain draw their pass by a blit through a
 * material. A volume uses the shared profile until `Profile` is called, which copies it so that
 * changes stay with that volume.
 */
#include "engine/render/post/PostProcessing.h"

#include "engine/reflect/Cloner.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace engine {

REFLECT_ENUM(OcclusionQuality);

REFLECT(PostEffect, Object) { FIELD(enabled); }

REFLECT(Bloom, PostEffect) {
    FIELD(threshold);
    FIELD(softKnee);
    FIELD(intensity);
    FIELD(color);
}

REFLECT(ColorGrading, PostEffect) {
    FIELD(colorFilter);
    FIELD(saturation);
    FIELD(contrast);
    FIELD(lut);
    FIELD(lutContribution);
}

REFLECT(Vignette, PostEffect) {
    FIELD(color);
    FIELD(intensity);
}

REFLECT(CustomPostEffect, PostEffect) { FIELD(material); }

REFLECT(PostProcessProfile, Asset) { FIELD(effects); }

REFLECT(PostProcessVolume, Behaviour) { FIELD(sharedProfile); }

REFLECT(AmbientOcclusion, Behaviour) {
    FIELD(quality);
    FIELD(radius);
    FIELD(intensity);
    FIELD(color);
}

REFLECT(LensRain, Behaviour, IImageEffect) { FIELD(fade); }

void CustomPostEffect::Render(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    Graphics::Blit(source, destination, material);
}

Ref<PostProcessProfile> PostProcessProfile::Copy() const {
    Ref<PostProcessProfile> copy = New<PostProcessProfile>();
    copy->SetName(Name());
    copy->effects = effects.Map([](const Ref<PostEffect>& effect) { return DeepClone(effect); });
    return copy;
}

Ref<PostProcessProfile> PostProcessVolume::Profile() {
    // With no shared profile the volume starts an empty one, so the caller gets a profile either
    // way, and `ProfileInUse` gives the same one from then on.
    if (!ownProfile) ownProfile = sharedProfile ? sharedProfile->Copy() : New<PostProcessProfile>();
    return ownProfile;
}

void LensRain::OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    // Made at the first picture and kept for each component, so two lenses can differ in their
    // fade.
    if (!material) material = New<Material>("lens_rain");
    material->SetFloat("_Fade", fade);
    Graphics::Blit(source, destination, material);
}

}  // namespace engine
