/*
 * Gives hover texts to things in the world and to elements set up in the editor.
 * UIMouseTooltipCollider gets no pointer events, so it tests the mouse against its collider each
 * frame and acts when the entered flag changes. UICustomTooltipComponent answers pointer events,
 * and besides the bubble it switches pictures and tells its listeners. Both close through
 * UIMouseTooltip::HideIfShowingAt, which leaves the shared bubble alone once it stands at another
 * target.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MireAudio.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/camera/MainCamera.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {

// ---- Things in the world ----

REFLECT(UIMouseTooltipCollider, Behaviour) {
    FIELD(lngId);
    FIELD(collisionCollider);
    FIELD(overrideTarget);
}

Ref<UIMouseTooltipCollider> UIMouseTooltipCollider::Attach(const Ref<Collider2D>& collider, std::string textId,
                                                           const Ref<RectTransform>& overrideTarget) {
    if (!collider) return nullptr;
    // One component serves the whole object, so attaching a second collider of the same object
    // replaces the first.
    const Ref<UIMouseTooltipCollider> tooltip = collider->GetSceneObject()->GetOrAddComponent<UIMouseTooltipCollider>();
    tooltip->collisionCollider = collider;
    tooltip->overrideTarget = overrideTarget;
    tooltip->SetLocalizationId(std::move(textId));
    return tooltip;
}

void UIMouseTooltipCollider::OnCreate() {
    // Covers a component that was given no collider; one already assigned is kept.
    if (!collisionCollider) collisionCollider = GetComponent<Collider2D>();
}

void UIMouseTooltipCollider::OnEnable() {
    MireInput::OnInputChanged.Add(this, &UIMouseTooltipCollider::OnInputOrLanguageChanged);
    GameSettings::OnLanguageChanged.Add(this, &UIMouseTooltipCollider::OnInputOrLanguageChanged);
}

void UIMouseTooltipCollider::OnDisable() {
    MireInput::OnInputChanged.Remove(this, &UIMouseTooltipCollider::OnInputOrLanguageChanged);
    GameSettings::OnLanguageChanged.Remove(this, &UIMouseTooltipCollider::OnInputOrLanguageChanged);
    HideTooltip(true);
    // With the flag cleared, a pointer still over the collider after the next enable counts as a
    // new entry and shows the text again.
    entered = false;
}

Ref<RectTransform> UIMouseTooltipCollider::Target() const {
    if (overrideTarget) return overrideTarget;
    return RectTransform::Of(GetSceneObject());
}

void UIMouseTooltipCollider::SetLocalizationId(std::string textId) { lngId = std::move(textId); }

void UIMouseTooltipCollider::HideTooltip(bool immediately) { UIMouseTooltip::HideIfShowingAt(Target(), immediately); }

void UIMouseTooltipCollider::OnFrame() {
    if (!collisionCollider || !UIMouseTooltip::IsAvailable()) {
        // The exchange makes this happen once, on the frame the collider or the mouse becomes
        // unavailable, and not on every frame after it.
        if (std::exchange(entered, false)) HideTooltip(true);
        return;
    }
    const bool over = IsMouseOvered();
    if (entered && !over) {
        entered = false;
        HideTooltip(false);
    } else if (!entered && over) {
        // Set whatever TryShow answers, so a text that cannot be shown is not tried again until
        // the pointer has left and come back.
        entered = true;
        UIMouseTooltip::TryShow(Target(), lngId, {}, {});
    }
}

// The pointer is tried on the screen first, then in the world at the collider's depth.
bool UIMouseTooltipCollider::IsMouseOvered() const {
    const Ref<Collider2D> collider = collisionCollider;
    if (!collider) return false;
    const Vector2 pointer = Input::MousePosition();
    if (collider->OverlapPoint(pointer)) return true;
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    const Ref<MainCamera> mainCamera = cameras ? cameras->GetMainCamera() : nullptr;
    const Ref<Camera> camera = mainCamera ? mainCamera->GetCamera() : nullptr;
    if (!camera) return false;
    Vector3 point{pointer.x, pointer.y, 0};
    if (cameras->WorldCamera()) point = mainCamera->ScreenToRenderTarget(point);
    // ScreenToWorldPoint takes z as the distance from the camera: a collider at z 0 seen from a
    // camera at z -10 needs 10. It is set after the render target conversion so that the
    // conversion cannot alter it.
    point.z = collider->GetTransform()->Position().z - camera->GetTransform()->Position().z;
    const Vector3 world = camera->ScreenToWorldPoint(point);
    return collider->OverlapPoint({world.x, world.y});
}

void UIMouseTooltipCollider::OnInputOrLanguageChanged() {
    const bool toPad = MireInput::IsGamepadActive();
    if (!toPad && !entered) return;
    HideTooltip(true);
    // If the mouse is still in use and over the collider, the next OnFrame sees a fresh entry and
    // shows the text in the new language. With a pad, OnFrame stops before that test and the
    // bubble stays closed.
    entered = false;
}

// ---- The older editor-made hover ----

REFLECT(UICustomTooltipComponent, UIBehaviour) {
    FIELD(langToken);
    FIELD(target);
    FIELD(selectedImage);
    FIELD(selfImage);
    FIELD(selectedSprite);
    FIELD(notSelectedSprite);
}

void UICustomTooltipComponent::SetCallbacks(Listener over, Listener out) {
    onImageTooltipOver = std::move(over);
    onImageTooltipOut = std::move(out);
}

void UICustomTooltipComponent::OnPointerEnter(const PointerEvent&) {
    Show();
    MireAudio::PlayAndForget("gui_hover_light");
}

void UICustomTooltipComponent::OnPointerExit(const PointerEvent& event) {
    if (event.fullyExited) Hide(false);
}

void UICustomTooltipComponent::OnDisable() {
    // Also puts the unselected picture back, which no later exit event may do for a disabled
    // element.
    Hide(true);
    UIBehaviour::OnDisable();
}

void UICustomTooltipComponent::Show() {
    // An empty token switches off the whole effect, pictures and listeners included, and Hide has
    // the same test.
    if (langToken.empty()) return;
    UITooltip::ShowSimpleInfo(Ref<RectTransform>(target), MireLocBase::L(langToken));
    if (selectedImage) selectedImage->SetActive(true);
    if (selfImage && selectedSprite) selfImage->SetSprite(selectedSprite);
    // The copy stays valid if the listener calls SetCallbacks while it runs.
    if (const Listener over = onImageTooltipOver) over(this);
}

// Tests the bubble against the component's own rectangle, which is meant to be its target as well.
void UICustomTooltipComponent::Hide(bool immediately) {
    if (langToken.empty()) return;
    UIMouseTooltip::HideIfShowingAt(GetRectTransform(), immediately);
    // From here on the steps run even if the bubble stood elsewhere or Show was not called before,
    // so a listener for leaving must bear a call without a matching entry.
    if (selectedImage) selectedImage->SetActive(false);
    if (selfImage && notSelectedSprite) selfImage->SetSprite(notSelectedSprite);
    if (const Listener out = onImageTooltipOut) out(this);
}

}  // namespace hollowmere
