/*
 * Fits canvases to the screen and works out what they, their groups and masks pass down to the
 * elements below. Scale flows from the root's scaler through each nested canvas, and FitToScreen
 * refits the root first and then the nested canvases that wish for a larger scale. Enabled
 * canvases register themselves in one shared list, which serves both that refit and the search for
 * roots. Groups tell the controls below them to refresh whenever their say over interaction may
 * have changed.
 */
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
    // The search starts at the parent, since from the canvas itself it would find that same
    // canvas.
    const Ref<Transform> parent = canvas.GetTransform()->Parent();
    return parent ? parent->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
}

}  // namespace

REFLECT(Canvas, UIBehaviour) {
    FIELD(sortingOrder);
    FIELD(overrideSorting);
    FIELD(receivesPointer);
    FIELD(minScaleFactor);
}

void Canvas::SetMinScaleFactor(float value) {
    if (!Change(minScaleFactor, value) || IsRootCanvas()) return;
    // A wish set back to 0 is fitted too: OwnScale then gives 1 and the rectangle returns to the
    // parent's size.
    if (IsActiveAndEnabled()) FitToParent();
}

bool Canvas::IsRootCanvas() const { return !CanvasAbove(*this); }

Ref<Canvas> Canvas::RootCanvas() const {
    const Ref<Canvas> above = CanvasAbove(*this);
    return above ? above->RootCanvas() : Ref<Canvas>(this);
}

float Canvas::ScaleFactor() const {
    if (const Ref<Canvas> above = CanvasAbove(*this)) {
        // With a root scale of 2 and a wish of 5, OwnScale gives floor(2.5) = 2, so the result is
        // 4.
        const float scaleAbove = above->ScaleFactor();
        return scaleAbove * OwnScale(scaleAbove);
    }
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
}

float Canvas::ScaleFactorAt(const SceneElement& element) {
    const Ref<Canvas> canvas = element.GetComponentInParent<Canvas>(Inactive::Include);
    return canvas ? canvas->ScaleFactor() : 1;
}

Ref<Canvas> Canvas::LayerCanvasOf(const SceneElement& element) {
    Ref<Canvas> layer;
    for (Ref<Transform> at = element.GetTransform(); at; at = at->Parent()) {
        const Ref<Canvas> canvas = at->GetComponent<Canvas>();
        // The climb goes on to the top, so the last nested canvas found, the outermost, wins.
        if (canvas && !canvas->IsRootCanvas()) layer = canvas;
    }
    return layer;
}

float Canvas::OwnScale(float scaleAbove) const {
    if (minScaleFactor <= 0 || scaleAbove <= 0) return 1;
    // A wish of 3 over a scale of 2 gives floor(1.5) = 1: the canvas enlarges by whole steps and
    // never shrinks.
    return Math::Max(1, Math::Floor(minScaleFactor / scaleAbove));
}

Rect Canvas::SafeArea() { return {Vector2::ZERO, ScreenSize()}; }

void Canvas::ForceUpdateCanvases() {
    // Canvas sizes come first, because the layout below is computed from them.
    for (const Ref<Canvas>& canvas : RootCanvases()) canvas->FitToScreen();
    Layout::RebuildMarked();
}

List<Ref<Canvas>> Canvas::RootCanvases() {
    List<Ref<Canvas>> roots;
    for (const Weak<Canvas>& canvas : enabledCanvases) {
        // The list holds weak references, so an entry may be empty.
        if (canvas && canvas->IsRootCanvas()) roots.Add(canvas);
    }
    return roots;
}

void Canvas::OnEnable() {
    enabledCanvases.Add(this);
    if (IsRootCanvas()) {
        FitToScreen();
    } else if (minScaleFactor > 0) {
        FitToParent();
    }
}

void Canvas::OnDisable() { enabledCanvases.Remove(this); }

void Canvas::FitToScreen() {
    const Ref<RectTransform> rect = GetRectTransform();
    const float scale = ScaleFactor();
    if (rect->LocalScale() != Vector3::ONE * scale) rect->SetLocalScale(Vector3::ONE * scale);
    // The size is in canvas units: 1920 by 1080 pixels at scale 3 make 640 by 360.
    rect->SetSize(ScreenSize() / scale);
    // World units are pixels here. Placing the pivot at its own fraction of the screen puts the
    // lower left corner at the origin.
    const Vector3 position(ScreenSize() * rect->Pivot());
    if (rect->Position() != position) rect->SetPosition(position);
    // The nested scales depend on the one just set, so they must follow it.
    for (const Weak<Canvas>& canvas : enabledCanvases) {
        if (canvas && canvas->minScaleFactor > 0 && canvas->RootCanvas() == this) canvas->FitToParent();
    }
}

// Stretched over the parent and scaled about its pivot, which keeps the places of children measured from it.
void Canvas::FitToParent() {
    const Ref<RectTransform> rect = GetRectTransform();
    const Ref<RectTransform> parent = RectTransform::Of(rect->Parent());
    const Ref<Canvas> above = CanvasAbove(*this);
    // The loop in FitToScreen can also pass the root itself, which has no canvas above and is left
    // as it is.
    if (!parent || !above) return;
    const float scale = OwnScale(above->ScaleFactor());
    if (rect->LocalScale() != Vector3::ONE * scale) rect->SetLocalScale(Vector3::ONE * scale);
    if (rect->AnchorMin() != Vector2::ZERO || rect->AnchorMax() != Vector2::ONE) {
        rect->SetAnchors(Vector2::ZERO, Vector2::ONE);
    }
    // With stretched anchors the size is the parent's plus this delta. For a parent 640 wide and
    // scale 2 the delta is -320, and the remaining 320 units, drawn twice as large, cover 640
    // again.
    const Vector2 sizeDelta = parent->Size() / scale - parent->Size();
    if (rect->SizeDelta() != sizeDelta) rect->SetSizeDelta(sizeDelta);
    if (rect->AnchoredPosition() != Vector2::ZERO) rect->SetAnchoredPosition(Vector2::ZERO);
}

REFLECT(CanvasScaler, UIBehaviour) {
    FIELD(scaleFactor);
    FIELD(referenceSize);
}

float CanvasScaler::ScaleFactor() const {
    if (scaleFactor > 0) return scaleFactor;
    // Raising the reference size to at least 1 avoids a division by zero. A screen of 1600 by 900
    // over 640 by 360 gives 2.5 both ways, so the scale is 2; a smaller screen than the reference
    // still gets 1.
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
    // Relies on the groups coming nearest first: a group that ignores its parents ends the climb,
    // but only after its own flag has been heeded.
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
    // Padding may eat up the whole rectangle; an empty result then clips everything.
    if (area.width <= 0 || area.height <= 0) return {};
    const Vector2 first = rect->TransformPoint(Vector3(area.Min())).XY();
    const Vector2 second = rect->TransformPoint(Vector3(area.Max())).XY();
    // A negative scale swaps the corners, so they are put in order again. Two corners suffice only
    // while the rectangle is upright.
    return Rect::FromMinMax(Vector2::Min(first, second), Vector2::Max(first, second));
}

}  // namespace engine
