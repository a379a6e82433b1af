#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Camera.h"

namespace engine {

class Material;
class Texture;

// One entry of a profile.
class PostEffect : public Object {
public:
    bool enabled = true;

    virtual bool IsActive() const { return enabled; }

private:
    REFLECTED(PostEffect);
};

class Bloom : public PostEffect {
public:
    float threshold = 1;
    float softKnee = 0.2f;  // the share of the threshold over which the glow eases in
    float intensity = 1;
    Color color = Color::WHITE;

    bool IsActive() const override { return enabled && intensity > 0; }

private:
    REFLECTED(Bloom);
};

class ColorGrading : public PostEffect {
public:
    Color colorFilter = Color::WHITE;
    float saturation = 1;
    float contrast = 1;
    // A strip of n slices of n by n pixels: red along a slice, green upwards, blue from slice to slice.
    Ref<Texture> lut;
    float lutContribution = 1;

private:
    REFLECTED(ColorGrading);
};

class Vignette : public PostEffect {
public:
    Color color = Color::BLACK;
    float intensity = 0.3f;

private:
    REFLECTED(Vignette);
};

// A pass of its own after the built-in effects: the picture goes through a material, or through an override of
// `Render`.
class CustomPostEffect : public PostEffect {
public:
    Ref<Material> material;

    virtual void Render(Ref<RenderTexture> source, Ref<RenderTexture> destination);

private:
    REFLECTED(CustomPostEffect);
};

class PostProcessProfile : public Asset {
public:
    List<Ref<PostEffect>> effects;

    // The first effect of that type, or none.
    template <class T>
    Ref<T> Find() const {
        return As<T>(effects.Find([](const Ref<PostEffect>& effect) { return Is<T>(effect); }));
    }

    // With copies of the effects.
    Ref<PostProcessProfile> Copy() const;

private:
    REFLECTED(PostProcessProfile);
};

// While enabled, finishes the picture of the camera beside it with a profile.
class PostProcessVolume : public Behaviour {
public:
    Ref<PostProcessProfile> sharedProfile;

    // The volume's own copy of the shared profile, made at the first call. It is used until it is dropped.
    Ref<PostProcessProfile> Profile();
    bool HasOwnProfile() const { return static_cast<bool>(ownProfile); }
    void DropOwnProfile() { ownProfile = nullptr; }
    Ref<PostProcessProfile> ProfileInUse() const { return ownProfile ? ownProfile : sharedProfile; }

private:
    REFLECTED(PostProcessVolume);

    Ref<PostProcessProfile> ownProfile;
};

enum class OcclusionQuality { Lowest, Low, Medium, High, Highest };

// While enabled, darkens the creases in the picture of the orthographic camera beside it.
class AmbientOcclusion : public Behaviour {
public:
    OcclusionQuality quality = OcclusionQuality::Medium;
    float radius = 0.3f;  // world units
    float intensity = 0.6f;
    Color color = Color::BLACK;

private:
    REFLECTED(AmbientOcclusion);
};

// Rain drops on the lens of the camera beside it.
class LensRain : public Behaviour, public IImageEffect {
public:
    float fade = 1;  // 0 is a dry lens

    bool IsImageEffectActive() const override { return fade > 0; }
    void OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;

private:
    REFLECTED(LensRain);

    Ref<Material> material;
};

}  // namespace engine
