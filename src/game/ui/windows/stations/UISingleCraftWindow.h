#pragma once

#include "game/ui/windows/stations/UIBaseCraftSelectionWindow.h"

namespace hollowmere {

class UIInfoWidget;

// The set-up of a station with a single recipe. Nothing may be taken below 0 while the station has not started.
class UISingleCraftWindowData : public UIBaseCraftSelectionWindowData {
public:
    int MinCraftsCount() const override;
};

// A station with one recipe: the count starts at what is queued, and the button writes the new total back.
class UISingleCraftWindow : public UIBaseCraftSelectionWindow {
public:
    void Init() override;
    void DeInit() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    void SetData(Ref<UIBaseCraftSelectionWindowData> record) override;
    void Close() override;
    void PrintTips() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;
    void OnStartCraftPressed() override;
    void UpdateButtonsText() override;
    std::string GetStartCraftGamepadTipKey() const override;
    void UpdateButtonsInteractableState() override;
    bool OnDpadUpPressed() override;
    bool OnDpadDownPressed() override;
    void UpdateCounters() override;
    void UpdateCraftCountElementsInteractableStatus() override;

    void SetupCraftsCountCache();
    void UpdateCraftsCountValue();
    void RemoveCraftsCount(Ref<CraftElementBase> element, int removableCount);
    int InitialCraftsCount() const { return initialCraftsCount; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(UISingleCraftWindow);

    bool HasQueuedCrafts() const;
    bool IsFirstQueuedStarted() const;
    void RemoveFromSecondThenFirst(int removable);

    Weak<UIInfoWidget> infoWidget;
    int initialCraftsCount = 0;
};

}  // namespace hollowmere
