/*
 * Declares the window with the fixed save slots and the window that picks a game to import into
 * one of them. The first opens the second with a record that holds the target slot and a callback;
 * after a successful import the second closes and the callback makes the first read its slots
 * again. The slot window stays open underneath meanwhile.
 */
#pragma once

#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace hollowmere {

class SaveSlotData;
class UISaveSlot;

// Three fixed slots: an empty one starts a new game in it, a filled one continues, and any of them can take in a game
// stored elsewhere.
class UISaveSlotsWindowLimited : public MireWindow<MireWidgetDataBase> {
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
    Ref<UISaveSlot> GetFirstAvailableSaveSlot() const;
    // Slot number from 1 up, or -1 for a widget that is null or not in saveSlots.
    int GetSlotIndex(const Ref<UISaveSlot>& widget) const;
    bool IsLimitedWindowSlot(const Ref<UISaveSlot>& widget) const { return GetSlotIndex(widget) > 0; }
    void OnSaveSlotSelectedHandler(Ref<UISaveSlot> widget, Ref<SaveSlotData> slot);
    void OnSaveSlotDeletedHandler(Ref<UISaveSlot> widget, Ref<SaveSlotData> slot);
    void OnSaveSlotImportHandler(Ref<UISaveSlot> widget);
    void OnSaveSlotEnteredHandler(Ref<UISaveSlot> widget);
    bool OnPressedImportSave();
    void RefreshAfterImport();
    void ReturnToPreviousWindow();

protected:
    void InitCloseButton(Ref<MireButton> button) override;
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(UISaveSlotsWindowLimited);

    void DeleteSlot(Ref<UISaveSlot> widget, Ref<SaveSlotData> slot);
    void CloseAndReturn();
    void FocusFirstWithGamepad();

    List<Weak<UISaveSlot>> saveSlots;  // entry i shows fixed slot i + 1
    GameKey importSaveGameKey = GameKey::SaveImport;
    std::string importSaveTipLocale = "ui_save_import";
    // Matches saveSlots by position; a null entry is an empty slot.
    List<Ref<SaveSlotData>> saveSlotDataList;
    // The slot that the import key acts on. When it is empty, the first existing widget is used.
    Weak<UISaveSlot> focusedSaveSlot;
    // Read together with the slots; while false, OnPressedImportSave does nothing.
    bool hasImportableSaveSlots = false;
};

// What the import window needs to know: where the game goes and whom to tell once it is there.
class UISaveSlotsWindowLimitedPopUpData : public MireWidgetDataBase {
public:
    void Construct(int targetSlotIndex, Callback<> onImported);
    int TargetSlotIndex() const { return targetSlotIndex; }
    const Callback<>& OnImported() const { return onImported; }

private:
    // Counted from 1, as GetSlotIndex gives it.
    int targetSlotIndex = 1;
    // Called after a successful import, when the import window has closed.
    Callback<> onImported;
};

// The games that can be copied into a fixed slot, newest first.
class UISaveSlotsWindowLimitedPopUp : public MireWindow<UISaveSlotsWindowLimitedPopUpData> {
public:
    using MireWindow::Open;
    using MireWindow::PrintTips;

    void Init() override;
    void Open(Ref<UISaveSlotsWindowLimitedPopUpData> record) override;
    void Hide() override;
    bool OnPressedBack() override;
    void PrintTips(Ref<GamepadNavigationItem> item) override;
    void TestDraw() override;

    void ReadSlotsAndDisplay();
    void OnSaveSlotSelectedHandler(Ref<UISaveSlot> widget, Ref<SaveSlotData> slot);
    Routine ImportAfterOverlayShown(Ref<SaveSlotData> slot);

private:
    REFLECTED(UISaveSlotsWindowLimitedPopUp);

    // A failed import leaves the window open and does not call the record's callback.
    void OnImportFinished(bool succeeded);

    Weak<ScrollRect> scroll;  // may be missing
    Weak<UISaveSlot> uiSaveSlotTemplate;
    List<Ref<UISaveSlot>> uiSaveSlotsElementPool;
    // Filled by ReadSlotsAndDisplay and emptied by Hide. A selected widget that is not in it
    // belongs to another window.
    List<Ref<UISaveSlot>> showingSlotsElements;
    List<Ref<SaveSlotData>> importableSaveSlots;
};

}  // namespace hollowmere
