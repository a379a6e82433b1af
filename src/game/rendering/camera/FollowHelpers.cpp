/*
 * Two followers that set their own object's position every frame, one from the main camera plus an
 * offset, the other from the mouse.
 */
#include "game/rendering/camera/FollowHelpers.h"

#include "engine/input/Input.h"
#include "engine/platform/Cursor.h"
#include "engine/reflect/Reflect.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"

namespace hollowmere {

REFLECT(FollowMainCamera, Behaviour) {
    FIELD(positionDelta);
    FIELD(followY);
}

REFLECT(FollowMouse, Behaviour) {}

void FollowMainCamera::OnCreate() {
    if (const Ref<CameraSystem> cameras = CameraSystem::Instance()) mainCamera = cameras->GetMainCamera();
}

void FollowMainCamera::OnFrame() {
    // Without a camera the object stays where it is.
    if (!mainCamera) return;
    const Vector3 camera = mainCamera->GetTransform()->Position();
    // With followY off the object keeps its own height and positionDelta.y has no effect.
    const float height = followY ? camera.y + positionDelta.y : GetTransform()->Position().y;
    GetTransform()->SetPosition({camera.x + positionDelta.x, height, camera.z + positionDelta.z});
}

void FollowMouse::OnEnable() {
    Cursor::SetVisible(false);
    // Moves the object at once, so it is not left at its old place until the next frame.
    OnFrame();
}

void FollowMouse::OnFrame() {
    const Vector2 mouse = Input::MousePosition();
    GetTransform()->SetPosition({mouse.x, mouse.y, GetTransform()->Position().z});
}

void FollowMouse::OnDisable() { Cursor::SetVisible(true); }

}  // namespace hollowmere
