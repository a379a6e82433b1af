#pragma once

#include "game/ui/windows/stations/UIBaseCraftSelectionWindow.h"

namespace hollowmere {

// The set-up of a station with a single recipe. Nothing may be taken below 0 while the station has not started.
class UISingleCraftWindowData : public UIBaseCraftSelectionWindowData {
public:
    int MinCraftsCount() const override;
};

// A station with one recipe: the count starts at what is queued, and the button writes the new total back.
class UISingleCraftWindow : public UIBaseCraftSelectionWindow {
public:
    void Redraw() override;
    void TestDraw() override;
    void SetData(Ref<UIBaseCraftSelectionWindowData> record) override;
    void OnStartCraftPressed() override;
    void UpdateButtonsText() override;
    std::string GetStartCraftGamepadTipKey() const override;
    void UpdateButtonsInteractableState() override;
    void UpdateCounters() override;
    void UpdateCraftCountElementsInteractableStatus() override;

    void SetupCraftsCountCache();
    void UpdateCraftsCountValue();
    void RemoveCraftsCount(Ref<CraftElementBase> element, int removableCount);

private:
    REFLECTED(UISingleCraftWindow);

    bool IsFirstQueuedStarted() const;
    void RemoveFromSecondThenFirst(int removable);

    int initialCraftsCount = 0;
};

}  // namespace hollowmere
