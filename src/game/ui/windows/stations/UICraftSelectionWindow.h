#pragma once

#include "game/ui/framework/windows/IUIWindowCustomOperable.h"
#include "game/ui/windows/stations/UIBaseCraftSelectionWindow.h"

namespace hollowmere {

class UIMixItemCell;

class UICraftSelectionWindowData : public UIBaseCraftSelectionWindowData {
public:
    // Taking a part out of a grave: the one button reads "remove" and there is no start button.
    bool IsGravePartRemove = false;
};

// The setup window of workbenches and stations: start the craft now, or add it to the queue.
class UICraftSelectionWindow : public UIBaseCraftSelectionWindow, public IUIWindowCustomOperable {
public:
    void Init() override;
    void DeInit() override;
    void Redraw() override;
    void TestDraw() override;
    void TestDrawStar();
    void UpdateButtonsText() override;
    void UpdateCraftGamepadTips() override;
    void UpdateButtonsInteractableState() override;
    bool IsShown() const override { return MireWindowBase::IsShown(); }
    void Close() override { MireWindowBase::Close(); }

    void OnAddToQueuePressed();
    bool OnAddToQueue();
    bool IsCraftAvailableByExtensionState() const;
    Ref<UICraftSelectionWindowData> Data() const { return As<UICraftSelectionWindowData>(data); }
    Ref<MireButton> AddToQueueButton() const { return addToQueueButton; }

protected:
    void OnFrame() override;
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(UICraftSelectionWindow);

    void DrawBoostItemCell();
    bool IsWorkedByZombie() const;
    bool IsGravePartRemove() const;
    bool MayStartHere() const;
    void OpenForTestStation(std::string stationId);

    Weak<MireButton> addToQueueButton;
    Weak<TextLabel> gamepadTipQueue;
    Weak<UIMixItemCell> boostItemCell;
    Weak<TextLabel> addToQueueButtonText;
};

}  // namespace hollowmere
