/*
 * Declares the window that lists the stored games without a fixed number of slots. Rows move
 * between a pool and the list of shown widgets, while the element for a new game is held apart
 * from both. Open and Hide have to alternate, since Open adds rows and Hide takes them back.
 */
#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace hollowmere {

class SaveSlotData;
class UISaveSlot;

// Every stored game, newest first, under the element that starts a new one.
class UISaveSlotsWindow : public MireWindow<MireWidgetDataBase> {
public:
    using MireWindow::Open;
    using MireWindow::PrintTips;

    void Init() override;
    void Open(Ref<MireWidgetDataBase> record) override;
    void Hide() override;
    bool OnPressedBack() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;
    void TestDraw() override { Open(nullptr); }

    void ReadSlotsAndDisplay();
    void OnSaveSlotSelectedHandler(Ref<SaveSlotData> slot);
    void OnSaveSlotDeletedHandler(Ref<UISaveSlot> widget, Ref<SaveSlotData> slot);
    void ReturnToPreviousWindow();

    const List<Ref<UISaveSlot>>& ShowingSlotsElements() const { return showingSlotsElements; }

protected:
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;
    void InitCloseButton(Ref<MireButton> button) override;

private:
    REFLECTED(UISaveSlotsWindow);

    Ref<UISaveSlot> TakeSlotWidget();
    void SortSlotsByDateTime();
    void DeleteSlot(Ref<UISaveSlot> widget, Ref<SaveSlotData> slot);
    void ReleaseBackupsOf(const Ref<SaveSlotData>& slot);
    void CloseAndReturn();
    void LightFirstChoice();

    Weak<ScrollRect> scroll;
    Weak<UISaveSlot> uiSaveSlotTemplate;
    List<Ref<UISaveSlot>> uiSaveSlotsElementPool;  // a stack: the last is taken first
    // Rows on screen, newest first after SortSlotsByDateTime. The new game's element is not among
    // them.
    List<Ref<UISaveSlot>> showingSlotsElements;
    // Taken once in Init and reused by later calls to Open.
    Weak<UISaveSlot> newSaveSlot;
    List<Ref<SaveSlotData>> saveSlotDataList;
    // Emptied by Open and by the choice of a new game.
    Ref<SaveSlotData> pickedSaveSlot;
};

}  // namespace hollowmere
