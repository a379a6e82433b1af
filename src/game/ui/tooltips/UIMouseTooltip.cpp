/*
 * Connects interface elements to the one shared tooltip bubble. Pointer events and keyboard focus
 * end in ShowNow, which runs an element's own show action if it has one and otherwise looks up its
 * text and hands it to UITooltip. Because the bubble is shared, hiding first checks that it still
 * stands at this element's target, so an element does not close a tooltip that has moved on to
 * another. Event subscriptions last from OnEnable to OnDisable. The overlay helpers build child
 * rectangles and size them to cover other content.
 */
#include "game/ui/tooltips/UIMouseTooltip.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {

namespace {

// Sizes are divided by the world scale, so an element scaled to zero must still yield a divisor
// above zero.
constexpr float MIN_WORLD_SCALE = 1e-4f;

// Takes absolute values, so a mirrored element with a scale of -1 does not produce a negative
// size.
Vector2 WorldScaleOf(const Ref<RectTransform>& rect) {
    const Vector3 scale = rect->WorldScale();
    return {Math::Max(Math::Abs(scale.x), MIN_WORLD_SCALE), Math::Max(Math::Abs(scale.y), MIN_WORLD_SCALE)};
}

// Both anchors share one point, so the size set afterwards is the overlay's full size and does not
// stretch with the parent.
void CentreOnParent(const Ref<RectTransform>& overlay) {
    overlay->SetPivot({0.5f, 0.5f});
    overlay->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
}

}  // namespace

REFLECT(UIMouseTooltip, UIBehaviour) {
    FIELD(lngId);
    FIELD(overrideTarget);
    FIELD(left);
    FIELD(right);
    FIELD(top);
    FIELD(bottom);
    FIELD(appearOffset);
    FIELD(headerLngId);
}

// ---- Attaching ----

Ref<UIMouseTooltip> UIMouseTooltip::Attach(const Ref<SceneObject>& object, std::string textId,
                                           const Ref<RectTransform>& overrideTarget, bool addRaycastTarget,
                                           bool disableChildRaycasts, UIMouseTooltipEdges edges, Vector2 appearOffset,
                                           std::string headerId) {
    if (!object) return nullptr;
    Ref<UIMouseTooltip> tooltip = object->GetComponent<UIMouseTooltip>();
    if (tooltip) {
        // Runs while overrideTarget still holds the old value, so a bubble with the old text is
        // found at the place where it was shown.
        tooltip->SetLocalizationId(std::move(textId));
    } else {
        tooltip = object->AddComponent<UIMouseTooltip>();
        tooltip->lngId = std::move(textId);
    }
    tooltip->overrideTarget = overrideTarget;
    tooltip->left = edges.left;
    tooltip->right = edges.right;
    tooltip->top = edges.top;
    tooltip->bottom = edges.bottom;
    tooltip->appearOffset = appearOffset;
    tooltip->headerLngId = std::move(headerId);
    // ShowNow prefers a custom action to the text, so attaching a text to an element that had such
    // an action must clear it.
    tooltip->customShow = {};
    if (addRaycastTarget) EnsureRaycastTarget(object);
    if (disableChildRaycasts) DisableChildRaycasts(object);
    // Follows EnsureRaycastTarget, which may have just created the graphic that takes the padding.
    // Without this call new edges would wait for the next OnEnable.
    tooltip->ApplyEdgePadding();
    return tooltip;
}

Ref<UIMouseTooltip> UIMouseTooltip::AttachCustom(const Ref<SceneObject>& object, Callback<> customShow,
                                                 bool addRaycastTarget, bool disableChildRaycasts,
                                                 UIMouseTooltipEdges edges, Vector2 appearOffset) {
    const Ref<UIMouseTooltip> tooltip =
        Attach(object, {}, {}, addRaycastTarget, disableChildRaycasts, edges, appearOffset, {});
    // Set after Attach, which clears the action on its way.
    if (tooltip) tooltip->customShow = std::move(customShow);
    return tooltip;
}

void UIMouseTooltip::EnsureRaycastTarget(const Ref<SceneObject>& object) {
    Ref<Graphic> graphic = object->GetComponent<Graphic>();
    // An element with no graphic gets a fully transparent image, which takes pointer raycasts
    // without being seen.
    if (!graphic) {
        const Ref<Image> clear = object->AddComponent<Image>();
        clear->SetColor(Color(0, 0, 0, 0));
        graphic = clear;
    }
    graphic->SetRaycastTarget(true);
}

// The pointer then never leaves the element for one of its children.
void UIMouseTooltip::DisableChildRaycasts(const Ref<SceneObject>& object) {
    const Ref<Graphic> own = object->GetComponent<Graphic>();
    // Inactive children are included, so one that is switched on later does not start catching the
    // pointer.
    for (const Ref<Graphic>& graphic : object->GetComponentsInChildren<Graphic>(Inactive::Include)) {
        if (graphic != own) graphic->SetRaycastTarget(false);
    }
}

void UIMouseTooltip::ApplyEdgePadding() {
    Ref<Graphic> graphic = GetComponent<Image>();
    if (!graphic) graphic = GetComponent<Graphic>();
    if (graphic) graphic->SetRaycastPadding(Edges().ToInsets());
}

void UIMouseTooltip::SetLocalizationId(std::string textId) {
    if (textId == lngId) return;
    // The open bubble was built from the old text and does not follow lngId, so it closes and the
    // new text comes with the next hover. An unchanged id returns above and leaves the bubble
    // open.
    HideIfShowingAt(Target(), true);
    lngId = std::move(textId);
}

// ---- Showing and hiding ----

bool UIMouseTooltip::IsAvailable() { return !MireInput::IsGamepadActive(); }

// The override is held weakly; once its object is gone, the element's own rectangle serves again.
Ref<RectTransform> UIMouseTooltip::Target() const {
    if (overrideTarget) return overrideTarget;
    return GetRectTransform();
}

// With a top edge of -20, an appear offset of (0, 5) becomes (0, 25), so the bubble also clears
// the part added above the element.
Vector2 UIMouseTooltip::GetResolvedAppearOffset() const { return {appearOffset.x, appearOffset.y - top}; }

bool UIMouseTooltip::TryShow(const Ref<RectTransform>& target, const std::string& textId, Vector2 appearOffset,
                             const std::string& headerId) {
    // A line the language takes from English, or spells as English does, is still a line to show.
    if (!target || !IsAvailable() || textId.empty() || !MireLocBase::HasL(textId)) return false;
    // A header without a text is dropped by itself; the main text still shows.
    const bool hasHeader = !headerId.empty() && MireLocBase::HasL(headerId);
    UITooltip::ShowSimpleInfo(target, MireLocBase::L(textId), appearOffset,
                              hasHeader ? MireLocBase::L(headerId) : std::string());
    return true;
}

void UIMouseTooltip::HideIfShowingAt(const Ref<RectTransform>& target, bool immediately) {
    if (!target || !UITooltip::IsTooltipShowingAtTarget(target)) return;
    if (immediately) {
        UITooltip::HideImmediately();
    } else {
        UITooltip::Hide();
    }
}

void UIMouseTooltip::HideTooltip(bool immediately) { HideIfShowingAt(Target(), immediately); }

void UIMouseTooltip::ShowNow() {
    if (!customShow) {
        TryShow(Target(), lngId, GetResolvedAppearOffset(), headerLngId);
        return;
    }
    if (!IsAvailable()) return;
    // The action may attach to this object again and so replace customShow while it runs; the
    // local copy keeps the running one alive.
    const Callback<> show = customShow;
    show();
}

// The pointer enters an element and its ancestors in one event, the nearest first: where something inside this element
// has just put up its own explanation, that one stays, so a card does not talk over the chip on it.
bool UIMouseTooltip::IsShowingForAnInnerElement() const {
    const Ref<UITooltip> tooltip = UITooltip::Instance();
    const Ref<RectTransform> shownAt = tooltip ? tooltip->Target() : nullptr;
    // A bubble at this element's own target does not count as an inner one, so entering again may
    // refresh it.
    if (!shownAt || shownAt == Target() || !UITooltip::IsTooltipShowingAtTarget(shownAt)) return false;
    return shownAt->IsChildOf(GetTransform());
}

void UIMouseTooltip::OnPointerEnter(const PointerEvent&) {
    if (IsShowingForAnInnerElement()) return;
    ShowNow();
}

// Leaving for a neighbour hands the tooltip over in the same event, without a gap.
void UIMouseTooltip::OnPointerExit(const PointerEvent& event) {
    if (!event.fullyExited) return;
    HideIfShowingAt(Target(), false);
    const Ref<SceneObject> hovered = event.hoveredObject;
    if (!hovered) return;
    // The search upward can find an element that encloses this one, so moving from a chip to the
    // card around it brings the card's text back. The hide above has merely queued the closing,
    // and a new appearance cancels it.
    const Ref<UIMouseTooltip> next = hovered->GetComponentInParent<UIMouseTooltip>();
    if (next && next != this && next->IsActiveAndEnabled()) next->ShowNow();
}

void UIMouseTooltip::OnEnable() {
    UIBehaviour::OnEnable();
    MireInput::OnInputChanged.Add(this, &UIMouseTooltip::OnInputChanged);
    GameSettings::OnLanguageChanged.Add(this, &UIMouseTooltip::OnLanguageChanged);
    GamepadNavigationItem::OnFocusStatic.Add(this, &UIMouseTooltip::OnLitByTheKeys);
    GamepadNavigationItem::OnUnfocusStatic.Add(this, &UIMouseTooltip::OnLeftByTheKeys);
    ApplyEdgePadding();
}

void UIMouseTooltip::OnDisable() {
    MireInput::OnInputChanged.Remove(this, &UIMouseTooltip::OnInputChanged);
    GameSettings::OnLanguageChanged.Remove(this, &UIMouseTooltip::OnLanguageChanged);
    GamepadNavigationItem::OnFocusStatic.Remove(this, &UIMouseTooltip::OnLitByTheKeys);
    GamepadNavigationItem::OnUnfocusStatic.Remove(this, &UIMouseTooltip::OnLeftByTheKeys);
    // Immediate, since a bubble must not stay beside an element that is going away.
    HideIfShowingAt(Target(), true);
    UIBehaviour::OnDisable();
}

void UIMouseTooltip::OnInputChanged() {
    if (MireInput::IsGamepadActive()) HideIfShowingAt(Target(), true);
}

// The text was looked up when the bubble was shown, so an open one would stay in the former
// language.
void UIMouseTooltip::OnLanguageChanged() { HideIfShowingAt(Target(), true); }

// A player at the keyboard who lights an element with the arrow keys is told what the pointer would tell him; a pad
// keeps to the explanations of its own.
void UIMouseTooltip::OnLitByTheKeys(Ref<GamepadNavigationItem> item) {
    // The focus event is static and reports every navigation item, so each tooltip has to pick out
    // its own.
    if (!IsLitItem(item) || MireInput::IsGamepadActive()) return;
    ShowNow();
}

void UIMouseTooltip::OnLeftByTheKeys(Ref<GamepadNavigationItem> item) {
    if (IsLitItem(item)) HideIfShowingAt(Target(), false);
}

bool UIMouseTooltip::IsLitItem(const Ref<GamepadNavigationItem>& item) const {
    return item && item->GetSceneObject() == GetSceneObject();
}

// ---- Hover areas ----

Ref<RectTransform> UIMouseTooltip::GetOrCreateOverlay(const Ref<RectTransform>& parent, const std::string& name) {
    if (!parent) return nullptr;
    if (const Ref<Transform> existing = parent->Find(name)) {
        // A child of that name is reused, so repeated calls do not pile up overlays. One that is
        // not a RectTransform is passed over and a new overlay is made beside it.
        if (const Ref<RectTransform> rect = As<RectTransform>(existing)) return rect;
    }
    const Ref<RectTransform> overlay = RectTransform::Create(name);
    overlay->SetParent(parent, Keep::Local);
    overlay->GetSceneObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    return overlay;
}

// Covers the smallest upright box around all targets, gaps included: spans of 0 to 100 and 150 to
// 250 give 0 to 250. Missing targets are skipped, and with none left the overlay keeps its place
// and size. The depth comes from the last target present.
void UIMouseTooltip::FitOverlayToWorldRects(const Ref<RectTransform>& overlay,
                                            const List<Ref<RectTransform>>& targets) {
    if (!overlay) return;
    std::optional<Rect> united;
    float depth = 0;
    for (const Ref<RectTransform>& target : targets) {
        if (!target) continue;
        const Rect area = target->WorldRect();
        united =
            united ? Rect::FromMinMax(Vector2::Min(united->Min(), area.Min()), Vector2::Max(united->Max(), area.Max()))
                   : area;
        depth = target->Position().z;
    }
    if (!united) return;
    CentreOnParent(overlay);
    const Vector2 centre = united->Center();
    overlay->SetPosition({centre.x, centre.y, depth});
    const Vector2 scale = WorldScaleOf(overlay);
    // World measures become local ones: a united width of 300 at a world scale of 1.5 needs a size
    // of 200.
    overlay->SetSize({united->width / scale.x, united->height / scale.y});
}

void UIMouseTooltip::FitOverlayExtendRight(const Ref<RectTransform>& overlay, const Ref<RectTransform>& source,
                                           float widthMultiplier) {
    if (!overlay || !source) return;
    // With the pivot on the left edge, extra width grows to the right: a source from 40 to 140
    // with a multiplier of 2 is covered from 40 to 240.
    overlay->SetPivot({0, 0.5f});
    overlay->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    const Rect area = source->WorldRect();
    overlay->SetPosition({area.XMin(), area.Center().y, source->Position().z});
    const Vector2 scale = WorldScaleOf(overlay);
    overlay->SetSize({area.width * widthMultiplier / scale.x, area.height / scale.y});
}

void UIMouseTooltip::FitOverlayToPreferredSize(const Ref<RectTransform>& overlay, const Ref<RectTransform>& source) {
    if (!overlay || !source) return;
    CentreOnParent(overlay);
    overlay->SetAnchoredPosition({0, 0});
    // Preferred sizes are already in layout units, so there is no division by world scale here.
    // The minimum of 1 keeps an area even for an empty source.
    const float width = Math::Max(1.0f, Layout::PreferredWidth(source));
    const float height = Math::Max(1.0f, Layout::PreferredHeight(source));
    overlay->SetSize({width, height});
}

}  // namespace hollowmere
