#include <array>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/UITooltipKeepClear.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftStatusInfoWidget.h"

namespace hollowmere {

namespace {

using enum BubbleCornerDirection;

// Above the element the bubble stands on one of its lower corners; below it, it hangs from an upper one.
struct PlacementChoice {
    BubbleCornerDirection upperPreferred;
    BubbleCornerDirection upperOther;
    BubbleCornerDirection lowerPreferred;
    BubbleCornerDirection lowerOther;
    bool upperFirst;
};

PlacementChoice ChoiceFor(TooltipPlacementPriority priority) {
    switch (priority) {
        case TooltipPlacementPriority::TopLeft: return {RightDown, LeftDown, RightUp, LeftUp, true};
        case TooltipPlacementPriority::BottomRight: return {LeftDown, RightDown, LeftUp, RightUp, false};
        case TooltipPlacementPriority::BottomLeft: return {RightDown, LeftDown, RightUp, LeftUp, false};
        default: return {LeftDown, RightDown, LeftUp, RightUp, true};
    }
}

// The child of the window's root that the element lies in: its frame, or the panel of a window made of several.
Ref<RectTransform> WindowPartHolding(const Ref<MireWindowBase>& window, const Ref<RectTransform>& element) {
    const Ref<Transform> root = window->GetTransform();
    Ref<Transform> part = element->GetTransform();
    while (part && part->Parent() && part->Parent() != root) part = part->Parent();
    return part && part->Parent() == root ? RectTransform::Of(part->GetSceneObject()) : nullptr;
}

// Within the part's picture, inside the border that a framed picture draws round it.
Rect InsideOfFrame(const Ref<RectTransform>& part) {
    const Rect whole = part->WorldRect();
    const Ref<Image> picture = part->GetComponent<Image>();
    const Ref<Sprite> sprite =
        picture && picture->GetImageType() == ImageType::Sliced ? picture->ShownSprite() : nullptr;
    if (!sprite) return whole;
    const Vector4 border = sprite->Border();
    const Vector3 low = part->TransformVector({border.x, border.y, 0});
    const Vector3 high = part->TransformVector({border.z, border.w, 0});
    return Rect::FromMinMax(whole.Min() + Vector2(low.x, low.y), whole.Max() - Vector2(high.x, high.y));
}

Rect GetCurrentScreenBounds() {
    const Bounds bounds = MireUI::GetScreenBounds();
    const Vector3 min = bounds.Min();
    const Vector3 size = bounds.Size();
    return {min.x, min.y, size.x, size.y};
}

}  // namespace

// Inside the explained element's window, such as within a framed window's border, where the bubble has room there.
std::optional<Rect> UITooltip::WindowBounds() {
    const Ref<RectTransform> part = explainedWindowPart;
    if (!part || !part->GetSceneObject()->IsActiveInHierarchy()) return std::nullopt;
    const Rect inside = GetCurrentScreenBounds().Intersection(InsideOfFrame(part));
    const Vector2 bubble = GetCandidateRect(LeftUp, {}).Size();
    if (bubble.x > inside.width || bubble.y > inside.height) return std::nullopt;
    return inside;
}

// Within its window where the bubble lies clear there of what the window keeps clear; else anywhere on the screen.
// Where not even the screen has a clear place, the parts that give way only then are covered rather than the bubble
// cut by the screen's edge.
void UITooltip::UpdatePositionAndCorner(Vector3 upperAnchor, Vector3 offsetToDownPosition) {
    PutTailsBackInTheirCorners();
    PlaceClearOfWhatItKeepsClear(upperAnchor, offsetToDownPosition);
    PointTailAtExplained();
}

void UITooltip::PlaceClearOfWhatItKeepsClear(Vector3 upperAnchor, Vector3 offsetToDownPosition) {
    // Widened last frame to lie over a grid's cells, the bubble first looks again at its own width.
    if (overCellsShare > 1) NarrowTextsTo(1);
    if (TryPlaceClearOfAllItKeepsClear(upperAnchor, offsetToDownPosition, triedNarrower)) return;
    if (givingWayOffTheScreen.IsEmpty()) return;
    const List<Weak<RectTransform>> all = keptClear;
    const List<Weak<RectTransform>> givingWayInItsWindow = givingWay;
    keptClear.RemoveAll([this](const Weak<RectTransform>& part) { return givingWayOffTheScreen.Contains(part); });
    for (const Weak<RectTransform>& part : givingWayOffTheScreen.Items()) givingWay.Add(part);
    TryPlaceClearOfAllItKeepsClear(upperAnchor, offsetToDownPosition, triedNarrowerOverCovered);
    keptClear = all;
    givingWay = givingWayInItsWindow;
}

bool UITooltip::TryPlaceClearOfAllItKeepsClear(Vector3 upperAnchor, Vector3 offsetToDownPosition,
                                               NarrowingTried& tried) {
    const std::optional<Rect> window = WindowBounds();
    if (window && TryPlaceClearOfPartsGivingWay(*window, upperAnchor, offsetToDownPosition)) return true;
    // A part that gives way stays readable where the bubble can stand clear of it beside its element past the
    // window's edge: only where the screen has no such place does the bubble keep to the window over it.
    if (window && TryPlaceClearOfPartsGivingWay(GetCurrentScreenBounds(), upperAnchor, offsetToDownPosition))
        return true;
    if (window && TryWiderClearOfPartsGivingWay(*window, upperAnchor, offsetToDownPosition, tried.wider)) return true;
    if (window &&
        TryPlaceCoveringLeastOfPartsGivingWay(*window, upperAnchor, offsetToDownPosition, tried.coveringLeast))
        return true;
    if (window && TryNarrowerWithin(*window, upperAnchor, offsetToDownPosition, tried.inItsWindow)) return true;
    PlaceOnScreenClearOfPartsGivingWay(upperAnchor, offsetToDownPosition);
    if (IsPlacedClearOnScreen()) return true;
    if (TryNarrowerOnScreen(upperAnchor, offsetToDownPosition, tried.onTheScreen)) return true;
    if (TryOverTheGridsOtherCells(GetCurrentScreenBounds(), upperAnchor, offsetToDownPosition)) return true;
    return TryPastTheGridsOtherCells(upperAnchor, offsetToDownPosition);
}

// A cell between two others, such as the middle organ, may find no clear place within half a cell, where the grid's
// headers above and below leave no room for its bubble: rather than lie over a header, it stands past the cell
// beside it, clear of the whole grid, as close as any other element's bubble would.
bool UITooltip::TryPastTheGridsOtherCells(Vector3 upperAnchor, Vector3 offsetToDownPosition) {
    if (!explainedGrid) return false;
    keepsWithinHalfACell = false;
    const bool placed = TryPlaceClearOfPartsGivingWay(GetCurrentScreenBounds(), upperAnchor, offsetToDownPosition);
    keepsWithinHalfACell = true;
    return placed;
}

// Wrapped narrower, a window's bubble may find room beside its element past the window's edge, or between the rows of
// what it keeps clear, where at its whole width it would lie over them.
bool UITooltip::TryNarrowerOnScreen(Vector3 upperAnchor, Vector3 offsetToDownPosition, bool& tried) {
    const Ref<RectTransform> part = explainedWindowPart;
    if (!part) return false;
    const Rect screen = GetCurrentScreenBounds();
    if (isNarrowed) return TryPlaceClearWithin(screen, upperAnchor, offsetToDownPosition);
    return TryNarrowerWithin(screen, upperAnchor, offsetToDownPosition, tried);
}

bool UITooltip::IsPlacedClearOnScreen() {
    const Vector3 cornerPoint = corners[static_cast<int>(pickedCorner)]->rectTransform->Position();
    return IsCandidateClear(GetCandidateRect(pickedCorner, cornerPoint), GetCurrentScreenBounds());
}

bool UITooltip::TryNarrowerWithin(const Rect& bounds, Vector3 upperAnchor, Vector3 offsetToDownPosition, bool& tried) {
    constexpr float NARROWEST_SHARE = 0.7f;
    constexpr float SHARE_STEP = 0.05f;
    if (isNarrowed || tried) return false;
    tried = true;
    isNarrowed = true;
    for (float share = 1 - SHARE_STEP; share >= NARROWEST_SHARE - 0.001f; share -= SHARE_STEP) {
        NarrowTextsTo(share);
        if (TryPlaceClearWithin(bounds, upperAnchor, offsetToDownPosition)) return true;
    }
    NarrowTextsTo(1);
    isNarrowed = false;
    return false;
}

void UITooltip::NarrowTextsTo(float share) {
    for (const Ref<UITooltipTextWidget>& text : RootTransform()->GetComponentsInChildren<UITooltipTextWidget>())
        text->NarrowTo(share);
    for (const Ref<UICraftStatusInfoWidget>& status :
         RootTransform()->GetComponentsInChildren<UICraftStatusInfoWidget>())
        status->NarrowTo(share);
    Layout::RebuildNow(RootTransform());
}

// Above or below the element, in the order its priority gives, or else beside it; false, leaving the bubble where it
// was, when none of those lies clear within the bounds.
bool UITooltip::TryPlaceClearWithin(const Rect& bounds, Vector3 upperAnchor, Vector3 offsetToDownPosition) {
    const PlacementChoice choice = ChoiceFor(placementPriority);
    const Vector3 lowerAnchor = upperAnchor + offsetToDownPosition;
    const Candidate upper{upperAnchor,
                          PickBestHorizontalCorner(upperAnchor, choice.upperPreferred, choice.upperOther, bounds)};
    const Candidate lower{lowerAnchor,
                          PickBestHorizontalCorner(lowerAnchor, choice.lowerPreferred, choice.lowerOther, bounds)};
    const std::array<Candidate, 2> inOrder = choice.upperFirst ? std::array{upper, lower} : std::array{lower, upper};
    for (const Candidate& candidate : inOrder) {
        if (!IsCandidateClear(GetCandidateRect(candidate.corner, candidate.anchor), bounds)) continue;
        pickedCorner = candidate.corner;
        ApplyCornerIndex(candidate.anchor, {}, candidate.corner);
        return true;
    }
    return TryBesideExplained(bounds, BesideEdge::Top, choice.lowerPreferred, choice.lowerOther) ||
           TryBesideExplained(bounds, BesideEdge::Bottom, choice.upperPreferred, choice.upperOther);
}

// Where no place by its element leaves every part that gives way readable, the bubble still stands by the element and
// covers as little of them as it can, rather than over the first it meets.
bool UITooltip::TryPlaceCoveringLeastOfPartsGivingWay(const Rect& bounds, Vector3 upperAnchor,
                                                      Vector3 offsetToDownPosition, bool& tried) {
    if (givingWay.IsEmpty() || !explained) return TryPlaceClearWithin(bounds, upperAnchor, offsetToDownPosition);
    std::optional<PlaceCovering> best = LeastCoveringPlace(bounds, upperAnchor, offsetToDownPosition);
    // Wrapped narrower, it may leave more of them readable; the width that covers least is kept.
    float bestShare = 1;
    if (best && best->covered > 0 && !isNarrowed && !tried) {
        tried = true;
        constexpr float NARROWEST_SHARE = 0.7f;
        constexpr float SHARE_STEP = 0.05f;
        for (float share = 1 - SHARE_STEP; share >= NARROWEST_SHARE - 0.001f; share -= SHARE_STEP) {
            NarrowTextsTo(share);
            const std::optional<PlaceCovering> narrower = LeastCoveringPlace(bounds, upperAnchor, offsetToDownPosition);
            if (!narrower || narrower->covered >= best->covered) continue;
            best = narrower;
            bestShare = share;
        }
        NarrowTextsTo(bestShare);
        isNarrowed = bestShare < 1;
    }
    if (!best) return TryPlaceClearWithin(bounds, upperAnchor, offsetToDownPosition);
    pickedCorner = best->place.corner;
    ApplyCornerIndex(best->place.anchor, {}, best->place.corner);
    return true;
}

std::optional<UITooltip::PlaceCovering> UITooltip::LeastCoveringPlace(const Rect& bounds, Vector3 upperAnchor,
                                                                      Vector3 offsetToDownPosition) {
    std::optional<PlaceCovering> best;
    for (const Candidate& candidate : PlacesByTheExplained(upperAnchor, offsetToDownPosition, bounds)) {
        const Rect rect = GetCandidateRect(candidate.corner, candidate.anchor);
        if (!IsCandidateClear(rect, bounds) || rect.Overlaps(explained->WorldRect())) continue;
        const float covered = AreaCoveredOfPartsGivingWay(rect);
        if (!best || covered < best->covered) best = PlaceCovering{candidate, covered};
    }
    return best;
}

// Above and below the element on either corner, in the order its priority gives, then beside it along its top and
// its bottom edge on either side, each as it stands and slid up or down off the parts kept clear.
List<UITooltip::Candidate> UITooltip::PlacesByTheExplained(Vector3 upperAnchor, Vector3 offsetToDownPosition,
                                                           const Rect& bounds) {
    const PlacementChoice choice = ChoiceFor(placementPriority);
    const Vector3 lowerAnchor = upperAnchor + offsetToDownPosition;
    List<Candidate> aboveAndBelow{{upperAnchor, choice.upperPreferred}, {upperAnchor, choice.upperOther}};
    List<Candidate> below{{lowerAnchor, choice.lowerPreferred}, {lowerAnchor, choice.lowerOther}};
    List<Candidate> places = choice.upperFirst ? aboveAndBelow : below;
    for (const Candidate& next : (choice.upperFirst ? below : aboveAndBelow).Items()) places.Add(next);
    const Rect shown = ExplainedAndItsStack(explained);
    const auto addBeside = [&](BubbleCornerDirection corner, float height) {
        const bool toTheRight = corner == LeftUp || corner == LeftDown;
        Vector3 anchor{toTheRight ? shown.XMax() : shown.XMin(), height, explained->Position().z};
        const Rect candidate = GetCandidateRect(corner, anchor);
        anchor.x += toTheRight ? shown.XMax() - candidate.XMin() : shown.XMin() - candidate.XMax();
        places.Add({anchor, corner});
        places.Add({SlidClearUpOrDown(anchor, corner, bounds), corner});
    };
    for (const BubbleCornerDirection corner : {choice.lowerPreferred, choice.lowerOther})
        addBeside(corner, shown.YMax());
    for (const BubbleCornerDirection corner : {choice.upperPreferred, choice.upperOther})
        addBeside(corner, shown.YMin());
    return places;
}

float UITooltip::AreaCoveredOfPartsGivingWay(const Rect& candidate) const {
    float covered = 0;
    for (const Weak<RectTransform>& part : givingWay.Items()) {
        if (!part || !part->GetSceneObject()->IsActiveInHierarchy()) continue;
        const Rect overlap = candidate.Intersection(part->WorldRect());
        covered += Math::Max(0.0f, overlap.width) * Math::Max(0.0f, overlap.height);
    }
    return covered;
}

bool UITooltip::TryPlaceClearOfPartsGivingWay(const Rect& bounds, Vector3 upperAnchor, Vector3 offsetToDownPosition) {
    if (givingWay.IsEmpty()) return false;
    const List<Weak<RectTransform>> firm = keptClear;
    for (const Weak<RectTransform>& part : givingWay.Items()) keptClear.Add(part);
    // Beside its element it may slide up or down to leave them readable, and move on past them, but not past
    // another part: it stays by the element it explains.
    movesAlongItsSide = true;
    passesOnlyPartsGivingWay = true;
    const bool placed = TryPlaceClearWithin(bounds, upperAnchor, offsetToDownPosition);
    movesAlongItsSide = false;
    passesOnlyPartsGivingWay = false;
    keptClear = firm;
    return placed;
}

// A bubble sent off its window anyway leaves the parts that give way readable too, where the screen has room.
void UITooltip::PlaceOnScreenClearOfPartsGivingWay(Vector3 upperAnchor, Vector3 offsetToDownPosition) {
    if (givingWay.IsEmpty()) {
        PlaceOnScreen(upperAnchor, offsetToDownPosition);
        return;
    }
    const List<Weak<RectTransform>> firm = keptClear;
    for (const Weak<RectTransform>& part : givingWay.Items()) keptClear.Add(part);
    PlaceOnScreen(upperAnchor, offsetToDownPosition);
    const bool isClear = IsPlacedClearOnScreen();
    keptClear = firm;
    if (!isClear) PlaceOnScreen(upperAnchor, offsetToDownPosition);
}

void UITooltip::PlaceOnScreen(Vector3 upperAnchor, Vector3 offsetToDownPosition) {
    const Rect bounds = GetCurrentScreenBounds();
    const PlacementChoice choice = ChoiceFor(placementPriority);
    const Vector3 lowerAnchor = upperAnchor + offsetToDownPosition;

    const Candidate upper{upperAnchor,
                          PickBestHorizontalCorner(upperAnchor, choice.upperPreferred, choice.upperOther, bounds)};
    const Candidate lower{lowerAnchor,
                          PickBestHorizontalCorner(lowerAnchor, choice.lowerPreferred, choice.lowerOther, bounds)};
    const Candidate& primary = choice.upperFirst ? upper : lower;
    const Candidate& secondary = choice.upperFirst ? lower : upper;

    const Rect primaryRect = GetCandidateRect(primary.corner, primary.anchor);
    const Rect secondaryRect = GetCandidateRect(secondary.corner, secondary.anchor);
    const Candidate* chosen = &primary;
    if (!IsCandidateClear(primaryRect, bounds)) {
        const bool secondaryFits = IsCandidateClear(secondaryRect, bounds);
        // Where the screen has room above or below but the window's title bar or tabs take it, a place beside the
        // element serves better than one over them.
        const bool roomOnScreen =
            IsCandidateInsideScreen(primaryRect, bounds) || IsCandidateInsideScreen(secondaryRect, bounds);
        // Beside it the bubble hangs from its top edge, or stands on its bottom edge where there is no room below.
        // A window's element with no clear place inside its window has its bubble stand beside it, past the window's
        // edge where it must, moved up or down along it to keep off the window's titles.
        movesAlongItsSide = explainedWindowPart != nullptr;
        const bool besideIt =
            !secondaryFits && roomOnScreen &&
            (TryBesideExplained(bounds, BesideEdge::Top, choice.lowerPreferred, choice.lowerOther) ||
             TryBesideExplained(bounds, BesideEdge::Bottom, choice.upperPreferred, choice.upperOther));
        movesAlongItsSide = false;
        if (besideIt) return;
        const bool secondaryShowsMore =
            GetCandidateVisibleArea(secondaryRect, bounds) > GetCandidateVisibleArea(primaryRect, bounds);
        if (secondaryFits || secondaryShowsMore) chosen = &secondary;
    }
    pickedCorner = chosen->corner;
    ApplyCornerIndex(chosen->anchor, {}, chosen->corner);
}

BubbleCornerDirection UITooltip::PickBestHorizontalCorner(Vector3 anchor, BubbleCornerDirection preferred,
                                                          BubbleCornerDirection other, const Rect& bounds) {
    const Rect preferredRect = GetCandidateRect(preferred, anchor);
    if (IsCandidateClear(preferredRect, bounds)) return preferred;
    const Rect otherRect = GetCandidateRect(other, anchor);
    if (IsCandidateClear(otherRect, bounds)) return other;
    const bool otherShowsMore =
        GetCandidateVisibleArea(otherRect, bounds) > GetCandidateVisibleArea(preferredRect, bounds);
    return otherShowsMore ? other : preferred;
}

// The bubble as it is now, moved so that the corner's point lands on the anchor.
Rect UITooltip::GetCandidateRect(BubbleCornerDirection corner, Vector3 anchor) {
    bubbleWorldCorners = RootTransform()->WorldCorners();
    Vector2 min{bubbleWorldCorners[0].x, bubbleWorldCorners[0].y};
    Vector2 max = min;
    for (const Vector3& point : bubbleWorldCorners) {
        min = {Math::Min(min.x, point.x), Math::Min(min.y, point.y)};
        max = {Math::Max(max.x, point.x), Math::Max(max.y, point.y)};
    }
    const Vector3 cornerPoint = corners[static_cast<int>(corner)]->rectTransform->Position();
    const Vector2 shift{anchor.x - cornerPoint.x, anchor.y - cornerPoint.y};
    return Rect::FromMinMax(min + shift, max + shift);
}

// A tab, a title bar or the window's foot under the bubble could no longer be read; an element inside one may still be
// explained over it.
void UITooltip::GatherKeptClearAreas(const Ref<RectTransform>& element) {
    keptClear.Clear();
    givingWay.Clear();
    givingWayOffTheScreen.Clear();
    explained = element;
    explainedWindowPart = nullptr;
    explainedGrid = nullptr;
    explainedInAWorldStack = false;
    const Ref<MireWindowBase> window = element->GetComponentInParent<MireWindowBase>();
    if (!window) {
        GatherStackedKeyHints(element);
        return;
    }
    explainedWindowPart = WindowPartHolding(window, element);
    for (const Ref<UITooltipKeepClear>& area : window->GetComponentsInChildren<UITooltipKeepClear>()) {
        const List<Ref<RectTransform>> cells = area->CellsBeside(element->GetTransform());
        if (!cells.IsEmpty()) explainedGrid = area->GetRectTransform();
        for (const Ref<RectTransform>& cell : cells) givingWay.Add(cell);
        if (!area->KeepsClearOf(element->GetTransform())) continue;
        List<Weak<RectTransform>>& parts = area->GivesWay() ? givingWay : keptClear;
        parts.Add(area->GetRectTransform());
        if (area->GivesWayOnlyOffTheScreen()) givingWayOffTheScreen.Add(area->GetRectTransform());
    }
    // The window's foot names the keys that act on what the bubble explains.
    const Ref<MireButtonTipsStr> foot = window->ButtonTips();
    if (foot && !foot->IsEmpty()) keptClear.Add(RectTransform::Of(foot->GetSceneObject()));
}

// A sign over a world thing stands by the key hint of what the keeper is at, the thing itself or the zombie at work
// there, and the hint says in short what the sign's bubble explains: the bubble keeps off the hint, and where it
// stands beside the sign it stands beside the hint too.
void UITooltip::GatherStackedKeyHints(const Ref<RectTransform>& element) {
    const Ref<UIObjectBubble> stack = element->GetComponentInParent<UIObjectBubble>();
    if (!stack) return;
    KeepClearOfKeyHintsIn(stack, element);
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    Ref<UIObjectBubble> keepersTarget;
    if (bubbles && bubbles->TryGetDisplayedBubble(bubbles->PutOnTopTargetId(), keepersTarget) &&
        keepersTarget != stack) {
        KeepClearOfKeyHintsIn(keepersTarget, element);
    }
}

void UITooltip::KeepClearOfKeyHintsIn(const Ref<UIObjectBubble>& stack, const Ref<RectTransform>& element) {
    for (const Ref<UIInteractionHintWidget>& hint : stack->GetComponentsInChildren<UIInteractionHintWidget>()) {
        if (element->GetTransform()->IsChildOf(hint->GetTransform())) continue;
        keptClear.Add(hint->GetRectTransform());
        explainedInAWorldStack = true;
    }
}

// The element, and in a world thing's stack the key hints stacked with it.
Rect UITooltip::ExplainedAndItsStack(const Ref<RectTransform>& element) const {
    Rect shown = element->WorldRect();
    if (!explainedInAWorldStack) return shown;
    for (const Weak<RectTransform>& hint : keptClear.Items()) {
        if (hint && hint->GetSceneObject()->IsActiveInHierarchy()) shown = shown.Union(hint->WorldRect());
    }
    return shown;
}

Rect UITooltip::ExplainedOrItsGrid(const Rect& shown) const {
    const Ref<RectTransform> grid = explainedGrid;
    return grid ? shown.Union(grid->WorldRect()) : shown;
}

bool UITooltip::IsCandidateClear(const Rect& candidate, const Rect& bounds) const {
    if (!IsCandidateInsideScreen(candidate, bounds)) return false;
    for (const Weak<RectTransform>& area : keptClear.Items()) {
        if (area && area->GetSceneObject()->IsActiveInHierarchy() && candidate.Overlaps(area->WorldRect()))
            return false;
    }
    return true;
}

// A bubble on one of its left corners lies to the right of the element; on a right one, to the left.
bool UITooltip::TryBesideExplained(const Rect& bounds, BesideEdge edge, BubbleCornerDirection preferred,
                                   BubbleCornerDirection other) {
    const Ref<RectTransform> element = explained;
    if (!element || keptClear.IsEmpty()) return false;
    const Rect shown = ExplainedAndItsStack(element);
    const float height = edge == BesideEdge::Top ? shown.YMax() : shown.YMin();
    std::optional<Candidate> chosen;
    for (const BubbleCornerDirection corner : {preferred, other}) {
        const std::optional<Vector3> anchor = ClearAnchorBeside(corner, shown, height, bounds);
        if (!anchor) continue;
        // Off its window the side it slides least along is taken, so that it stays by the element it explains.
        const bool slidLess = chosen && Math::Abs(anchor->y - height) < Math::Abs(chosen->anchor.y - height);
        if (!chosen || slidLess) chosen = Candidate{*anchor, corner};
        if (!movesAlongItsSide) break;
    }
    if (!chosen) return false;
    pickedCorner = chosen->corner;
    ApplyCornerIndex(chosen->anchor, {}, chosen->corner);
    return true;
}

std::optional<Vector3> UITooltip::ClearAnchorBeside(BubbleCornerDirection corner, const Rect& shown, float height,
                                                    const Rect& bounds) {
    const bool toTheRight = corner == LeftUp || corner == LeftDown;
    Vector3 anchor{toTheRight ? shown.XMax() : shown.XMin(), height, explained->Position().z};
    Rect candidate = GetCandidateRect(corner, anchor);
    if (IsCandidateClear(candidate, bounds) && !candidate.Overlaps(shown)) return anchor;
    // The tail stands in from the bubble's corner; moved out by as much, the bubble clears the element's side.
    anchor.x += toTheRight ? shown.XMax() - candidate.XMin() : shown.XMin() - candidate.XMax();
    // A bubble narrowed to fit its window, or one that has no room in it, may also move on past the parts level with
    // the element and up or down along it; any other keeps the places it always had.
    if (isNarrowed || movesAlongItsSide) {
        anchor = PastKeptClear(anchor, corner, toTheRight, shown);
        anchor = SlidClearUpOrDown(anchor, corner, bounds);
    }
    candidate = GetCandidateRect(corner, anchor);
    if (!IsCandidateClear(candidate, bounds)) return std::nullopt;
    // Moved on past the parts that give way, it still stands level with its element, not slid off along the window;
    // beside a grid whose cells it keeps off, it stands level with the grid. Either way it stays close to the element
    // itself: past the rest of a grid's row it would read as the explanation of the window part it lands by.
    const Rect levelWith = ExplainedOrItsGrid(shown);
    const bool isLevel = candidate.YMin() < levelWith.YMax() && candidate.YMax() > levelWith.YMin();
    if (passesOnlyPartsGivingWay && !isLevel) return std::nullopt;
    if (!StandsByIt(candidate, shown)) return std::nullopt;
    return anchor;
}

// Moved on past what lies beside its element, a bubble is still read as the element's only while it stays close: past
// a whole row of cards it would seem to explain the card it lands by.
bool UITooltip::StandsByIt(const Rect& candidate, const Rect& shown) const {
    constexpr float FARTHEST_APART = 40;  // reference pixels: past a setup's arrow, not past a card
    const float across = Math::Max(candidate.XMin() - shown.XMax(), shown.XMin() - candidate.XMax());
    const float upDown = Math::Max(candidate.YMin() - shown.YMax(), shown.YMin() - candidate.YMax());
    float farthest = FARTHEST_APART * Canvas::ScaleFactorAt(*this);
    // A grid's cells are small and close: a bubble past even one of them points at that cell instead.
    if (explainedGrid && keepsWithinHalfACell) farthest = Math::Min(farthest, Math::Min(shown.width, shown.height) / 2);
    return across <= farthest && upDown <= farthest;
}

// Only the parts level with the element count: a part above or below it is left to the slide up or down.
Vector3 UITooltip::PastKeptClear(Vector3 anchor, BubbleCornerDirection corner, bool toTheRight, const Rect& shown) {
    const List<Weak<RectTransform>>& passed = passesOnlyPartsGivingWay ? givingWay : keptClear;
    const auto besideUnder = [&](const Rect& candidate) -> std::optional<Rect> {
        for (const Weak<RectTransform>& area : passed.Items()) {
            if (!area || !area->GetSceneObject()->IsActiveInHierarchy()) continue;
            const Rect part = area->WorldRect();
            const bool isLevel = part.YMin() < shown.YMax() && part.YMax() > shown.YMin();
            if (isLevel && candidate.Overlaps(part)) return part;
        }
        return std::nullopt;
    };
    for (int pass = 0; pass < passed.Count(); ++pass) {
        const Rect candidate = GetCandidateRect(corner, anchor);
        const std::optional<Rect> covered = besideUnder(candidate);
        if (!covered) break;
        anchor.x += toTheRight ? covered->XMax() - candidate.XMin() : covered->XMin() - candidate.XMax();
    }
    return anchor;
}

// The smallest step up or down that brings the bubble clear of the kept-clear parts inside the bounds: none, to the
// bounds' top or bottom, or just past one of those parts. The anchor as it was where no step does.
Vector3 UITooltip::SlidClearUpOrDown(Vector3 anchor, BubbleCornerDirection corner, const Rect& bounds) {
    const Rect candidate = GetCandidateRect(corner, anchor);
    List<float> steps{0.0f, bounds.YMax() - candidate.YMax(), bounds.YMin() - candidate.YMin()};
    for (const Weak<RectTransform>& area : keptClear.Items()) {
        if (!area) continue;
        const Rect part = area->WorldRect();
        steps.Add(part.YMax() - candidate.YMin());
        steps.Add(part.YMin() - candidate.YMax());
    }
    std::optional<float> best;
    for (const float step : steps.Items()) {
        const Rect moved{candidate.Position() + Vector2(0, step), candidate.Size()};
        if (!IsCandidateClear(moved, bounds)) continue;
        if (!best || Math::Abs(step) < Math::Abs(*best)) best = step;
    }
    if (best) anchor.y += *best;
    return anchor;
}

bool UITooltip::IsCandidateInsideScreen(const Rect& candidate, const Rect& bounds) {
    return candidate.XMin() >= bounds.XMin() && candidate.XMax() <= bounds.XMax() &&
           candidate.YMin() >= bounds.YMin() && candidate.YMax() <= bounds.YMax();
}

float UITooltip::GetCandidateVisibleArea(const Rect& candidate, const Rect& bounds) {
    const float width = Math::Min(bounds.XMax(), candidate.XMax()) - Math::Max(bounds.XMin(), candidate.XMin());
    const float height = Math::Min(bounds.YMax(), candidate.YMax()) - Math::Max(bounds.YMin(), candidate.YMin());
    return Math::Max(0.0f, width) * Math::Max(0.0f, height);
}

}  // namespace hollowmere
