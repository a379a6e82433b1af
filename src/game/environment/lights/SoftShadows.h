#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/rendering/platform/PlatformFeatureEntry.h"

namespace hollowmere {

// Soft shadows of the sun.
class DirectionalSoftShadows : public Behaviour {
public:
    int samplingTest = 16;
    int samplingFilter = 32;
    bool pcssEnabled = false;
    bool cascadesBlending = true;
    float nearSoftness = 1;  // blur of the shadows near their casters, in texels of the shadow map

    // Hands the softness to the sun beside it.
    void UpdateParameters();

protected:
    void OnEnable() override { UpdateParameters(); }

private:
    REFLECTED(DirectionalSoftShadows);
};

// Soft shadows of the local lights.
class LocalSoftShadows : public Behaviour {
public:
    int samplingTest = 16;
    int samplingFilter = 32;

private:
    REFLECTED(LocalSoftShadows);
};

struct SoftShadowQualitySettings {
    int directionalSamplingTest = 0;
    int directionalSamplingFilter = 0;
    bool directionalPcssEnabled = false;
    bool directionalCascadesBlending = false;
    int localSamplingTest = 0;
    int localSamplingFilter = 0;

    // Either may be missing.
    void Apply(const Ref<DirectionalSoftShadows>& directional, const Ref<LocalSoftShadows>& local) const;
};

namespace SoftShadowQualityPresets {

SoftShadowQualitySettings Get(SoftShadowQualityPreset preset);

}  // namespace SoftShadowQualityPresets

}  // namespace hollowmere
