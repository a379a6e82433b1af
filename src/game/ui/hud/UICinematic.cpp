/*
 * Slides two bars over the top and bottom of the screen and holds the HUD back while they are out.
 * EnableCinematic and DisableCinematic each work instantly or through SlideBars, whose end calls
 * OnSlideInEnded or OnSlideOutEnded. One onCompleted serves both directions, so a call that
 * reverses a running slide flushes it before it stores its own callback. The height and side
 * offsets of the bars are worked out again when the resolution changes and when the bars are
 * enabled. Init must come first, since it finds the canvas that the fitting needs.
 */
#include "game/ui/hud/UICinematic.h"

#include "engine/animation/Tweens.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/GameSettings.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUD.h"

namespace hollowmere {
namespace {

constexpr int LOW_RESOLUTION_HEIGHT = 720;

// The anchors are compared exactly with 0 and 1, so a bar with any other horizontal anchors keeps
// its own offsets.
bool IsStretchedAcross(const Ref<RectTransform>& bar) { return bar->AnchorMin().x == 0 && bar->AnchorMax().x == 1; }

// An unchanged pair is not written again, so a call that comes from OnRectChanged does not touch
// the bars without need. The vertical offsets are kept as they are.
void SetHorizontalOffsets(const Ref<RectTransform>& bar, float left, float right) {
    const Vector2 min = bar->OffsetMin();
    const Vector2 max = bar->OffsetMax();
    if (Math::Approximately(min.x, left) && Math::Approximately(max.x, right)) return;
    bar->SetOffsets({left, min.y}, {right, max.y});
}

}  // namespace

REFLECT(UICinematic, UIBehaviour, IMireGUIElement) {
    FIELD(cinematicUp);
    FIELD(cinematicDown);
    FIELD(duration);
    FIELD(enableEaseType);
    FIELD(disableEaseType);
    FIELD(heightRatio);
}

void UICinematic::Init() {
    GetSceneObject()->SetActive(false);
    canvas = GetComponent<Canvas>();
    if (canvas) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(GUIElements::CINEMATIC_DEFAULT_SORTING_ORDER_VALUE);
    }
    // The subscription lasts while the object is hidden, so the height follows resolution changes
    // then too. OnDestroy takes it back.
    GameSettings::OnResolutionChanged.Add(this, &UICinematic::OnResolutionChanged);
}

void UICinematic::OnDestroy() {
    GameSettings::OnResolutionChanged.Remove(this, &UICinematic::OnResolutionChanged);
    UIBehaviour::OnDestroy();
}

void UICinematic::OnRectChanged() {
    // Hidden bars need no fitting here, because EnableCinematic goes through CalculateHeight
    // before it shows them.
    if (GetSceneObject()->IsActiveInHierarchy()) FitCinematicBarsToScreen();
}

// With a root 360 units high and a ratio of 0.1 the bars are 36 units high; at a resolution height
// of 720 or less that becomes 36 * 0.7 = 25.2.
void UICinematic::CalculateHeight() {
    const Ref<GUIElements> root = GUIElements::Instance();
    if (!root || !cinematicUp || !cinematicDown) return;
    float height = root->Root()->Size().y * heightRatio;
    const Ref<GameSettings> settings = GameSettings::Instance();
    if (settings && settings->GetResolutionIntVector2().y <= LOW_RESOLUTION_HEIGHT) {
        height *= LowResolutionHeightMultiplier;
    }
    cinematicUp->SetSizeDelta({0, height});
    cinematicDown->SetSizeDelta({0, height});
    // The size above was written with a horizontal part of 0, so the side offsets have to be set
    // again after it.
    FitCinematicBarsToScreen();
}

// Bars stretched across their parent reach exactly from the screen's left edge to its right one.
void UICinematic::FitCinematicBarsToScreen() {
    if (!canvas || !cinematicUp || !cinematicDown) return;
    const Ref<Transform> parentTransform = cinematicUp->GetTransform()->Parent();
    // The offsets are computed once in the parent's space, so they hold for both bars only if they
    // share that parent.
    if (!parentTransform || parentTransform != cinematicDown->GetTransform()->Parent()) return;
    const Ref<RectTransform> parent = RectTransform::Of(parentTransform);
    const Vector2 leftPoint = parent->ScreenToLocal({0, 0});
    const Vector2 rightPoint = parent->ScreenToLocal({static_cast<float>(Screen::Width()), 0});
    // An empty or reversed span gives no usable edges, so the bars keep the offsets they have.
    if (rightPoint.x <= leftPoint.x) return;
    const Rect area = parent->GetRect();
    // The offsets count from the parent's own edges. If the parent spans -300 to 300 and the
    // screen spans -320 to 320 in its space, left is -20 and right is 20, so the bars reach 20
    // units past the parent on both sides.
    const float left = leftPoint.x - area.XMin();
    const float right = rightPoint.x - area.XMax();
    for (const Ref<RectTransform>& bar : {Ref<RectTransform>(cinematicUp), Ref<RectTransform>(cinematicDown)}) {
        if (IsStretchedAcross(bar)) SetHorizontalOffsets(bar, left, right);
    }
}

// A slide that the opposite call cuts short still completes first.
void UICinematic::FlushSlide(bool& isAnimating) {
    if (!isAnimating) return;
    // The callback is moved out of the field before it runs, so it cannot run a second time from
    // there.
    std::exchange(onCompleted, {})();
    isAnimating = false;
    KillBarTweens();
}

void UICinematic::KillBarTweens() {
    Tweens::Kill(cinematicUp);
    Tweens::Kill(cinematicDown);
}

void UICinematic::SetHudAllowed(bool allowed) {
    if (const Ref<HUD> hud = MireUI::Get<HUD>()) hud->SetDisableState(HudStateType::Cinematic, allowed);
}

void UICinematic::SlideBars(float topY, float bottomY, Ease ease, Callback<> onEnd) {
    Tweens::AnchoredMoveY(cinematicUp, topY, duration)->SetEase(ease);
    // Both bars move for the same duration, so the end is reported by the lower one alone and
    // onEnd runs once for the pair.
    Tweens::AnchoredMoveY(cinematicDown, bottomY, duration)->SetEase(ease)->OnComplete(std::move(onEnd));
}

void UICinematic::EnableCinematic(Callback<> completion, bool instant) {
    // An active object that is not sliding out is either fully shown or still sliding in. The new
    // completion then runs at once and the stored one is left alone.
    if (GetSceneObject()->IsActiveSelf() && !isAnimatingDisabling) {
        Log::Warning("Trying to enable already active cinematics");
        completion();
        return;
    }
    // The height is fixed before it is read, because it is also the distance that the bars travel.
    // At 36 units the upper bar goes from 0 to -36 and the lower one from 0 to 36.
    CalculateHeight();
    const float height = cinematicUp->Size().y;
    if (instant) {
        FlushSlide(isAnimatingDisabling);
        SetHudAllowed(false);
        GetSceneObject()->SetActive(true);
        cinematicUp->SetAnchoredPosition({0, -height});
        cinematicDown->SetAnchoredPosition({0, height});
        FitCinematicBarsToScreen();
        completion();
        return;
    }
    if (isAnimatingEnabling) {
        completion();
        return;
    }
    // The completion of the slide-out has to run before onCompleted takes the new one, or it would
    // be lost.
    FlushSlide(isAnimatingDisabling);
    onCompleted = std::move(completion);
    SetHudAllowed(false);
    GetSceneObject()->SetActive(true);
    isAnimatingEnabling = true;
    SlideBars(-height, height, enableEaseType, {this, &UICinematic::OnSlideInEnded});
}

void UICinematic::OnSlideInEnded() {
    // The flag falls before the callback runs, so a completion that calls DisableCinematic finds
    // no slide-in to flush.
    isAnimatingEnabling = false;
    std::exchange(onCompleted, {})();
}

void UICinematic::DisableCinematic(Callback<> completion, bool instant) {
    if (!GetSceneObject()->IsActiveSelf()) {
        Log::Warning("Trying to disable already non-active cinematics");
        completion();
        return;
    }
    if (instant) {
        FlushSlide(isAnimatingEnabling);
        isAnimatingDisabling = false;
        // FlushSlide kills the tweens only if a slide-in was running, so a slide-out is stopped
        // here before the bars are set to their hidden place.
        KillBarTweens();
        cinematicUp->SetAnchoredPosition({});
        cinematicDown->SetAnchoredPosition({});
        SetHudAllowed(true);
        GetSceneObject()->SetActive(false);
        completion();
        return;
    }
    // The object stays active during the slide-out, so a repeated call gets this far. It completes
    // at once and lets the running slide keep its own callback.
    if (isAnimatingDisabling) {
        completion();
        return;
    }
    FlushSlide(isAnimatingEnabling);
    onCompleted = std::move(completion);
    isAnimatingDisabling = true;
    SlideBars(0, 0, disableEaseType, {this, &UICinematic::OnSlideOutEnded});
}

void UICinematic::OnSlideOutEnded() {
    isAnimatingDisabling = false;
    std::exchange(onCompleted, {})();
    SetHudAllowed(true);
    // The object goes inactive only after the slide, since the bars would vanish at once
    // otherwise.
    GetSceneObject()->SetActive(false);
}

}  // namespace hollowmere
