#pragma once

#include "game/ui/framework/controls/HoldRepeatValueChanger.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class CraftComponent;
class CraftElementBase;
class UIItemCell;
class UITalentIcon;
class WgoData;
enum class CraftStatus;

// One queued element of a station: what the row asks of the queue on the player's behalf.
class UICraftQueueElementWidgetData : public MireWidgetDataBase {
public:
    using ElementCallback = Callback<void(Ref<CraftElementBase>)>;

    Callback<> OnPress;
    Callback<> OnOver;
    Callback<> OnOut;
    Callback<> OnHide;
    Callback<> OnPressPlusQueue;
    Callback<> OnPressMinusQueue;
    Callback<> OnInfCraftButtonPress;
    ElementCallback OnPressQueueUp;
    ElementCallback OnPressQueueDown;
    ElementCallback OnRemoveFromQueuePressed;
    Ref<CraftElementBase> CraftQueueElement;
    // The station's queue itself, read for the element's place in it.
    Ref<CraftComponent> QueueOwner;
    bool IsMulticraftDisabled = false;
    Ref<WgoData> WgoData;

    void Construct(Ref<class WgoData> station, Ref<CraftElementBase> element, Ref<CraftComponent> queueOwner,
                   Callback<> onHide, Callback<> onPress, Callback<> onOver, Callback<> onOut, ElementCallback onUp,
                   ElementCallback onDown, ElementCallback onRemove);

    const List<Ref<CraftElementBase>>& CraftQueue() const;
    // Stays within 0..999; an element that repeats for ever keeps its count.
    void AddCount(int delta);
    void OnPlus() { AddCount(1); }
    void OnMinus() { AddCount(-1); }
    void OnInf();
};

// A row of the station's queue: the output with its count, progress while it runs, and, while pointed at, the
// buttons that change its count and place.
class UICraftQueueElementWidget : public MireWidget<UICraftQueueElementWidgetData> {
public:
    void Init() override;
    void DeInit() override;
    void SetData(Ref<UICraftQueueElementWidgetData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    void UpdateProgress();
    void UpdateCount();
    void UpdateStatusIcon(CraftStatus status);
    // The status stays a badge in the output's corner, so that what the craft makes and its count show beside it;
    // a count in red says that its goods are missing.
    void FitStatusBesideTheOutput(CraftStatus status);
    bool AreGoodsMissing() const;
    void ShowSelection();
    void HideSelection();
    void UpdateQueueButtons();
    void UpdateTalentIcon();
    void ChangeCount(int delta);
    std::string DefineDescriptionForCraftStatus() const;

    void OnOver();
    void OnOut();
    void OnPress();
    void OnQueueUpButtonPressed();
    void OnQueueDownButtonPressed();
    void OnInfCraftButtonPressed();

    Ref<UIItemCell> OutputItem() const { return outputItem; }
    Ref<MireButton> QueueUpButton() const { return queueUpButton; }
    Ref<MireButton> QueueDownButton() const { return queueDownButton; }
    Ref<MireButton> MinusCraftButton() const { return minusCraftButton; }
    Ref<MireButton> PlusCraftButton() const { return plusCraftButton; }
    Ref<UICraftQueueElementWidgetData> Data() const { return data; }

private:
    REFLECTED(UICraftQueueElementWidget);

    void OnFrame() override;
    void SubscribeToCraftQueueElementEvents();
    void UnsubscribeFromCraftQueueElementEvents();
    void HandleCountChange();
    void ShowTooltip(Ref<UIItemCell> cell);
    static bool IsUsable(const Ref<MireButton>& button);

    Callback<> onPress;
    Callback<> onOver;
    Callback<> onOut;
    Callback<> onPressPlusQueue;
    Callback<> onPressMinusQueue;
    Callback<> onInfCraftButtonPressed;
    UICraftQueueElementWidgetData::ElementCallback onQueueUpButtonPressed;
    UICraftQueueElementWidgetData::ElementCallback onQueueDownButtonPressed;
    Callback<> onHide;

    Weak<UIItemCell> outputItem;
    Weak<MireButton> infCraftButton;
    Weak<MireButton> minusCraftButton;
    Weak<MireButton> plusCraftButton;
    Weak<SceneObject> selectionFrame;
    Weak<UITalentIcon> talentIcon;
    Weak<MireButton> queueUpButton;
    Weak<MireButton> queueDownButton;
    Weak<Image> craftProgress;
    Weak<Image> craftProgressRed;
    Weak<RectTransform> customTooltipTarget;
    Weak<MireButton> widgetButton;
    bool subscribedToCraftQueueElementEvents = false;
    HoldRepeatValueChanger craftCountHold;
};

}  // namespace hollowmere
