/*
 * Turns bought experience into points that fly to the progress bar, one for each unit, and holds
 * back the page's redraws until they have landed. PlayFlyingExpAnimation launches a batch, each
 * landing lowers the shared count and passes the point to the bar, and the bar calls back to see
 * whether the run can finish. The run ends when the count is zero and the bar has no reset
 * pending; only then are the list and the bar redrawn. A run can also be completed early, with the
 * same closing steps, or cancelled, which leaves out the bar's redraw and the tutorial.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/foundation/Pool.h"
#include "game/progression/screens/TalentExpProgressWidget.h"
#include "game/ui/windows/character/CharInspirationPageWidget.h"
#include "game/ui/windows/character/FlyingInspirationExpPoint.h"

namespace hollowmere {

// The flying points sit on a sheet over the whole page, above everything on it.
void CharInspirationPageWidget::EnsureFlyingExpOverlay() {
    if (flyingExpOverlay) return;
    const Ref<RectTransform> overlay = RectTransform::Create("FlyingInspirationExpOverlay", GetTransform());
    // Anchored to opposite corners with no offsets, the sheet keeps the page's size when the page
    // is resized.
    overlay->SetAnchors({0, 0}, {1, 1});
    overlay->SetOffsets({}, {});
    overlay->SetAsLastSibling();
    flyingExpOverlay = overlay;
}

// Without an authored point, the reward label itself is copied to make one.
void CharInspirationPageWidget::EnsureFlyingExpPool(const Ref<TextLabel>& sourceLabel) {
    // Returns at once if Init has built the pool from an authored point. Otherwise the first label
    // to arrive becomes the pattern for all later points; with no label the pool stays empty,
    // which the caller has to check.
    if (flyingExpPool) return;
    EnsureFlyingExpOverlay();
    if (!sourceLabel) return;
    const Ref<TextLabel> copy = Instantiate(sourceLabel, Ref<Transform>(flyingExpOverlay));
    copy->GetSceneObject()->SetName("FlyingInspirationExpPoint");
    copy->GetSceneObject()->SetActive(false);
    // The sheet covers the page, so a point that took raycasts would catch the pointer meant for
    // the widgets below it.
    copy->SetRaycastTarget(false);
    copy->SetOverflow(TextOverflow::Overflow);
    copy->SetWrap(false);
    copy->SetAlignment(Alignment::Center);
    Ref<FlyingInspirationExpPoint> point = copy->GetComponent<FlyingInspirationExpPoint>();
    if (!point) point = copy->GetSceneObject()->AddComponent<FlyingInspirationExpPoint>();
    flyingExpPool = New<Pool>(Ref<Component>(point), flyingExpOverlay, 0, Pool::PoolType::ImmediateActivation);
}

void CharInspirationPageWidget::PlayFlyingExpAnimation(Vector3 startPos, Vector3 targetPos, int completionExp,
                                                       const std::string& icon, const Ref<TextLabel>& sourceLabel) {
    EnsureFlyingExpPool(sourceLabel);
    if (!flyingExpPool) {
        RedrawTalentExpProgressWidget();
        TryShowInspirationTalentsTutorial();
        return;
    }
    // Points still in the air have claimed the next segments of the bar, so a new batch starts
    // behind them. With 3 remaining and 2 more bought, the new points ask for segments 3 and 4,
    // and the count becomes 5.
    const int firstOffset = remainingFlyingExpCount;
    // The bar is prepared once per run; a purchase made during the flight only moves the fill
    // target below.
    if (!isPlayingExpFlyAnimation) {
        isPlayingExpFlyAnimation = true;
        talentExpProgressWidget->PrepareFillAnimation();
    }
    talentExpProgressWidget->SetFillAnimationTarget(New<TalentExpProgressWidgetData>(Branch()));
    remainingFlyingExpCount += completionExp;
    for (int i = 0; i < completionExp; ++i) {
        // The general target stands in when the bar has no segment for this point.
        Vector3 target = targetPos;
        Vector3 segment;
        if (talentExpProgressWidget->TryGetFlyTarget(firstOffset + i, segment)) target = segment;
        const Ref<FlyingInspirationExpPoint> point = flyingExpPool->GetOrCreateObject<FlyingInspirationExpPoint>();
        point->GetSceneObject()->SetActive(false);
        point->GetTransform()->SetParent(flyingExpOverlay, Keep::Local);
        point->GetTransform()->SetAsLastSibling();
        // Listed before Fly, so that a landing finds the point here however soon it comes.
        flyingExpPoints.Add(point);
        // The callback is handed to the point itself, and a strong capture would let the point
        // keep itself alive.
        const Weak<FlyingInspirationExpPoint> landing = point;
        point->Fly(startPos, target, icon, flyingExpPool, flyingExpPointDuration,
                   {this, [this, landing] { OnFlyingExpPointReached(Ref<FlyingInspirationExpPoint>(landing)); }});
    }
}

void CharInspirationPageWidget::OnFlyingExpPointReached(Ref<FlyingInspirationExpPoint> point) {
    flyingExpPoints.Remove(point);
    // A landing reported after a cancel or Hide must not lower the count, which is already back at
    // zero.
    if (!isShown || !isPlayingExpFlyAnimation) return;
    --remainingFlyingExpCount;
    talentExpProgressWidget->ApplyArrivedExpPoint({this, &CharInspirationPageWidget::TryFinishFlyingExpAnimation});
}

void CharInspirationPageWidget::TryFinishFlyingExpAnimation() {
    // Reached through the bar's callback after each landing, so it has to bear being called too
    // early. The last point may land while the bar still has to reset, and then a later callback
    // finishes the run.
    if (!isShown || !isPlayingExpFlyAnimation || remainingFlyingExpCount >= 1) return;
    if (talentExpProgressWidget->HasPendingBarReset()) return;
    FinishFlyingExpAnimation();
}

void CharInspirationPageWidget::FinishFlyingExpAnimation() {
    // Cleared first, because RedrawTalentExpProgressWidget does nothing while the flag is set.
    isPlayingExpFlyAnimation = false;
    remainingFlyingExpCount = 0;
    flyingExpPoints.Clear();
    if (talentExpProgressWidget) talentExpProgressWidget->ResetFillAnimationState();
    if (!isShown) return;
    RedrawInspirationsIfPending();
    RedrawTalentExpProgressWidget();
    TryShowInspirationTalentsTutorial();
}

bool CharInspirationPageWidget::CompleteFlyingExpAnimationImmediately() {
    // The result tells the caller whether there was a run to cut short.
    if (!isPlayingExpFlyAnimation) return false;
    StopFlyingPoints();
    remainingFlyingExpCount = 0;
    FinishFlyingExpAnimation();
    return true;
}

void CharInspirationPageWidget::CancelFlyingExpAnimation() {
    // The flag drops before the points are stopped, so a landing reported by the stopping is
    // ignored.
    isPlayingExpFlyAnimation = false;
    remainingFlyingExpCount = 0;
    StopFlyingPoints();
    if (talentExpProgressWidget) talentExpProgressWidget->ResetFillAnimationState();
    // A hidden page has no list to bring up to date. A page that is shown but disabled keeps its
    // pending flag, and OnEnable does the redraw.
    if (!isShown) {
        pendingInspirationsRedraw = false;
    } else if (IsActiveAndEnabled()) {
        RedrawInspirationsIfPending();
    }
}

void CharInspirationPageWidget::StopFlyingPoints() {
    // The member is emptied before the loop, so a callback that removes its point from the list
    // cannot disturb the iteration.
    const List<Ref<FlyingInspirationExpPoint>> inFlight = std::exchange(flyingExpPoints, {});
    for (const Ref<FlyingInspirationExpPoint>& point : inFlight) point->StopAndRelease();
}

}  // namespace hollowmere
