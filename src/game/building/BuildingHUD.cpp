/*
 * Shows the key hints of build mode and steers the camera while that mode is on. DrawFor packs the
 * preview's dock points, its ability to turn and the action text into a data object and draws the
 * HUD with it. UpdateHints then fills the labels from that data, and runs again whenever the input
 * changes. The camera controller is separate from the HUD: Enable must come before pausing for a
 * target to be there to resume, and Disable forgets that target.
 */
#include "game/building/BuildingHUD.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/MireLocBase.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

constexpr std::string_view DEFAULT_BUILD_ACTION = "ui_build";

void SetLabel(const Weak<TextLabel>& label, std::string text) {
    // The label is held weakly, so it is turned into a strong reference before use, and a missing
    // one is skipped.
    if (const Ref<TextLabel> target = label) target->SetText(std::move(text));
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string WithKeyIcon(GameKey key, std::string_view textId) {
    return ControllerIconLibrary::GetIconId(key, {}, true) + MireLocBase::L(textId);
}

}  // namespace

void BuildingHUDData::Construct(List<Weak<DockPoint>> targetDockPoints, bool hasRotation,
                                std::string buildActionLocaleIdValue) {
    // An empty list leaves the dock points set earlier untouched instead of clearing them.
    if (!targetDockPoints.IsEmpty()) dockPoints = std::move(targetDockPoints);
    isTargetCanBeRotated = hasRotation;
    SetBuildActionLocaleId(std::move(buildActionLocaleIdValue));
}

void BuildingHUDData::SetBuildActionLocaleId(std::string value) {
    // An empty id falls back to the general build text, so the hint always has an id to look up.
    buildActionLocaleId = value.empty() ? std::string(DEFAULT_BUILD_ACTION) : std::move(value);
}

REFLECT(BuildingHUD, MireWidgetBase) {
    FIELD(buildHint);
    FIELD(rotationHint);
    FIELD(exitHint);
    FIELD(buildKeyHint);
    FIELD(rotationKeyHint);
    FIELD(buildHintGamepad);
    FIELD(rotationHintGamepad);
    FIELD(exitHintGamepad);
    FIELD(gamepadParent);
    FIELD(mouseParent);
}

void BuildingHUD::Init() {
    MireWidget::Init();
    Hide();  // shown by build mode only
    // Guards against a second Init adding the handler twice, which would run UpdateHints twice for
    // one input change.
    if (subscribed) return;
    MireInput::OnInputChanged.Add(this, &BuildingHUD::UpdateHints);
    subscribed = true;
}

void BuildingHUD::OnDestroy() {
    // The handler is bound to this object, so it has to be removed before the HUD is gone.
    MireInput::OnInputChanged.Remove(this, &BuildingHUD::UpdateHints);
    MireWidget::OnDestroy();
}

void BuildingHUD::DrawFor(const Ref<Wgo>& preview, bool hasRotation, std::string buildActionLocaleId) {
    const Ref<BuildingHUD> hud = MireUI::Get<BuildingHUD>();
    if (!hud) return;
    List<Weak<DockPoint>> dockPoints;
    if (preview && preview->DockPoints()) dockPoints = *preview->DockPoints();
    // Without a preview the hints are still drawn, but with no dock points and with rotation off,
    // whatever the caller passed.
    hud->Draw(New<BuildingHUDData>(dockPoints, preview && hasRotation, std::move(buildActionLocaleId)));
}

void BuildingHUD::UpdateHints() {
    // Input changes also arrive while the HUD is hidden or before its first draw. Nothing is lost
    // by leaving here, since Redraw calls this method again.
    if (!GetSceneObject()->IsActiveInHierarchy() || !data) return;
    const bool rotates = data->IsTargetCanBeRotated();
    // The mouse layout hides the label's parent, which takes whatever else sits under it along;
    // the gamepad layout hides just the label.
    if (const Ref<TextLabel> label = rotationHint) SetShown(label->GetTransform()->Parent()->GetSceneObject(), rotates);
    if (const Ref<TextLabel> label = rotationHintGamepad) SetShown(label->GetSceneObject(), rotates);

    const bool gamepad = MireInput::IsGamepadActive();
    SetShown(gamepadParent, gamepad);
    SetShown(mouseParent, !gamepad);

    const std::string& action = data->BuildActionLocaleId();
    SetLabel(buildHintGamepad, WithKeyIcon(GameKey::Build, action));
    SetLabel(rotationHintGamepad, WithKeyIcon(GameKey::Rotate, "ui_rotate"));
    SetLabel(exitHintGamepad, WithKeyIcon(GameKey::Back, "ui_build_mode_exit"));
    // The separate key names are refreshed only for the mouse layout; the gamepad labels carry
    // their key icon inside the text.
    if (!gamepad) {
        SetLabel(buildKeyHint, ControllerIconLibrary::GetIconId(GameKey::Build, {}, false));
        SetLabel(rotationKeyHint, ControllerIconLibrary::GetIconId(GameKey::Rotate, {}, false));
    }
    SetLabel(buildHint, MireLocBase::L(action));
    SetLabel(rotationHint, MireLocBase::L("ui_rotate"));
    SetLabel(exitHint, MireLocBase::L("ui_build_mode_exit"));
    // Comes last, because the layout has to be fitted to the new texts and to the rows now shown.
    UIExtensions::RefreshContentFitter(GetTransform());
}

// The build camera

REFLECT(BuildModeCameraController, Behaviour) {}

void BuildModeCameraController::Enable(const Ref<Transform>& target, const Ref<Collider>& boundingVolume) {
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    if (!cameras) return;
    // The switch must come first: the active controller fetched next is the one that receives the
    // bounds and the target.
    cameras->SetActiveCamera(CameraType::BuildMode);
    const Ref<CameraController> active = cameras->ActiveCameraController();
    if (!active || !active->TrySet3DConfinerBounds(boundingVolume))
        Log::Error("The build mode camera must have bounding volume collider");
    // Kept even if no controller is active, so that a later unpause can still hand the target
    // over. A failed confiner is logged but does not stop the camera from following.
    followTarget = target;
    if (active && target) active->SetTargetInstant(target);
}

void BuildModeCameraController::Disable() {
    if (const Ref<CameraSystem> cameras = CameraSystem::Instance()) cameras->SetActiveCamera(CameraType::Main);
    // With the target forgotten, a late unpause cannot make the main camera follow the build
    // pointer.
    followTarget = nullptr;
}

void BuildModeCameraController::SetPauseState(bool isPaused) {
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    const Ref<CameraController> active = cameras ? cameras->ActiveCameraController() : nullptr;
    if (!active) return;
    if (isPaused) {
        // Pausing takes the target from the camera but leaves followTarget set, which is what
        // unpausing reads. If that object has been destroyed meanwhile, the camera stays without a
        // target.
        active->SetTargetInstant(nullptr);
    } else if (const Ref<Transform> target = followTarget) {
        active->SetTargetInstant(target);
    }
}

}  // namespace hollowmere
