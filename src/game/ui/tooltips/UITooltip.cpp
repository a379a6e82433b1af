/*
 * Runs the single tooltip bubble: the static calls pass to the instance that Init registers, and
 * showing and hiding do nothing until then. A show measures the target, builds widgets from the
 * records, lays them out, places the bubble and starts its appearance, in that order because
 * placing needs the final size. While a target is followed, OnFrame measures it again and moves
 * the bubble along. Hiding ends in HideTooltip, either at once or through a tween sequence that a
 * new show can still cancel.
 */
#include "game/ui/tooltips/UITooltip.h"

#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "game/audio/MireAudio.h"
#include "game/foundation/platform/Platform.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWidgetContainer.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {

namespace {

constexpr int SORTING_ORDER = 700;
constexpr char HOVER_SOUND[] = "gui_hover_light";
// Compared with squared lengths, so it treats vectors shorter than 1e-5 as zero.
constexpr float ZERO_VECTOR_EPSILON = 1e-10f;

bool IsZero(Vector2 value) { return value.SqrMagnitude() < ZERO_VECTOR_EPSILON; }

bool IsZero(Vector3 value) { return value.SqrMagnitude() < ZERO_VECTOR_EPSILON; }

bool IsSeparator(const Ref<MireWidgetDataBase>& record) { return Is<UITooltipSeparatorWidgetData>(record); }

Vector3 WithDepth(Vector2 point, float z) { return {point.x, point.y, z}; }

}  // namespace

REFLECT(UITooltip, UIBasicBubble, IMireGUIElement) {
    FIELD(canvasGroup);
    FIELD(canvas);
    FIELD(widgetContainer);
    FIELD(headerTextStyle);
    FIELD(headerBoldTextStyle);
    FIELD(descriptionTextStyle);
    FIELD(prayDescriptionSelectedTextStyle);
    FIELD(smallDescriptionTextStyle);
    FIELD(selectedSmallDescriptionTextStyle);
    FIELD(perkDescriptionTextStyle);
    FIELD(greenEffectTextStyle);
    FIELD(redEffectTextStyle);
    FIELD(blackEffectTextStyle);
    FIELD(headerBoldTextStyleNotEnough);
    FIELD(headerBoldTextStyleGold);
    FIELD(offsetAdd);
    FIELD(alternativeDownOffsetAdd);
}

void UITooltip::Init() {
    instance = this;
    // The interface may be set up again; the bubble still hears each window once.
    MireWindowsStackController::OnWindowOpened.Remove(this, &UITooltip::OnWindowStackChanged);
    MireWindowsStackController::OnWindowClosed.Remove(this, &UITooltip::OnWindowStackChanged);
    MireWindowsStackController::OnWindowOpened.Add(this, &UITooltip::OnWindowStackChanged);
    MireWindowsStackController::OnWindowClosed.Add(this, &UITooltip::OnWindowStackChanged);
    if (canvas) {
        // The canvas has to override sorting for its own order to count in place of its parent's.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(SORTING_ORDER);
    }
    GetSceneObject()->SetActive(false);
}

// Any window that opens or closes may cover or remove what the bubble explains.
void UITooltip::OnWindowStackChanged(Ref<MireWidgetBase>) { DoHideAnimation(); }

// ---- Showing ----

void UITooltip::Show(Records records, const Ref<RectTransform>& target, ForceCornerPosition forceCornerPosition,
                     bool follow, TooltipPlacementPriority placementPriority) {
    if (!instance) return;
    instance->ShowAtTargetAndCalculateOffsets(std::move(records), target, forceCornerPosition, follow, {},
                                              placementPriority);
}

void UITooltip::ShowRecordsAt(Records records, const Ref<RectTransform>& target, Vector2 appearOffset,
                              std::optional<TooltipPlacementPriority> placementPriority) {
    if (!instance) return;
    instance->ShowAtTargetAndCalculateOffsets(std::move(records), target, ForceCornerPosition::Auto, true, appearOffset,
                                              placementPriority.value_or(TooltipPlacementPriority::TopRight));
}

void UITooltip::ShowAtTargetAndCalculateOffsets(Records records, const Ref<RectTransform>& target,
                                                ForceCornerPosition forceCornerPosition, bool follow,
                                                Vector2 appearOffset, TooltipPlacementPriority placementPriority) {
    // Kept in members because FollowTarget repeats the calculation every frame and needs the same
    // offset.
    this->appearOffset = appearOffset;
    this->placementPriority = placementPriority;
    if (target) CalculateTargetOffsets(target);
    ShowAtTarget(std::move(records), target, offset, alternativeDownOffset, forceCornerPosition, follow);
}

// Finds how far the anchor above the target lies from its position, and how far down the place
// below it is. For a target spanning y 50 to 90 with its position at y 70 and no additions,
// offset.y is 20 and alternativeDownOffset.y is -40, which lead to y 90 above and y 50 below.
void UITooltip::CalculateTargetOffsets(const Ref<RectTransform>& rect) {
    targetWorldCorners = rect->WorldCorners();
    Vector2 min{targetWorldCorners[0].x, targetWorldCorners[0].y};
    Vector2 max = min;
    // Takes the extremes of all corners, so a rotated or mirrored target is measured correctly
    // too.
    for (const Vector3& corner : targetWorldCorners) {
        min = {Math::Min(min.x, corner.x), Math::Min(min.y, corner.y)};
        max = {Math::Max(max.x, corner.x), Math::Max(max.y, corner.y)};
    }
    // Offsets are given in reference pixels; at a scale of 1.5 an appear offset of 10 becomes 15.
    const float scale = Canvas::ScaleFactorAt(*rect);
    const Vector2 upperAnchor{(min.x + max.x) * 0.5f, max.y};
    const Vector3 position = rect->Position();
    offset = upperAnchor - Vector2(position.x, position.y) + offsetAdd * scale;
    if (!IsZero(appearOffset)) offset += appearOffset * scale;
    alternativeDownOffset = Vector2(0, min.y - max.y) + alternativeDownOffsetAdd * scale;
}

void UITooltip::ShowAtTarget(Records records, const Ref<RectTransform>& target, Vector2 targetOffset,
                             Vector2 downOffset, ForceCornerPosition forceCornerPosition, bool follow) {
    if (!target) {
        Log::Error("Null target for tooltip");
        return;
    }
    // Must be read before ShowAtPosition, which activates the bubble and clears the target.
    const bool wasFollowingThisTarget = GetSceneObject()->IsActiveSelf() && this->target == target;
    // Comes before the layout and placing, because the layer's scale changes the size of the
    // bubble.
    MatchScaleOf(target);
    GatherKeptClearAreas(target);
    const Vector3 position = target->Position();
    ShowAtPosition(records, WithDepth(Vector2(position.x, position.y) + targetOffset, position.z),
                   WithDepth(downOffset, 0), forceCornerPosition);

    // ShowAtPosition has cleared the target, so it is set again here. A bubble that does not
    // follow keeps none, and IsTooltipShowingAtTarget then answers false for it, so
    // HideIfShowingAt does not close it.
    if (follow) {
        this->target = target;
        offset = targetOffset;
        alternativeDownOffset = downOffset;
    } else {
        this->target = nullptr;
    }
    // Showing again at the target already followed, as when its content is refreshed, makes no
    // sound.
    if (GetSceneObject()->IsActiveSelf() && !wasFollowingThisTarget) MireAudio::PlayAndForget(HOVER_SOUND);
}

// The HUD may be drawn larger than the windows; a bubble over one of its items grows with it, so that it reads at
// the size of what it explains.
void UITooltip::MatchScaleOf(const Ref<RectTransform>& explained) {
    if (const Ref<Canvas> layer = Canvas::LayerCanvasOf(*this)) {
        layer->SetMinScaleFactor(Canvas::ScaleFactorAt(*explained));
    }
}

void UITooltip::ShowAtPosition(Records& records, Vector3 screenPosition, Vector3 downOffset,
                               ForceCornerPosition forceCornerPosition) {
    // An empty list leaves the bubble as it was. Separators at the end have nothing below them to
    // divide, so a text followed by two separators becomes the text alone.
    if (records.IsEmpty()) return;
    while (!records.IsEmpty() && IsSeparator(records.Last())) records.RemoveAt(records.Count() - 1);
    target = nullptr;
    widgetContainer->ConstructWidgets(records);
    // These values come from fitting the previous content and must not carry over to the new
    // widgets.
    isNarrowed = false;
    isWidened = false;
    overCellsShare = 1;
    triedNarrower = {};
    triedNarrowerOverCovered = {};

    // Activated before the layout is rebuilt, since the layout of an inactive object is not
    // brought up to date, and placing would then work with the old size.
    GetSceneObject()->SetActive(true);
    GetTransform()->SetLocalScale({1, 1, 1});
    if (GamePlatformResolver::Current() != GamePlatform::PS4) Canvas::ForceUpdateCanvases();
    UIExtensions::RefreshContentFitter(GetTransform());
    Layout::RebuildNow(RootTransform());

    PlaceAt(screenPosition, downOffset, forceCornerPosition);
    DoAppearAnimation();
}

void UITooltip::PlaceAt(Vector3 screenPosition, Vector3 downOffset, ForceCornerPosition forceCornerPosition) {
    using enum ForceCornerPosition;
    // Without a down offset there is one place to use. Otherwise a forced top corner takes the
    // lower place directly, for instance y 90 with a down offset of -40 gives 50, and the
    // remaining choices pass on both the place and the down offset.
    if (IsZero(downOffset)) {
        UIBasicBubble::UpdatePositionAndCorner(screenPosition, forceCornerPosition);
    } else if (forceCornerPosition != TopCenter && forceCornerPosition != TopRight && forceCornerPosition != TopLeft) {
        UpdatePositionAndCorner(screenPosition, downOffset);
    } else {
        UIBasicBubble::UpdatePositionAndCorner(screenPosition + downOffset, forceCornerPosition);
    }
}

// ---- Following ----

void UITooltip::OnFrame() {
    FollowTarget();
    if (widgetContainer) widgetContainer->CustomUpdate();
}

void UITooltip::FollowTarget() {
    const Ref<RectTransform> followed = target;
    if (!followed) return;
    // Measured anew each frame, so the bubble keeps up when the target moves, changes size or is
    // scaled.
    CalculateTargetOffsets(followed);
    const Vector3 position = followed->Position();
    UpdatePositionAndCorner(WithDepth(Vector2(position.x, position.y) + offset, position.z),
                            WithDepth(alternativeDownOffset, 0));
}

// ---- Hiding ----

void UITooltip::Hide() {
    if (instance) instance->DoHideAnimation();
}

void UITooltip::HideImmediately() {
    if (instance) instance->HideTooltip();
}

bool UITooltip::IsTooltipShowingAtTarget(const Ref<RectTransform>& target) {
    // A bubble whose hiding is queued still counts as showing, because its target stays set until
    // HideTooltip runs. A null target answers false.
    return instance && instance->GetSceneObject()->IsActiveInHierarchy() && target && instance->target == target;
}

// The fades last no time, so the bubble is whole, or gone, at the tween system's next update. They run on unscaled
// time because most tooltips show over windows that stop the game.
void UITooltip::DoAppearAnimation() {
    GetSceneObject()->SetActive(true);
    // A hide still waiting in the old sequence would otherwise close the bubble that has just been
    // shown.
    Tweens::Kill(activeTweenSequence);
    activeTweenSequence = Tweens::NewSequence();
    activeTweenSequence->SetUnscaled();
    if (!canvasGroup) return;
    canvasGroup->SetAlpha(0);
    activeTweenSequence->Join(Tweens::Fade(Ref<CanvasGroup>(canvasGroup), 1, 0));
}

void UITooltip::DoHideAnimation() {
    Tweens::Kill(activeTweenSequence);
    activeTweenSequence = Tweens::NewSequence();
    activeTweenSequence->SetUnscaled();
    if (canvasGroup) activeTweenSequence->Join(Tweens::Fade(Ref<CanvasGroup>(canvasGroup), 0, 0));
    // Appended after the fade, so the object is switched off once the bubble is transparent. It
    // also runs without a canvas group, when there is nothing to fade.
    activeTweenSequence->AppendCallback({this, &UITooltip::HideTooltip});
}

void UITooltip::HideTooltip() {
    GetSceneObject()->SetActive(false);
    // Stops the following and makes IsTooltipShowingAtTarget false. The lists and references below
    // belong to the explained target and must not affect the next one.
    target = nullptr;
    keptClear.Clear();
    givingWay.Clear();
    givingWayOffTheScreen.Clear();
    explainedWindowPart = nullptr;
    explainedGrid = nullptr;
    explainedInAWorldStack = false;
}

// ---- Shared by the builders ----

TooltipPlacementPriority UITooltip::ResolvePlacementPriority(const Ref<UIItemCell>& cell) {
    // A cell's own preference counts with a pad; with the mouse, or with no cell, the bubble goes
    // to the top right.
    if (!cell || !MireInput::IsGamepadActive()) return TooltipPlacementPriority::TopRight;
    return cell->GetTooltipPlacementPriority();
}

std::string UITooltip::TryConstructHeaderWithPrefix(const std::string& text, const std::string& prefix) {
    // The prefix "Bow" and the text "Damage" give "Bow: Damage"; an empty prefix adds no colon.
    return prefix.empty() ? text : prefix + ": " + text;
}

}  // namespace hollowmere
