#pragma once

#include "engine/render/ShaderValues.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class Tween;
}  // namespace engine

namespace hollowmere {

class FightingLevel;

// The green fog over part of a fighting level: fog meshes and fog particles that fade in and out together. While the
// fight's fog switch is off they are hidden, and a fade or reset asked for meanwhile waits until it is on again.
class ZombieFog : public Behaviour {
public:
    static constexpr const char* FOG_COLOR = "_FColor";
    // The fog particles' colour goes by one of these, in order of preference.
    static constexpr const char* PARTICLES_COLOR = "_Tint";
    static constexpr const char* PARTICLES_COLOR_2 = "_TintColor";
    static constexpr const char* PARTICLES_COLOR_3 = "_Color";

    void DoFade(bool isActive);
    void ResetActiveState();
    void SetPerfSuppressed(bool suppressed);
    bool IsFading() const;

    static Color GetColor(const Ref<Material>& material);
    static ShaderProperty GetColorId(const MaterialPropertyBlock& block);

    List<Weak<MeshRenderer>> renderers;
    bool autoFindParticles = false;
    List<Weak<ParticleSystem>> particles;
    float fadeDuration = 1;
    bool initialState = true;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(ZombieFog);

    void CollectParticles();
    void CacheColors();
    void SetAlpha(float alpha);
    void OnFadeCompleted();
    void ResetColors();
    void StopFade();
    void SuppressVisuals();
    void RestoreVisuals();

    List<Weak<ParticleSystem>> particleRenderers;
    Ref<Tween> tween;
    float curAlpha = 0;
    bool fadingIn = false;
    List<Color> cachedColorsForObjs;
    List<Color> cachedColorsForParticles;
    List<Weak<Renderer>> perfDisabledRenderers;
    List<Weak<SceneObject>> perfDisabledParticleObjects;
    bool perfSuppressed = false;
    bool hasPendingFade = false;
    bool pendingFadeActive = false;
    bool resetWhileSuppressed = false;
    Weak<FightingLevel> level;
};

}  // namespace hollowmere
