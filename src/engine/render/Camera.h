#pragma once

#include <array>
#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {

class CameraPipeline;
class RenderTexture;

enum class CameraClear { SolidColor, DepthOnly, Nothing };

// Draws the scene from its object, looking along the forward axis. An enabled camera draws every frame.
class Camera : public Behaviour {
public:
    // Raised around every camera's drawing. A listener may let another camera draw.
    static inline Event<Ref<Camera>> OnAnyPreRender;
    static inline Event<Ref<Camera>> OnAnyPostRender;

    bool orthographic = true;
    float orthographicSize = 3.6f;  // half the height of the view
    float fieldOfView = 60;         // vertical
    float nearClipPlane = 0.3f;
    float farClipPlane = 100;

    CameraClear clear = CameraClear::SolidColor;
    Color backgroundColor = Color::BLACK;
    int cullingMask = -1;  // one bit for each layer
    float depth = 0;       // cameras of lower depth draw first
    // Publishes this camera's depth as `_CameraDepthTexture` once it has drawn.
    bool publishDepth = false;
    Ref<RenderTexture> targetTexture;  // none is the screen

    Camera();
    ~Camera() override;

    // The enabled camera whose object is tagged "MainCamera", else the first enabled one that draws to the screen.
    static Ref<Camera> Main();
    static List<Ref<Camera>> AllEnabled();

    // Draws now, enabled or not, unless a listener keeps the last picture.
    void Render();

    // Of the current target.
    Vector2Int PixelSize() const;
    float Aspect() const;

    Matrix4 WorldToCameraMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }
    // A matrix that is set holds until it is reset.
    void SetWorldToCameraMatrix(const Matrix4& matrix) { viewOverride = matrix; }
    void SetProjectionMatrix(const Matrix4& matrix) { projectionOverride = matrix; }
    void ResetWorldToCameraMatrix() { viewOverride.reset(); }
    void ResetProjectionMatrix() { projectionOverride.reset(); }
    // Left, right, bottom, top, near and far, facing inwards.
    std::array<Plane, 6> FrustumPlanes() const;

    // Screen points are pixels of the current target from the bottom left, viewport points run from 0 to 1, and z is
    // the distance in front of the camera. Rays start on the near plane.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 point) const;
    Ray ViewportPointToRay(Vector2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    REFLECTED(Camera);

    bool TargetHoldsPicture();

    std::optional<Matrix4> viewOverride;
    std::optional<Matrix4> projectionOverride;
    std::unique_ptr<CameraPipeline> pipeline;
    bool rendering = false;
};

// For an enabled behaviour beside a camera.
class ICameraListener {
public:
    virtual ~ICameraListener() = default;
    // Asked first, for each picture. A listener that knows the camera's target already holds what the picture would
    // show says so, and the camera then leaves the target as it is and tells nobody else.
    virtual bool KeepsLastPicture() { return false; }
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnPostRender() {}
};

// For an enabled behaviour beside a camera that reworks its picture. Effects run after the post-process profile, in the
// order of the components, and each must fill the destination, usually with `Graphics::Blit`. The last destination is
// the camera's target, and so none for the screen.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    // An effect that has nothing to do saves a pass by saying so.
    virtual bool IsImageEffectActive() const { return true; }
    // An effect whose picture does not depend on what its camera drew, such as one that shows another camera's
    // picture, says so; as the camera's first effect it spares the camera drawing a scene of its own.
    virtual bool ReadsSource() const { return true; }
    virtual void OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) = 0;
};

// The inward planes of the volume that a matrix maps onto the screen.
std::array<Plane, 6> FrustumPlanesOf(const Matrix4& viewProjection);

}  // namespace engine
