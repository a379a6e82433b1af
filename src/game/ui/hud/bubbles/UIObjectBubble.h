#pragma once

#include "engine/core/math/Rect.h"
#include "game/ui/framework/windows/MireWidgetContainer.h"

namespace engine {
class RectTransform;
}

namespace hollowmere {

class IBubbleDrawable;

// The screen panel that follows one world thing and stacks its widgets.
class UIObjectBubble : public UIWidgetContainer {
public:
    Ref<IBubbleDrawable> Target() const { return target; }
    bool IsOutOfScreen() const { return isOutOfScreen; }
    int64_t DepthKey() const { return depthKey; }
    void SetDepthKey(int64_t key) { depthKey = key; }

    // Redraws the widgets in place when the list has the shape of the last one, and rebuilds otherwise.
    void TryCompareDataAndRedrawExistingOrDisplay(const Ref<IBubbleDrawable>& newTarget, Records records);
    void RedrawExistingWidgetsOnly(Records records);
    void Display(const Ref<IBubbleDrawable>& newTarget, Records records);
    // Draws the shown widgets again with their records and fits the bubble to them, as after a change of font.
    void RedrawInPlace() { RedrawExistingWidgetsOnly(dataList); }
    void Hide();

    void HideParticularWidget(const Ref<MireWidgetDataBase>& widgetData);
    void HideParticularWidget(const TypeInfo& widgetDataType);
    template <class T>
    void HideParticularWidget() {
        HideParticularWidget(TypeOf<T>());
    }

    // Hands the callback to the first widget that wants its hide to wait; false when none does.
    bool TryDelayHide(Callback<> onReadyToHide);
    bool TryDelayHideWidget(const TypeInfo& widgetDataType, Callback<> onReadyToHide);
    template <class T>
    bool TryDelayHideWidget(Callback<> onReadyToHide) {
        return TryDelayHideWidget(TypeOf<T>(), std::move(onReadyToHide));
    }
    bool HasDelayedHide() const;
    void ForceCancelDelayedHides();

    void UpdatePos();
    // Where the bubble, placed, draws on the screen.
    Rect ShownArea() const;
    // Moves the placed bubble up clear of that part of the screen, or down under it where up would leave the screen.
    void MoveClearOf(const Rect& kept);
    void CustomUpdate() override;

private:
    REFLECTED(UIObjectBubble);

    void ConstructWidgetsWithoutTouchingDelayed(Records records);
    Ref<MireWidgetBase> TakeWidgetFor(const Ref<MireWidgetDataBase>& record, List<Ref<MireWidgetBase>>& taken);
    void LayOut();
    Ref<RectTransform> Area() const;

    Weak<RectTransform> rect;
    Weak<IBubbleDrawable> target;  // none while the bubble is idle
    bool isOutOfScreen = false;
    int64_t depthKey = 0;       // fixed when the bubble is taken for its target
    bool needsRebuild = false;  // a widget was hidden alone, so the records no longer pair with the widgets by place
};

}  // namespace hollowmere
