#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace hollowmere {

class LightFaker;

// Owns the texture into which fake point lights are drawn. Just before the world camera draws, a camera of its own
// draws the fake lights' circles from exactly the same view, so that world shaders can add the texture by screen
// position.
class LightRTManager : public Behaviour {
public:
    static constexpr int RT_RESOLUTION_SWITCH = 256;
    static constexpr int RT_RESOLUTION_DEFAULT = 512;
    static constexpr const char* OBJECT_NAME = "LightRTManager";
    static constexpr const char* TEXTURE_NAME = "_LightRT";
    static constexpr const char* KEYWORD = "USE_LIGHT_RT";
    static constexpr float RECOVERY_RETRY_SECONDS = 1;

    static Ref<LightRTManager> Instance();
    // Never makes one: for lights that leave.
    static Ref<LightRTManager> Existing() { return instance ? Ref<LightRTManager>(instance) : nullptr; }
    static Ref<LightRTManager> EnsureInstance();
    // The next picture builds the texture again, at the new size.
    static void NotifyWorldRenderTargetChanged();
    // After the platform's features changed.
    static void ApplyPolicy();

    void Register(const Ref<LightFaker>& faker);
    void Unregister(const Ref<LightFaker>& faker);

    bool HasFakers() const { return !fakers.IsEmpty(); }
    // What the world's shaders read: the lights' texture while a circle shows, a small clear picture while none does.
    Ref<RenderTexture> LightRT() const { return lightRT ? lightRT : clearPicture; }
    Ref<Camera> LightCamera() const { return lightCamera; }
    // Of the source camera, or its rule for an upscaled world.
    static Vector2Int WantedTextureSize(const Ref<Camera>& source);

    float worldHalfExtent = 40;  // before the first copy of the world camera
    float cameraHeight = 50;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    REFLECTED(LightRTManager);

    static Ref<Camera> SourceCamera();
    static Ref<RenderTexture> SourceRenderTexture(const Ref<Camera>& source);
    static void WriteClearedValues();
    static void WriteClearedGlobals();

    void Init();
    void CreateLightCamera();
    bool EnsureRT(const Ref<Camera>& source);
    void ReleaseRT();
    void HookPreRender();
    void UnhookPreRender();
    void OnCameraPreRender(Ref<Camera> camera);
    bool IsAnyCircleShown() const;
    void CopySourceCamera(const Ref<Camera>& source);
    void RenderLightCamera();
    Ref<RenderTexture> ClearPicture();
    void PublishGlobals(const Ref<RenderTexture>& lights);
    void ClearGlobals();
    void UpdateKeyword();

    static inline Weak<LightRTManager> instance;

    Weak<Camera> lightCamera;
    Ref<RenderTexture> lightRT;
    Ref<RenderTexture> clearPicture;
    float renderTargetRecoveryRetryAt = 0;  // real seconds since start-up
    OrderedSet<Weak<LightFaker>> fakers;
    bool keywordApplied = false;
    bool preRenderHooked = false;
};

}  // namespace hollowmere
