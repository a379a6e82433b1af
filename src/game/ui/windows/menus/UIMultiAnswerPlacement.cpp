#include <algorithm>
#include <vector>

#include "engine/animation/Tweens.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/KeeperOnScreen.h"
#include "game/ui/hud/wheel/UIHUDWheel.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"

// Where the chooser goes. Lengths are screen pixels, which is what world positions under a canvas are.
namespace hollowmere {
namespace {

constexpr float SAFE_AREA_MARGIN = 16;
constexpr float NOT_SET = -1;
constexpr float KEEPER_GAP = 2;       // reference pixels between the answers and the keeper they leave in sight
constexpr float SCREEN_EDGE_GAP = 6;  // reference pixels between the answers and the screen's left or right edge

// The day wheel holds the top corner; answers that rose past its lower edge would hide the time of day.
float SafeTop(const Rect& safe) {
    const float top = safe.y + safe.height;
    const Ref<HUD> hud = MireUI::Get<HUD>();
    const Ref<UIHUDWheel> wheel = hud ? hud->Wheel() : Ref<UIHUDWheel>();
    if (!wheel || !wheel->GetSceneObject()->IsActiveInHierarchy()) return top;
    return std::min(top, RectTransform::Of(wheel->GetSceneObject())->WorldRect().y);
}

Vector3 WorldCorner(const Ref<RectTransform>& rect, int index) { return rect->WorldCorners()[index]; }

// The world corners run bottom left, top left, top right, bottom right.
constexpr int BOTTOM_LEFT = 0;
constexpr int TOP_LEFT = 1;
constexpr int TOP_RIGHT = 2;
constexpr int BOTTOM_RIGHT = 3;

// How far a span of that width starting at `left` moves to lie on the screen, the margin in from either edge so that
// the lit answer's frame is drawn whole; its left end wins when it is wider.
float ShiftOntoScreen(float left, float width, float margin) {
    const float screenWidth = static_cast<float>(Screen::Width());
    float shifted = left;
    if (shifted + width > screenWidth - margin) shifted = screenWidth - margin - width;
    if (shifted < margin) shifted = margin;
    return shifted - left;
}

void SetHeights(const Ref<LayoutElement>& element, float min, float preferred, float flexible) {
    if (!element) return;
    element->SetMinHeight(min);
    element->SetPreferredHeight(preferred);
    element->SetFlexibleHeight(flexible);
}

}  // namespace

UIMultiAnswer::Measure UIMultiAnswer::MeasureOptions() const {
    const Ref<RectTransform> first = answerOptions.First()->GetBoundsRectTransform();
    const Ref<RectTransform> last = answerOptions.Last()->GetBoundsRectTransform();
    Measure measure;
    measure.width = WorldCorner(first, TOP_RIGHT).x - WorldCorner(first, TOP_LEFT).x;
    measure.litGain = Canvas::ScaleFactorAt(*this) * UIMultiAnswerOption::HIGHLIGHT_WIDTH_GAIN;
    measure.height = WorldCorner(first, TOP_LEFT).y - WorldCorner(last, BOTTOM_LEFT).y;
    for (const Ref<UIMultiAnswerOption>& option : answerOptions) {
        measure.extraWidth = std::max(measure.extraWidth, option->GetRightIconsExtraWidth());
        measure.leftIconsWidth = std::max(measure.leftIconsWidth, option->GetLeftIconsExtraWidth());
        measure.rightIconsWidth = std::max(measure.rightIconsWidth, option->GetRightIconsExtraWidth());
    }
    return measure;
}

void UIMultiAnswer::Place() {
    if (answerOptions.IsEmpty()) {
        Log::Error("Answers options are empty");
        return;
    }
    const float scale = Canvas::ScaleFactorAt(*this);
    const Measure measure = MeasureOptions();
    const Vector3 target = targetTransform ? CameraSystem::WorldToScreenPoint(targetTransform->Position()) : Vector3{};
    float x = target.x;
    const float y = target.y;

    const Orientation orientation = ChooseOrientation(measure.height, y);
    isScrollModeActive = false;
    isSideDisplayActive = orientation.sideDisplay;
    const bool leftSide = ChooseLeftSide(measure, x);
    if (orientation.scrolls) EnterScrollMode(AvailableScrollHeight(y));

    float anchorY = y;
    float shift = 0;
    if (isSideDisplayActive) {
        const float icons = scale * (leftSide ? measure.leftIconsWidth : measure.rightIconsWidth);
        x += (leftSide ? 1 : -1) * (icons + sideDisplayHorizontalOffset);
        anchorY = static_cast<float>(Screen::Height()) / 2 - measure.height / 2;
    } else {
        const float extent = isScrollModeActive ? AvailableScrollHeight(y) : measure.height;
        shift = opensDownward ? std::max(0.0f, y + extent - SafeTop(Canvas::SafeArea())) : std::min(0.0f, y - extent);
    }
    // On a narrow screen the list may fit on neither side of its speaker; it then slides in from the edge it crosses.
    // Its right edge is where it reaches once an answer is lit.
    const float width = measure.width + scale * measure.extraWidth;
    x += ShiftOntoScreen(leftSide ? x : x - width, width + measure.litGain, scale * SCREEN_EDGE_GAP);
    const Vector3 corner = AnchorCorner(leftSide);
    const Vector3 wanted{x, anchorY - shift, corner.z};
    GetTransform()->SetPosition(GetTransform()->Position() + (wanted - corner));
    KeepClearOfTheKeeper(leftSide);
}

// The keeper reads the answers over his head, and they leave him and what he carries in sight, and the one he talks
// to with him, whose face and name he reads while he chooses. The list takes the shortest way that clears them both,
// on along the way it opens or aside past them, of those the screen has room for; where none has room, the one that
// clears the keeper alone.
void UIMultiAnswer::KeepClearOfTheKeeper(bool leftSide) {
    const std::optional<Rect> keeper = KeeperOnScreen::Figure();
    if (!keeper) return;
    std::vector<Rect> figures{*keeper};
    if (const std::optional<Rect> speaker = SpeakerOnScreen::Figure(dialogParticipant)) figures.push_back(*speaker);
    const Rect shown = GetRectTransform()->WorldRect();
    std::optional<Vector3> step = ShortestStepClearOf(shown, figures, leftSide);
    if (!step && figures.size() > 1) step = ShortestStepClearOf(shown, {*keeper}, leftSide);
    if (step) GetTransform()->SetPosition(GetTransform()->Position() + *step);
}

// The shortest step, none where the list already lies clear, that takes the list off all those figures and keeps it
// on the screen; empty where no step does.
std::optional<Vector3> UIMultiAnswer::ShortestStepClearOf(const Rect& shown, const std::vector<Rect>& figures,
                                                          bool leftSide) const {
    const auto clearOfAll = [&](const Rect& moved) {
        return std::none_of(figures.begin(), figures.end(), [&](const Rect& figure) { return moved.Overlaps(figure); });
    };
    if (clearOfAll(shown)) return Vector3{};
    const Rect safe = Canvas::SafeArea();
    const float gap = Canvas::ScaleFactorAt(*this) * KEEPER_GAP;
    // Past each figure alone, and past all of them at once.
    std::vector<Rect> obstacles = figures;
    Rect all = figures.front();
    for (const Rect& figure : figures) all = all.Union(figure);
    obstacles.push_back(all);
    std::optional<Vector3> shortest;
    for (const Rect& obstacle : obstacles) {
        const float upOrDown =
            opensDownward ? obstacle.YMin() - gap - shown.YMax() : obstacle.YMax() + gap - shown.YMin();
        const float aside = leftSide ? obstacle.XMax() + gap - shown.XMin() : obstacle.XMin() - gap - shown.XMax();
        const bool roomUpOrDown =
            !isSideDisplayActive && shown.YMin() + upOrDown >= safe.y && shown.YMax() + upOrDown <= SafeTop(safe);
        const float edgeGap = Canvas::ScaleFactorAt(*this) * SCREEN_EDGE_GAP;
        const bool roomAside =
            shown.XMin() + aside >= edgeGap && shown.XMax() + aside <= static_cast<float>(Screen::Width()) - edgeGap;
        const std::pair<bool, Vector3> ways[] = {{roomUpOrDown, {0, upOrDown, 0}}, {roomAside, {aside, 0, 0}}};
        for (const auto& [room, way] : ways) {
            Rect moved = shown;
            moved.x += way.x;
            moved.y += way.y;
            if (!room || !clearOfAll(moved)) continue;
            if (!shortest || way.SqrMagnitude() < shortest->SqrMagnitude()) shortest = way;
        }
    }
    return shortest;
}

UIMultiAnswer::Orientation UIMultiAnswer::ChooseOrientation(float height, float y) {
    const Rect safe = Canvas::SafeArea();
    const float spaceAbove = std::max(0.0f, SafeTop(safe) - y);
    const float spaceBelow = std::max(0.0f, y - safe.y);
    if (overflowMode == OverflowMode::Scroll || height > static_cast<float>(Screen::Height())) {
        return ChooseScrolling(height, spaceAbove, spaceBelow);
    }
    const ForceCornerPosition forced = forcedCornerPosition;
    if (forced != ForceCornerPosition::Auto && forced != ForceCornerPosition::BottomRight &&
        forced != ForceCornerPosition::BottomLeft) {
        throw NotSupportedException(Format("UIMultiAnswer: corner position {0}", forced));
    }
    return {.sideDisplay = !OpenWhereItFits(height, spaceAbove, spaceBelow)};
}

UIMultiAnswer::Orientation UIMultiAnswer::ChooseScrolling(float height, float spaceAbove, float spaceBelow) {
    const ForceCornerPosition forced = forcedCornerPosition;
    if (forced == ForceCornerPosition::BottomRight || forced == ForceCornerPosition::BottomLeft) {
        opensDownward = true;
        return {.scrolls = spaceAbove < height};
    }
    if (forced != ForceCornerPosition::Auto) {
        throw NotSupportedException(Format("UIMultiAnswer: corner position {0}", forced));
    }
    return {.scrolls = !OpenWhereItFits(height, spaceAbove, spaceBelow)};
}

// Above the target when the list fits there, else below it; false, and above, when it fits on neither side.
bool UIMultiAnswer::OpenWhereItFits(float height, float spaceAbove, float spaceBelow) {
    opensDownward = height <= spaceAbove || height > spaceBelow;
    return height <= spaceAbove || height <= spaceBelow;
}

// Left side: the list's left corners are the anchor, so it reaches to the right of the target.
bool UIMultiAnswer::ChooseLeftSide(const Measure& measure, float x) const {
    const float scale = Canvas::ScaleFactorAt(*this);
    const float screenWidth = static_cast<float>(Screen::Width());
    const float width = measure.width + scale * measure.extraWidth + measure.litGain;
    if (!isSideDisplayActive) return x + width < screenWidth;
    const float gapLeft = scale * measure.leftIconsWidth + sideDisplayHorizontalOffset;
    const float gapRight = scale * measure.rightIconsWidth + sideDisplayHorizontalOffset;
    if (x + gapLeft + width <= screenWidth) return true;
    if (x - gapRight - width >= 0) return false;
    return screenWidth - x - gapLeft >= x - gapRight;
}

float UIMultiAnswer::AvailableScrollHeight(float y) const {
    const Rect safe = Canvas::SafeArea();
    return opensDownward ? std::max(0.0f, SafeTop(safe) - y - SAFE_AREA_MARGIN)
                         : std::max(0.0f, y - safe.y - SAFE_AREA_MARGIN);
}

Vector3 UIMultiAnswer::AnchorCorner(bool leftSide) const {
    const Ref<UIMultiAnswerOption> option = opensDownward ? answerOptions.Last() : answerOptions.First();
    const BubbleCornerDirection direction =
        opensDownward ? (leftSide ? BubbleCornerDirection::LeftDown : BubbleCornerDirection::RightDown)
                      : (leftSide ? BubbleCornerDirection::LeftUp : BubbleCornerDirection::RightUp);
    const Ref<RectTransform> cornerRect = option->GetCornerTransform(direction);
    Vector3 corner = cornerRect ? cornerRect->Position() : option->GetTransform()->Position();
    if (isScrollModeActive && scrollRect) {
        const Ref<RectTransform> viewport = scrollRect->Viewport();
        const int index = opensDownward ? (leftSide ? BOTTOM_LEFT : BOTTOM_RIGHT) : (leftSide ? TOP_LEFT : TOP_RIGHT);
        corner.y = WorldCorner(viewport, index).y;
    }
    return corner;
}

void UIMultiAnswer::EnterScrollMode(float available) {
    if (!rootVerticalLayoutGroup) rootVerticalLayoutGroup = GetComponent<VerticalLayoutGroup>();
    if (rootVerticalLayoutGroup) {
        Insets padding = rootVerticalLayoutGroup->Padding();
        if (rootPaddingTopDefault < 0) {
            rootPaddingTopDefault = static_cast<int>(padding.top);
            rootPaddingBottomDefault = static_cast<int>(padding.bottom);
        }
        (opensDownward ? padding.top : padding.bottom) = 0;
        rootVerticalLayoutGroup->SetPadding(padding);
    }
    const float scale = Canvas::ScaleFactorAt(*this);
    const float height = MeasureOptions().height;
    const float viewportHeight = std::min(std::max(0.0f, (available - SCROLL_RECT_PADDING) / scale), height / scale);

    isScrollModeActive = true;
    scrollRect->SetVertical(true);
    scrollRect->SetEnabled(true);
    if (autoScroll) autoScroll->SetEnabled(MireInput::IsGamepadActive());
    contentSizeFitter->SetVerticalFit(FitMode::Min);
    ApplyViewportHeight(viewportHeight);
    Layout::RebuildNow(RectTransform::Of(scrollRect));
    Canvas::ForceUpdateCanvases();
    ApplyViewportHeight(viewportHeight);
    Layout::RebuildNow(GetRectTransform());

    Tweens::Kill(Ref<ScrollRect>(scrollRect));
    scrollRect->SetVerticalNormalizedPosition(1);
    if (autoScroll) autoScroll->SetSkipNextAutoscroll(true);
}

void UIMultiAnswer::ApplyViewportHeight(float height) {
    SetHeights(scrollViewportLayoutElement, height, height, 0);
    if (const Ref<RectTransform> viewport = scrollRect->Viewport()) viewport->SetSize(Axis::Vertical, height);
    SetHeights(scrollRect->GetComponent<LayoutElement>(), height, height, 0);
}

void UIMultiAnswer::ExitScrollMode() {
    isScrollModeActive = false;
    isSideDisplayActive = false;
    if (scrollRect) {
        scrollRect->SetEnabled(false);
        scrollRect->SetVertical(false);
        SetHeights(scrollRect->GetComponent<LayoutElement>(), NOT_SET, NOT_SET, NOT_SET);
    }
    if (autoScroll) autoScroll->SetEnabled(false);
    SetHeights(scrollViewportLayoutElement, 0, NOT_SET, NOT_SET);
    if (contentSizeFitter) contentSizeFitter->SetVerticalFit(FitMode::Preferred);
    if (rootPaddingTopDefault >= 0) {
        if (!rootVerticalLayoutGroup) rootVerticalLayoutGroup = GetComponent<VerticalLayoutGroup>();
        Insets padding = rootVerticalLayoutGroup->Padding();
        padding.top = static_cast<float>(rootPaddingTopDefault);
        padding.bottom = static_cast<float>(rootPaddingBottomDefault);
        rootVerticalLayoutGroup->SetPadding(padding);
    }
    if (rectMask2D) rectMask2D->SetPadding({});
}

}  // namespace hollowmere
