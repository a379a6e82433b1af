/*
 * Shows a talent's experience as a row of segments with a label for its points, and plays the
 * filling of that row as single points arrive. A plain redraw builds the row from a snapshot of
 * the talent. For an animation the caller first freezes the shown counts with
 * PrepareFillAnimation, hands over the final state with SetFillAnimationTarget, and then reports
 * each arrival to ApplyArrivedExpPoint. A full row raises the points, is rebuilt empty after a
 * delay and takes the arrivals queued meanwhile. Redraw and Hide cancel all of this.
 */
#include "game/progression/screens/TalentExpProgressWidget.h"

#include <memory>

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/TalentExpLevelDef.h"
#include "game/progression/TalentData.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"

namespace hollowmere {

REFLECT(TalentExpProgressWidgetData, MireWidgetDataBase) {}

REFLECT(TalentExpProgressWidgetBar, UIBehaviour) { FIELD(image); }

REFLECT(TalentExpProgressViewData) {
    FIELD(barSprite);
    FIELD(talentId);
    FIELD(pointIconId);
}

REFLECT(TalentExpProgressWidget, MireWidgetBase) {
    // The word "template" is reserved in C++, so the member has another name and the reflected one
    // is given by hand.
    FIELD(barTemplate).Named("template");
    FIELD(activeColor);
    FIELD(inactiveColor);
    FIELD(talentExpPointsLabel);
    FIELD(expPointStyleComponent);
    FIELD(hasPointsStyle);
    FIELD(noPointsStyle);
    FIELD(viewDatas);
    // Waited while the row stands full; the row is emptied and the points label changes at the end
    // of this delay.
    FIELD(pointsLabelDelayAfterBarReset);
    // Zero or less fills a segment at once, without sound or tween.
    FIELD(barFillFromCenterDuration);
}

namespace {

// Works from the lower edge values plus half the size, so it does not depend on the pivot: x 100
// and width 40 give 120.
Vector3 CentreOf(const Ref<RectTransform>& rect) {
    const Rect area = rect->WorldRect();
    return {area.x + area.width / 2, area.y + area.height / 2, 0};
}

}  // namespace

// Copies the numbers, so later changes to the talent do not reach this object. That lets one
// snapshot hold the state before an animation and another the state after it.
void TalentExpProgressWidgetData::Construct(const Ref<TalentData>& talentData) {
    CurExp = talentData->curExp;
    TalentExpPoints = talentData->talentExpPoints;
    TalentId = talentData->id;
    const Ref<TalentExpLevelBalanceData> levels = TalentExpLevelDef::GetTalentLevelData(TalentId);
    // The number of segments in the row. It is 0 for a talent without a level table, and arrivals
    // are then not animated.
    TotalExp = levels ? levels->GetExpForLevel(talentData->curTalentLevel) : 0;
}

void TalentExpProgressWidgetBar::EnsureFillOverlay() {
    // Made on the first fill and kept with the segment, so a segment reused from the pool does not
    // gain a second overlay.
    if (fillOverlay) return;
    const Ref<RectTransform> rect = RectTransform::Create("FillOverlay", GetTransform());
    // Anchors at both corners with zero offsets stretch the overlay over the whole segment, and
    // the middle pivot makes a growing x scale spread to both sides.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsets({}, {});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetLocalScale(Vector3::ONE);
    fillOverlay = rect->GetSceneObject()->AddComponent<Image>();
    // Keeps the overlay from taking pointer events meant for what lies beneath it.
    fillOverlay->SetRaycastTarget(false);
    rect->GetSceneObject()->SetActive(false);
}

void TalentExpProgressWidgetBar::PlayFillFromCenter(Color filledColor, float duration, Callback<> onComplete,
                                                    Callback<> onInterrupted) {
    // Ends a fill still running on this segment, so that two tweens do not scale the same overlay.
    if (fillTween) fillTween->Kill();
    GetTransform()->SetLocalScale(Vector3::ONE);
    EnsureFillOverlay();
    // The look is copied at each fill, not just when the overlay is made, because a reused segment
    // may have been given another sprite. The image must be set here.
    fillOverlay->SetSprite(image->GetSprite());
    fillOverlay->SetImageType(image->GetImageType());
    fillOverlay->SetPreserveAspect(image->PreserveAspect());
    fillOverlay->SetMaterial(image->GetMaterial());
    fillOverlay->SetColor(filledColor);
    // Starts with no width. The segment beneath keeps its old colour until FinishFill.
    fillOverlay->GetTransform()->SetLocalScale({0, 1, 1});
    fillOverlay->GetSceneObject()->SetActive(true);
    // Here onComplete runs before this method returns, so a caller must have its counters ready
    // before the call.
    if (duration <= 0) {
        FinishFill(filledColor);
        if (onComplete) onComplete();
        return;
    }
    MireAudio::PlayAndForget("blimp_grow");
    // Whichever of the two ends comes first is the only one told.
    const auto told = std::make_shared<bool>(false);
    // Weak, so a tween that outlives the overlay does not touch it.
    const Weak<Image> overlay = fillOverlay;
    fillTween = Tweens::Value(0.0f, 1.0f, duration,
                              {this,
                               [overlay](float scale) {
                                   if (overlay) overlay->GetTransform()->SetLocalScale({scale, 1, 1});
                               }})
                    ->SetEase(Ease::OutCubic)
                    ->SetUnscaled()
                    ->KillOnDisable(this)
                    ->OnComplete({this,
                                  [this, filledColor, onComplete, told] {
                                      // Marks the end as told before anything else runs, so a kill
                                      // that follows the completion, or is caused by the callback,
                                      // does not report an interruption too.
                                      if (std::exchange(*told, true)) return;
                                      FinishFill(filledColor);
                                      if (onComplete) onComplete();
                                  }})
                    ->OnKill({this, [onInterrupted, told] {
                                  if (std::exchange(*told, true)) return;
                                  if (onInterrupted) onInterrupted();
                              }});
}

void TalentExpProgressWidgetBar::FinishFill(Color filledColor) {
    // The segment takes the colour before the overlay goes, so there is no gap between the two.
    if (image) image->SetColor(filledColor);
    if (!fillOverlay) return;
    fillOverlay->GetTransform()->SetLocalScale(Vector3::ONE);
    fillOverlay->GetSceneObject()->SetActive(false);
}

// May be called with no fill running. The segment's own colour is left alone, so a fill cut short
// falls back to the colour it had before.
void TalentExpProgressWidgetBar::StopFillAnimation() {
    if (fillTween) fillTween->Kill();
    fillTween = nullptr;
    GetTransform()->SetLocalScale(Vector3::ONE);
    if (!fillOverlay) return;
    fillOverlay->GetTransform()->SetLocalScale(Vector3::ONE);
    fillOverlay->GetSceneObject()->SetActive(false);
}

void TalentExpProgressWidgetBar::ResetVisual(Color color) {
    // Stops first, since a segment from the pool could still carry an overlay or a scale from its
    // last use.
    StopFillAnimation();
    if (image) image->SetColor(color);
}

void TalentExpProgressWidgetBar::OnDisable() { StopFillAnimation(); }

void TalentExpProgressWidget::Init() {
    MireWidget::Init();
    // The template only serves for making segments and is not one of them.
    if (barTemplate) barTemplate->GetSceneObject()->SetActive(false);
}

void TalentExpProgressWidget::Redraw() {
    MireWidget::Redraw();
    // Comes before the rebuild, so that a delayed reset from an earlier animation cannot replace
    // the new row later.
    ResetFillAnimationState();
    // Chosen before the row and the label are built, as both take their sprite or icon from it.
    currentViewData =
        viewDatas.Find([this](const TalentExpProgressViewData& view) { return view.talentId == data->TalentId; });
    RebuildBar(data->CurExp, data->TotalExp);
    ShowPoints(data->TalentExpPoints);
}

void TalentExpProgressWidget::Hide() {
    // Cancelled before hiding, so a pending reset does not rebuild a row that is no longer shown.
    ResetFillAnimationState();
    MireWidget::Hide();
}

// Experience above the threshold shows as that many filled segments and no empty ones.
void TalentExpProgressWidget::RebuildBar(int filled, int total) {
    // The old segments go back first and can be reused at once. With 3 of 5 the loops then make
    // three active and two inactive segments.
    ReleaseBar();
    for (int i = 0; i < filled; ++i) MakeSegment(activeColor);
    for (int i = filled; i < total; ++i) MakeSegment(inactiveColor);
    // Segments from the pool may sit in any order under the parent, so their order is set again to
    // match the list; the index used for filling must be the place seen on screen.
    for (int i = 0; i < shownBarElements.Count(); ++i) shownBarElements[i]->GetTransform()->SetSiblingIndex(i);
    // Laid out at once, so a point sent off in the same frame finds the segments at their final
    // places.
    if (barTemplate) Layout::RebuildNow(RectTransform::Of(barTemplate->GetTransform()->Parent()));
}

void TalentExpProgressWidget::ReleaseBar() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<TalentExpProgressWidgetBar>& segment : shownBarElements) {
        // Stopped before release, so no tween goes on colouring a segment that another owner may
        // have taken.
        segment->StopFillAnimation();
        if (pooler) pooler->ReleaseElementToPool(segment);
    }
    shownBarElements.Clear();
}

Ref<TalentExpProgressWidgetBar> TalentExpProgressWidget::MakeSegment(Color color) {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    // Without a pooler or a template nothing is added, so the list can be shorter than the total.
    // Code that picks a segment by index therefore checks it first.
    if (!pooler || !barTemplate) return {};
    const Ref<TalentExpProgressWidgetBar> segment =
        pooler->GetElementFromPool<TalentExpProgressWidgetBar>(barTemplate->GetTransform()->Parent());
    if (!segment) return {};
    segment->ResetVisual(color);
    if (segment->GetImage() && currentViewData.barSprite) segment->GetImage()->SetSprite(currentViewData.barSprite);
    segment->GetSceneObject()->SetActive(true);
    shownBarElements.Add(segment);
    return segment;
}

void TalentExpProgressWidget::ShowPoints(int points) {
    if (!talentExpPointsLabel) return;
    const std::string icon =
        currentViewData.pointIconId.empty() ? std::string() : UIExtensions::FontIcon(currentViewData.pointIconId);
    talentExpPointsLabel->SetText(Format("{0}{1}", icon, points));
    // The style changes at the first whole point; zero and less use the one for no points.
    if (expPointStyleComponent) expPointStyleComponent->SetTextStyle(points < 1 ? noPointsStyle : hasPointsStyle);
}

// The offset counts the points already on their way. With 3 of 5 filled, offset 1 gives index 4,
// the last segment; offset 2 gives 5, past the row, so the middle of the row's parent is used.
// False means there was neither a segment nor a parent.
bool TalentExpProgressWidget::TryGetFlyTarget(int upcomingOffset, Vector3& position) {
    const Ref<Transform> parent = barTemplate ? barTemplate->GetTransform()->Parent() : nullptr;
    if (parent) Layout::RebuildNow(RectTransform::Of(parent));
    int filled = 0;
    int total = shownBarElements.Count();
    // During an animation the data may not match the row on screen, so the displayed counts
    // decide.
    if (isAnimatingFill) {
        filled = displayedFilledCount;
        total = displayedTotal;
    } else if (data) {
        filled = data->CurExp;
        total = data->TotalExp;
    }
    const int index = filled + upcomingOffset;
    if (index >= 0 && (total < 1 || index < total) && index < shownBarElements.Count()) {
        position = CentreOf(shownBarElements[index]->GetRectTransform());
        return true;
    }
    if (!parent) {
        position = {};
        return false;
    }
    position = CentreOf(RectTransform::Of(parent));
    return true;
}

// Call it while data still describes the row on screen, as the counts start from there. Until then
// arrivals change nothing.
void TalentExpProgressWidget::PrepareFillAnimation() {
    isAnimatingFill = true;
    displayedFilledCount = data ? data->CurExp : 0;
    displayedTotal = data ? data->TotalExp : 0;
    displayedPoints = data ? data->TalentExpPoints : 0;
}

void TalentExpProgressWidget::SetFillAnimationTarget(Ref<TalentExpProgressWidgetData> targetData) {
    // The state after all arrivals: its points limit how often a full row resets, and its TotalExp
    // sizes the next row. A later Redraw or Hide drops it.
    animationTargetData = std::move(targetData);
}

// Takes one point. Say 3 of 5 are filled with 0 points, the target has 1 point and a total of 8,
// and four points arrive quickly. Two fill indexes 3 and 4, and the other two are queued while
// those fills play. The full row then gives its point, is rebuilt with eight empty segments, and
// the queued two fill indexes 0 and 1.
void TalentExpProgressWidget::ApplyArrivedExpPoint(Callback<> onApplied) {
    if (!isAnimatingFill || displayedTotal <= 0) {
        if (onApplied) onApplied();
        return;
    }
    // The segments are about to be replaced, so the arrival is only counted now and filled in the
    // new row.
    if (isResettingFullBar) {
        ++queuedFillsDuringReset;
        if (onApplied) onApplied();
        return;
    }
    int index = displayedFilledCount;
    // The row is already full. While its last fills play, the point waits in the queue; with no
    // fill left and a target known, the next row starts right here.
    if (index >= displayedTotal) {
        if (pendingFillAnimations > 0) ++queuedFillsDuringReset;
        if (pendingFillAnimations > 0 || !animationTargetData) {
            if (onApplied) onApplied();
            return;
        }
        displayedFilledCount = 0;
        displayedTotal = animationTargetData->TotalExp;
        RebuildBar(0, displayedTotal);
        index = 0;
    }
    // Raised before the fill plays, so a point arriving during it takes the next segment and not
    // the same one.
    displayedFilledCount = index + 1;
    // No segment at that place, so the point counts without an animation.
    if (!shownBarElements.HasIndex(index)) {
        AfterFill(onApplied);
        return;
    }
    // Must be raised before the call: with a duration of zero the completion runs inside it and
    // lowers the count again.
    ++pendingFillAnimations;
    shownBarElements[index]->PlayFillFromCenter(activeColor, barFillFromCenterDuration,
                                                {this,
                                                 [this, onApplied] {
                                                     pendingFillAnimations = std::max(0, pendingFillAnimations - 1);
                                                     // A cancelled animation must not go on to reset the
                                                     // row.
                                                     if (isAnimatingFill) AfterFill(onApplied);
                                                 }},
                                                {this, &TalentExpProgressWidget::NotifyFillAnimationFinished});
}

// A full row gives its point and starts the next level's row, once its fills have played.
void TalentExpProgressWidget::AfterFill(Callback<> onApplied) {
    const bool rowFull = displayedFilledCount >= displayedTotal;
    // Several fills can overlap, so the count may say full while one still plays. The reset waits
    // for the last of them; an earlier one just reports its point.
    if (pendingFillAnimations == 0 && rowFull && animationTargetData) {
        // Points are given only up to the target. Once they match, the full row stays unless
        // queued arrivals start another.
        if (displayedPoints < animationTargetData->TalentExpPoints) {
            ++displayedPoints;
            PlayFullRowReset(onApplied);
        } else {
            ApplyQueuedArrivals(onApplied);
        }
        return;
    }
    if (onApplied) onApplied();
}

void TalentExpProgressWidget::PlayFullRowReset(Callback<> onApplied) {
    // Set before the wait, so points arriving during it are queued.
    isResettingFullBar = true;
    const int points = displayedPoints;
    if (barResetTween) barResetTween->Kill();
    barResetTween = Tweens::DelayedCall(pointsLabelDelayAfterBarReset, {this,
                                                                        [this, points, onApplied] {
                                                                            barResetTween = nullptr;
                                                                            // The animation may have been cancelled meanwhile,
                                                                            // and the row then belongs to the redraw.
                                                                            if (!isAnimatingFill) return;
                                                                            displayedFilledCount = 0;
                                                                            if (animationTargetData)
                                                                                displayedTotal =
                                                                                    animationTargetData->TotalExp;
                                                                            RebuildBar(0, displayedTotal);
                                                                            ShowPoints(points);
                                                                            // Cleared before the queue is replayed; otherwise
                                                                            // ApplyArrivedExpPoint would put each point back
                                                                            // into it.
                                                                            isResettingFullBar = false;
                                                                            ApplyQueuedArrivals(onApplied);
                                                                        }})
                        ->SetUnscaled()
                        ->KillOnDisable(this);
}

void TalentExpProgressWidget::ApplyQueuedArrivals(Callback<> onApplied) {
    // Taken and emptied before the loop, because replaying can queue points again when they fill
    // the new row too.
    const int queued = std::exchange(queuedFillsDuringReset, 0);
    if (queued == 0) {
        if (onApplied) onApplied();
        return;
    }
    for (int i = 0; i < queued; ++i) ApplyArrivedExpPoint(onApplied);
}

void TalentExpProgressWidget::ResetFillAnimationState() {
    if (barResetTween) barResetTween->Kill();
    barResetTween = nullptr;
    animationTargetData = nullptr;
    // The flags are cleared before the segments are stopped, so callbacks set off by stopping them
    // find no animation to continue.
    isAnimatingFill = false;
    isResettingFullBar = false;
    queuedFillsDuringReset = 0;
    pendingFillAnimations = 0;
    for (const Ref<TalentExpProgressWidgetBar>& segment : shownBarElements) segment->StopFillAnimation();
}

void TalentExpProgressWidget::NotifyFillAnimationFinished() {
    // An interrupted fill lowers the count but does not go on to AfterFill. The floor at 0 matters
    // after a reset, which clears the count before the stopped segments report.
    pendingFillAnimations = std::max(0, pendingFillAnimations - 1);
}

}  // namespace hollowmere
