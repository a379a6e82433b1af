#include "engine/ui/Canvas.h"

#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectParts.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/layout/Layout.h"

namespace engine {
namespace {

List<Weak<Canvas>> enabledCanvases;

Vector2 ScreenSize() { return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())}; }

Ref<Canvas> CanvasAbove(const Canvas& canvas) {
    const Ref<Transform> parent = canvas.GetTransform()->Parent();
    return parent ? parent->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
}

}  // namespace

REFLECT(Canvas, UIBehaviour) {
    FIELD(sortingOrder);
    FIELD(overrideSorting);
    FIELD(receivesPointer);
}

bool Canvas::IsRootCanvas() const { return !CanvasAbove(*this); }

Ref<Canvas> Canvas::RootCanvas() const {
    const Ref<Canvas> above = CanvasAbove(*this);
    return above ? above->RootCanvas() : Ref<Canvas>(this);
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = RootCanvas()->GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
}

Rect Canvas::SafeArea() { return {Vector2::ZERO, ScreenSize()}; }

void Canvas::ForceUpdateCanvases() {
    for (const Ref<Canvas>& canvas : RootCanvases()) canvas->FitToScreen();
    Layout::RebuildMarked();
}

List<Ref<Canvas>> Canvas::RootCanvases() {
    List<Ref<Canvas>> roots;
    for (const Weak<Canvas>& canvas : enabledCanvases) {
        if (canvas && canvas->IsRootCanvas()) roots.Add(canvas);
    }
    return roots;
}

void Canvas::OnEnable() {
    enabledCanvases.Add(this);
    if (IsRootCanvas()) FitToScreen();
}

void Canvas::OnDisable() { enabledCanvases.Remove(this); }

void Canvas::FitToScreen() {
    const Ref<RectTransform> rect = GetRectTransform();
    const float scale = ScaleFactor();
    if (rect->LocalScale() != Vector3::ONE * scale) rect->SetLocalScale(Vector3::ONE * scale);
    rect->SetSize(ScreenSize() / scale);
    const Vector3 position(ScreenSize() * rect->Pivot());
    if (rect->Position() != position) rect->SetPosition(position);
}

REFLECT(CanvasScaler, UIBehaviour) {
    FIELD(scaleFactor);
    FIELD(referenceSize);
}

float CanvasScaler::ScaleFactor() const {
    if (scaleFactor > 0) return scaleFactor;
    const Vector2 ratio = ScreenSize() / Vector2::Max(referenceSize, Vector2::ONE);
    return Math::Max(1, Math::Floor(Math::Min(ratio.x, ratio.y)));
}

void CanvasScaler::SetScaleFactor(float value) {
    scaleFactor = value;
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (canvas && canvas->IsRootCanvas()) canvas->FitToScreen();
}

REFLECT(CanvasGroup, UIBehaviour) {
    FIELD(alpha);
    FIELD(interactable);
    FIELD(blocksRaycasts);
    FIELD(ignoreParentGroups);
}

void CanvasGroup::SetInteractable(bool value) {
    if (Change(interactable, value)) RefreshControls();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (Change(ignoreParentGroups, value)) RefreshControls();
}

bool CanvasGroup::AllowsInteraction(const RectTransform& rect) {
    for (const Ref<CanvasGroup>& group : rect.GetComponentsInParent<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) break;
    }
    return true;
}

void CanvasGroup::OnEnable() { RefreshControls(); }

void CanvasGroup::OnDisable() { RefreshControls(); }

void CanvasGroup::RefreshControls() {
    for (const Ref<Selectable>& control : GetComponentsInChildren<Selectable>()) control->RefreshState();
}

REFLECT(RectMask, UIBehaviour) { FIELD(padding); }

Rect RectMask::ScreenRect() const {
    const Ref<RectTransform> rect = GetRectTransform();
    const Rect area = padding.Shrink(rect->GetRect());
    if (area.width <= 0 || area.height <= 0) return {};
    const Vector2 first = rect->TransformPoint(Vector3(area.Min())).XY();
    const Vector2 second = rect->TransformPoint(Vector3(area.Max())).XY();
    return Rect::FromMinMax(Vector2::Min(first, second), Vector2::Max(first, second));
}

}  // namespace engine
