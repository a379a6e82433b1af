/*
 * Moves the credits camera in step with the scrolling credits. The static entry points find the
 * controller on the Credits camera through CameraSystem; enabling puts that camera where the live
 * one was following and looks up the landmark. After that, OnAfterFrame measures the top of the
 * text on screen, waits until it has risen to the landmark, and turns any further rise in pixels
 * into a camera-space offset. Disabling clears that offset and hands the view to the main camera
 * at the position the credits camera followed.
 */
#include "game/rendering/camera/CreditsCameraController.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/rig/VirtualCamera.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/rendering/camera/CameraController.h"
#include "game/ui/windows/menus/UICreditsWindow.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

// A ray and a plane meet unless they run side by side or the plane is behind the ray.
std::optional<Vector3> Intersect(const Ray& ray, Vector3 planePoint, Vector3 normal) {
    // The sign of the normal cancels out. With the ray at the origin going along (0, 0, 1), a
    // plane through (0, 0, 10) and normal (0, 0, -1), the denominator is -1, the numerator -10 and
    // the distance 10.
    const float denominator = Vector3::Dot(ray.direction, normal);
    if (Math::Approximately(denominator, 0)) return {};
    const float distance = Vector3::Dot(planePoint - ray.origin, normal) / denominator;
    // A ray that starts on the plane gives distance 0 and counts as a miss too.
    if (distance <= 0) return {};
    return ray.origin + ray.direction * distance;
}

}  // namespace

REFLECT(CreditsCameraController, Behaviour) {
    FIELD(cameraController);
    FIELD(gdPointId);
}

void CreditsCameraController::OnCreate() {
    if (!cameraController) cameraController = GetComponent<CameraController>();
}

// Looks the controller up afresh on every call, and logs an error whether the system, the camera
// or the component is what is missing.
Ref<CreditsCameraController> CreditsCameraController::Find() {
    const Ref<CameraSystem> system = CameraSystem::Instance();
    const Ref<CameraController> credits = system ? system->GetCameraController(CameraType::Credits) : nullptr;
    const Ref<CreditsCameraController> controller =
        credits ? credits->GetComponent<CreditsCameraController>() : nullptr;
    if (!controller) Log::Error("{0} is not found on {1} camera.", "CreditsCameraController", CameraType::Credits);
    return controller;
}

// Enable uses its window without a check, so a null window has to be stopped here.
void CreditsCameraController::TryEnable(const Ref<UICreditsWindow>& creditsWindow) {
    const Ref<CreditsCameraController> controller = Find();
    if (controller && creditsWindow) controller->Enable(creditsWindow);
}

void CreditsCameraController::TryDisable() {
    const Ref<CreditsCameraController> controller = Find();
    if (controller) controller->Disable();
}

// Tries the virtual camera's follow target, then the controller's own target, then the player's
// view, and takes the first that exists. With none of them the result is a default Vector3.
Vector3 CreditsCameraController::LiveFollowPosition(const Ref<CameraController>& controller) {
    const Ref<VirtualCamera> virtualCamera = controller ? controller->GetVirtualCamera() : nullptr;
    if (virtualCamera && virtualCamera->follow) return virtualCamera->follow->Position();
    if (controller && controller->Target()) return controller->Target()->Position();
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<PlayerView> view = player ? player->View() : nullptr;
    return view ? view->GetTransform()->Position() : Vector3();
}

void CreditsCameraController::Enable(const Ref<UICreditsWindow>& window) {
    creditsWindow = window;
    isSticking = false;
    trackTopScreenYAtContact = 0;
    if (!window->CameraTrackRect()) Log::Warning("CreditsCameraController: first credits element is not found.");

    // The credits camera takes over exactly where the live one looked.
    const Ref<CameraSystem> system = CameraSystem::Instance();
    // Must be read before the switch: afterwards ActiveCameraController is the credits camera
    // itself.
    const Vector3 followPosition = LiveFollowPosition(system->ActiveCameraController());
    system->SetActiveCamera(CameraType::Credits);
    system->ActiveCameraController()->SetPosition(followPosition, 0);
    // A shift left from an earlier run would otherwise move the picture at the moment of the
    // switch.
    if (cameraController) cameraController->ResetCameraSpaceOffset();

    FindLandmark();
    isActive = true;
}

// When the point is not found, gdPointPosition keeps the value it had.
void CreditsCameraController::FindLandmark() {
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<GDPointData> point =
        world && world->gdPointsData ? world->gdPointsData->GetGDPointDataById(gdPointId) : nullptr;
    if (point) {
        gdPointPosition = point->Position();
    } else {
        Log::Warning("CreditsCameraController: GD point [" + gdPointId + "] is not found.");
    }
}

void CreditsCameraController::Disable() {
    // Does nothing if the credits were never enabled, so the main camera is not switched to
    // needlessly.
    if (!isActive && !creditsWindow) return;
    creditsWindow = nullptr;
    isActive = false;
    isSticking = false;
    if (cameraController) cameraController->ResetCameraSpaceOffset();
    const Ref<CameraSystem> system = CameraSystem::Instance();
    if (!system) return;
    // The offset is already cleared and the credits camera is still live here; its follow position
    // is what the main camera takes over.
    const Vector3 followPosition = LiveFollowPosition(cameraController);
    system->SetActiveCamera(CameraType::Main);
    system->ActiveCameraController()->SetPosition(followPosition, 0);
}

void CreditsCameraController::OnAfterFrame() {
    if (!isActive || !creditsWindow || !creditsWindow->IsShown()) return;
    float top = 0;
    if (!TryGetCreditsTop(top)) return;
    if (!isSticking) {
        // Measured anew each frame until contact, since the landmark can move on screen while the
        // camera still follows its target.
        const float landmarkHeight = CameraSystem::WorldToScreenPoint(gdPointPosition).y;
        if (top < landmarkHeight) return;
        // Stores the text's own height, not the landmark's. If the text jumps from 405 to 412 past
        // a landmark at 410.25, 412 is stored, so the rise starts at 0 and the camera does not
        // jerk.
        trackTopScreenYAtContact = top;
        isSticking = true;
    }
    FollowCredits(top);
}

bool CreditsCameraController::TryGetCreditsTop(float& top) const {
    const Ref<RectTransform> first = creditsWindow->CameraTrackRect();
    if (!first) return false;
    const std::array<Vector3, 4> corners = first->WorldCorners();
    // Corners 1 and 2 are taken as the ends of the top edge. Their height is compared with a
    // screen point, so it has to be in screen pixels.
    top = (corners[1].y + corners[2].y) / 2;
    return true;
}

void CreditsCameraController::FollowCredits(float top) {
    if (!cameraController) return;
    // The whole rise since contact, not the step since the last frame, so each offset replaces the
    // previous one and errors do not add up.
    const float delta = top - trackTopScreenYAtContact;
    if (delta <= 0) {
        cameraController->ResetCameraSpaceOffset();
        return;
    }
    // When no offset can be found, the last one stays in place.
    if (const std::optional<Vector3> offset = CameraLocalOffsetForScreenRise(delta)) {
        cameraController->SetCameraSpaceOffset(*offset);
    }
}

std::optional<Vector3> CreditsCameraController::CameraLocalOffsetForScreenRise(float delta) const {
    const Ref<CameraSystem> system = CameraSystem::Instance();
    const Ref<Camera> camera = system ? system->WorldCamera() : nullptr;
    if (!camera) return {};

    const Vector3 landmark = CameraSystem::WorldToScreenPoint(gdPointPosition);
    // Both rays start from the same rounded screen point, so its rounding and bias cancel in the
    // difference. Under an orthographic camera that difference depends on delta alone, and the
    // shift already applied does not feed back into it.
    const Ray atLandmark = CameraSystem::ScreenPointToRay(landmark);
    const Ray raised = CameraSystem::ScreenPointToRay({landmark.x, landmark.y + delta, landmark.z});
    const Vector3 backward = -(camera->GetTransform()->Rotation() * Vector3::FORWARD);
    const Vector3 normal = backward.Normalized();
    const std::optional<Vector3> first = Intersect(atLandmark, gdPointPosition, normal);
    const std::optional<Vector3> second = Intersect(raised, gdPointPosition, normal);
    if (!first || !second) return {};
    // Moving the camera down makes the landmark rise. At 100 pixels per unit, a delta of 50 puts
    // the second point 0.5 above the first along the camera's up axis, so the offset is (0, -0.5,
    // 0) once the inverse rotation has brought it into camera axes.
    return camera->GetTransform()->Rotation().Inverse() * (*first - *second);
}

}  // namespace hollowmere
