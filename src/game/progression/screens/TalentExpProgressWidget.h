/*
 * Declares a branch's experience snapshot, one segment of the bar, and the widget that shows a row
 * of such segments with a points label. The widget keeps the counts it displays apart from its
 * data, so the row can lag behind the target data while arriving points are applied. Fills, a
 * full-row reset and arrivals queued during that reset each have their own state, and
 * HasPendingBarReset combines the first two for callers.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Sprite;
class Image;
class TextLabel;
class Tween;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class TalentData;

// A branch's experience and points at one moment.
class TalentExpProgressWidgetData : public MireWidgetDataBase {
public:
    void Construct(const Ref<TalentData>& talentData);

    // With CurExp 3 and TotalExp 5 the bar has five segments, three of them filled.
    int CurExp = 0;
    int TotalExp = 0;  // the threshold of the current level
    int TalentExpPoints = 0;
    std::string TalentId;

private:
    REFLECTED(TalentExpProgressWidgetData);
};

// One segment of the bar; a fill grows from its middle over it.
class TalentExpProgressWidgetBar : public UIBehaviour {
public:
    // A caller that counts running fills needs both callbacks, since a fill that is cut short
    // reports through the second one.
    void PlayFillFromCenter(Color filledColor, float duration, Callback<> onComplete, Callback<> onInterrupted);
    void StopFillAnimation();
    void ResetVisual(Color color);
    // Converts a weak reference, so the result is null once the image is gone.
    Ref<Image> GetImage() const { return image; }

private:
    REFLECTED(TalentExpProgressWidgetBar);

    void OnDisable() override;
    void EnsureFillOverlay();
    void FinishFill(Color filledColor);

    Weak<Image> image;
    Weak<Image> fillOverlay;
    Ref<Tween> fillTween;
};

struct TalentExpProgressViewData {
    Ref<Sprite> barSprite;
    std::string talentId;
    std::string pointIconId;
};

// A branch's experience as one segment per point of the level's threshold, and the points it has to spend.
class TalentExpProgressWidget : public MireWidget<TalentExpProgressWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    std::string PointIconId() const { return currentViewData.pointIconId; }
    // Covers more than the reset: it is also true while fills are still counted as pending, even
    // if the row is not full.
    bool HasPendingBarReset() const { return isResettingFullBar || pendingFillAnimations > 0; }
    bool TryGetFlyTarget(Vector3& position) { return TryGetFlyTarget(0, position); }
    bool TryGetFlyTarget(int upcomingOffset, Vector3& position);

    void PrepareFillAnimation();
    void SetFillAnimationTarget(Ref<TalentExpProgressWidgetData> targetData);
    void ApplyArrivedExpPoint(Callback<> onApplied);
    void ResetFillAnimationState();
    void NotifyFillAnimationFinished();

    // Hands out the widget's own list, not a copy, so a caller that keeps the reference sees later
    // changes to it.
    const List<Ref<TalentExpProgressWidgetBar>>& ShownBarElements() const { return shownBarElements; }

private:
    REFLECTED(TalentExpProgressWidget);

    void RebuildBar(int filled, int total);
    void ReleaseBar();
    Ref<TalentExpProgressWidgetBar> MakeSegment(Color color);
    void ShowPoints(int points);
    void AfterFill(Callback<> onApplied);
    void PlayFullRowReset(Callback<> onApplied);
    void ApplyQueuedArrivals(Callback<> onApplied);

    Weak<TalentExpProgressWidgetBar> barTemplate;
    Color activeColor = Color::WHITE;
    Color inactiveColor{1, 1, 1, 0.5f};
    Weak<TextLabel> talentExpPointsLabel;
    Weak<TextStyleComponent> expPointStyleComponent;
    Ref<TextStyle> hasPointsStyle;
    Ref<TextStyle> noPointsStyle;
    List<TalentExpProgressViewData> viewDatas;
    float pointsLabelDelayAfterBarReset = 0.5f;  // seconds
    float barFillFromCenterDuration = 0.16f;     // seconds
    // Held by value, so PointIconId reads this copy and not the entry in viewDatas; the id is
    // empty until a view is assigned.
    TalentExpProgressViewData currentViewData;
    List<Ref<TalentExpProgressWidgetBar>> shownBarElements;
    bool isAnimatingFill = false;
    bool isResettingFullBar = false;
    int displayedFilledCount = 0;
    int displayedTotal = 0;
    int displayedPoints = 0;
    int queuedFillsDuringReset = 0;
    int pendingFillAnimations = 0;
    Ref<TalentExpProgressWidgetData> animationTargetData;
    Ref<Tween> barResetTween;
};

}  // namespace hollowmere
