/*
 * Keeps track of the enabled cameras, draws a camera's picture between the calls to its listeners,
 * and converts points between world, viewport and pixels. The conversions, like the frustum
 * planes, rest on WorldToCameraMatrix and ProjectionMatrix, so an override of either reaches them
 * all. Render hands the drawing to a pipeline that is made on first use.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Window.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/CameraPipeline.h"

namespace engine {
namespace {

// Weak, so being listed keeps no camera alive. AllEnabled skips those that are gone.
List<Weak<Camera>> enabledCameras;

}  // namespace

REFLECT_ENUM(CameraClear);

REFLECT(Camera, Behaviour) {
    FIELD(orthographic);
    FIELD(orthographicSize);
    FIELD(fieldOfView);
    FIELD(nearClipPlane);
    FIELD(farClipPlane);
    FIELD(clear);
    FIELD(backgroundColor);
    FIELD(cullingMask);
    FIELD(depth);
    FIELD(publishDepth);
    FIELD(targetTexture);
}

// Constructor and destructor are defined where CameraPipeline is a complete type, which deleting
// the pipeline needs.
Camera::Camera() = default;
Camera::~Camera() = default;

void Camera::OnEnable() { enabledCameras.Add(this); }

void Camera::OnDisable() { enabledCameras.Remove(this); }

// A tagged camera wins even if it draws into a texture. Without one it is a camera that has no
// target texture, and null if there is none.
Ref<Camera> Camera::Main() {
    const List<Ref<Camera>> cameras = AllEnabled();
    const Ref<Camera> tagged = cameras.Find([](const auto& camera) { return camera->Host().Tag() == "MainCamera"; });
    return tagged ? tagged : cameras.Find([](const auto& camera) { return !camera->targetTexture; });
}

// The result is a separate list of strong references, so a caller can walk it while cameras are
// enabled, disabled or destroyed.
List<Ref<Camera>> Camera::AllEnabled() {
    List<Ref<Camera>> cameras;
    for (const Weak<Camera>& camera : enabledCameras) {
        if (camera) cameras.Add(camera);
    }
    cameras.SortBy([](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void Camera::Render() {
    // A listener that calls Render on this same camera again returns here instead of recursing.
    if (rendering || !Window::IsOpen()) return;
    rendering = true;
    // Clears the flag on the early return below and on an exception too; otherwise the camera
    // would never draw again.
    const ScopeGuard done([this] { rendering = false; });
    // Asked before anything else happens, so a kept picture brings neither drawing nor any of the
    // render callbacks.
    if (TargetHoldsPicture()) return;
    if (!pipeline) pipeline = std::make_unique<CameraPipeline>();

    Host().Notify<ICameraListener>([](ICameraListener& listener) { listener.OnPreCull(); });
    Host().Notify<ICameraListener>([](ICameraListener& listener) { listener.OnPreRender(); });
    Guarded([this] { OnAnyPreRender(this); });
    pipeline->DrawScene(*this);
    Host().Notify<ICameraListener>([](ICameraListener& listener) { listener.OnPostRender(); });
    // Runs before FinishPicture, so callbacks after the scene still come ahead of the pipeline's
    // last step.
    Guarded([this] { OnAnyPostRender(this); });
    pipeline->FinishPicture(*this);
}

bool Camera::TargetHoldsPicture() {
    bool holds = false;
    // Once one listener has said yes, the rest are no longer asked.
    Host().Notify<ICameraListener>(
        [&holds](ICameraListener& listener) { holds = holds || listener.KeepsLastPicture(); });
    return holds;
}

Vector2Int Camera::PixelSize() const { return gl::SizeOf(targetTexture); }

float Camera::Aspect() const {
    const Vector2Int size = PixelSize();
    // The height counts as at least 1, so a target of no height does not divide by zero.
    return static_cast<float>(size.x) / std::max(size.y, 1);
}

Matrix4 Camera::WorldToCameraMatrix() const {
    if (viewOverride) return *viewOverride;
    const Ref<Transform> transform = GetTransform();
    // Undoes the transform from right to left, position first and then rotation; its scale plays
    // no part. For an unturned camera at (0, 0, -10), the world's origin lands at z 10.
    return Matrix4::Rotate(transform->Rotation().Inverse()) * Matrix4::Translate(-transform->Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (projectionOverride) return *projectionOverride;
    if (!orthographic) return Matrix4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
    // orthographicSize is half the height: size 5 at an aspect of 1.6 shows 16 by 10 units.
    const float halfWidth = orthographicSize * Aspect();
    return Matrix4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

std::array<Plane, 6> Camera::FrustumPlanes() const { return FrustumPlanesOf(ViewProjectionMatrix()); }

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = WorldToCameraMatrix().MultiplyPoint3x4(point);
    const Vector2 projected = ProjectionMatrix().MultiplyPoint(local).XY();
    // Maps -1..1 to 0..1, so 0.5 becomes 0.75. The z is the one in camera space, not the projected
    // depth, and ViewportToWorldPoint expects the same.
    return Vector3((projected + Vector2::ONE) / 2, local.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 viewport = WorldToViewportPoint(point);
    return Vector3(viewport.XY() * PixelSize().ToVector2(), viewport.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Ray ray = ViewportPointToRay(point.XY());
    const Matrix4 worldToCamera = WorldToCameraMatrix();
    // The ray starts on the near plane, so only the rest of the depth is still to go. Dividing it
    // by the depth gained per unit of the ray gives the distance: from z 0.3 to z 10 with a
    // direction of z 0.97, that is 9.7 / 0.97 = 10.
    const float missing = point.z - worldToCamera.MultiplyPoint3x4(ray.origin).z;
    return ray.GetPoint(missing / worldToCamera.MultiplyVector(ray.direction).z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(Vector3(point.XY() / PixelSize().ToVector2(), point.z));
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    const Matrix4 clipToCamera = ProjectionMatrix().Inverse();
    const Matrix4 cameraToWorld = WorldToCameraMatrix().Inverse();
    // The reverse of WorldToViewportPoint: 0.75 becomes 0.5.
    const Vector2 clip = point * 2 - Vector2::ONE;
    // Clip space runs from -1 at the near plane to 1 at the far one, as in OpenGL.
    const Vector3 near = clipToCamera.MultiplyPoint(Vector3(clip, -1));
    const Vector3 far = clipToCamera.MultiplyPoint(Vector3(clip, 1));
    // The direction goes through MultiplyVector, as the camera's position must not be added to it.
    return {cameraToWorld.MultiplyPoint3x4(near), cameraToWorld.MultiplyVector(far - near)};
}

Ray Camera::ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(point / PixelSize().ToVector2()); }

std::array<Plane, 6> FrustumPlanesOf(const Matrix4& viewProjection) {
    std::array<Plane, 6> planes;
    for (int index = 0; index < 6; ++index) {
        const float side = index % 2 == 0 ? 1 : -1;
        // A point is inside when each of its clip x, y and z lies between -w and w. Adding a row
        // to the w row gives the lower bound and subtracting it the upper, with normals pointing
        // inwards. The order is left, right, bottom, top, near, far: index 3 takes row 1 with side
        // -1, the top.
        const Vector4 equation = viewProjection.Row(3) + viewProjection.Row(index / 2) * side;
        const float length = equation.XYZ().Magnitude();
        planes[index].normal = equation.XYZ() / length;
        // Divided by the same length as the normal, so the plane stays where it was and distances
        // to it come out in world units.
        planes[index].distance = equation.w / length;
    }
    return planes;
}

}  // namespace engine
