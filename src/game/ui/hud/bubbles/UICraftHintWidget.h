#pragma once

#include "game/foundation/MireSingleton.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"
#include "game/ui/hud/bubbles/UICraftHintWidgetData.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
class RectTransform;
class Slider;
class TextLabel;
class Tween;
}  // namespace engine

namespace hollowmere {

class CraftComponent;
class CraftElementBase;
class OutputPreview;
class ProgressBarWiget_Simplified;
class UIItemCell;
class ZombieWgoData;
enum class CraftComponentStatus;
enum class CraftStatus;

// Forces one rebuild of all canvases after the frame, however many craft hints asked for it.
class UICraftHintWidgetForceUpdateCanvasesScheduler
    : public MireSingleton<UICraftHintWidgetForceUpdateCanvasesScheduler> {
public:
    static inline bool isUpdateRequested = false;
    static void RequestUpdate();

private:
    REFLECTED(UICraftHintWidgetForceUpdateCanvasesScheduler);
    void OnAfterFrame() override;
};

// What a station is making: the output with its count, star and status, the ticks done, the worker's progress and
// how many of the same output wait in the queue. It follows the station's craft component on its own.
class UICraftHintWidget : public MireWidget<UICraftHintWidgetData>,
                          public IBubbleLayoutAlwaysActive,
                          public IDelayedUIHide {
public:
    using MireWidget::Draw;
    void Draw(Ref<UICraftHintWidgetData> record) override;
    void Redraw() override;
    void Hide() override;
    void CustomUpdate() override;
    void TestDraw() override {}

    bool ShouldDelayHide() const override { return false; }
    void AddHideAfterDelayCallback(Callback<> onReadyToHide) override;
    void ForceCancelDelayedHide() override;

protected:
    void OnDisable() override;

private:
    REFLECTED(UICraftHintWidget);

    void Subscribe(const Ref<CraftComponent>& component);
    void Unsubscribe();
    void OnStatusChanged(CraftComponentStatus status) { Redraw(); }
    void OnQueueChanged(Ref<CraftElementBase> element) { Redraw(); }
    void OnZombieSubTicksChanged(int subTicks);
    // Under the pointer: what the station waits for.
    void ShowWhatItWaitsFor();
    std::string WhatItMakes() const;
    void RedrawTheKeyHintWhenTheWaitChanged(const Ref<CraftComponent>& component);
    Ref<OutputPreview> PreviewOf(const Ref<CraftComponent>& component, const Ref<CraftElementBase>& element) const;
    Ref<OutputPreview> PreviewOfTheGoodItWaitsFor(const Ref<CraftComponent>& component) const;
    void DrawTheGoodItWaitsFor(const Ref<OutputPreview>& good);
    void DrawStatusIcon(const Ref<CraftComponent>& component, const Ref<CraftElementBase>& element);
    void DrawGeneralStatusIcon(const Ref<CraftComponent>& component, const Ref<CraftElementBase>& element);
    bool TryDrawNotEnoughMasteryIcon(const Ref<CraftComponent>& component, const Ref<ZombieWgoData>& zombie);
    void UpdateQueueCounter(const Ref<CraftComponent>& component, const Ref<CraftElementBase>& element);
    void RebuildQueueCounterLayout();
    bool AreCellsVisible(const Ref<CraftComponent>& component, const Ref<CraftElementBase>& element) const;
    void DrawCells(const Ref<CraftComponent>& component, const Ref<CraftElementBase>& element, bool recalculate);
    bool IsSliderShown(const Ref<CraftComponent>& component, const Ref<CraftElementBase>& element) const;
    void DrawSlider(const Ref<CraftComponent>& component, const Ref<CraftElementBase>& element);
    void ApplySize();
    void StopSliderTweens();

    Weak<UIItemCell> craftResultItem;
    Weak<RectTransform> progessCellContainer;
    Weak<ProgressBarWiget_Simplified> progressBarWidget;
    Weak<Slider> zombieProgressBar;
    Vector2 defaultLayoutSize{40, 24};
    Vector2 bigLayoutSize{48, 28};
    Weak<LayoutElement> layoutElement;
    Weak<RectTransform> rect;
    Weak<CanvasGroup> canvasGroup;
    Weak<SceneObject> queueOutputRoot;
    Weak<TextLabel> queueOutputLabel;
    bool subscribedToDataChanges = false;
    Ref<CraftComponent> subscribedCraftComponent;
    Ref<CraftElementBase> showingElement;
    bool isItemBig = false;
    bool isShowingALackingGood = false;  // the cell holds what the craft lacks, which has no quality of its own
    Ref<Tween> sliderTween;
    std::string shownWaitText;  // what the sign said when it was last drawn
};

}  // namespace hollowmere
