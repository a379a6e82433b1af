#pragma once

#include "game/ui/windows/stations/UIBaseCraftSelectionWindow.h"

namespace hollowmere {

// Loading fuel into a station. While loads are queued, plus and minus change the queue at once; the button always
// places one more load.
class UIFuelCraftWindow : public UIBaseCraftSelectionWindow {
public:
    void Redraw() override;
    void TestDraw() override;
    void SetData(Ref<UIBaseCraftSelectionWindowData> record) override;
    void ChangeCraftCount(int delta) override;
    void UpdateButtonsText() override;
    std::string GetStartCraftGamepadTipKey() const override { return "ui_place"; }
    void UpdateCraftCountElementsInteractableStatus() override;
    void SubscribeToDataChanges() override;
    void UnsubscribeFromDataChanges() override;

    void UpdateDrawState(Ref<CraftElementBase> element);
    void ChangeQueueElementCount(int delta);
    void RemoveQueueElementCount(int count);
    void OnMinusQueueElement();
    // The loads queued: the only element's count, both counts for two elements, else 0.
    int QueuedTotal() const;

protected:
    void OnFrame() override;
    // A load of fuel has no needs to choose among.
    bool LetsPadPickNeedItems() const override { return false; }

private:
    REFLECTED(UIFuelCraftWindow);

    void DrawTexts();

    Weak<TextLabel> descriptionLabel;
    bool queueEventsSubscribed = false;
};

}  // namespace hollowmere
