#pragma once

#include "engine/tasks/Routine.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class TextLabel;
}

namespace MirelightTechnology {
class TextStyle;
}

namespace hollowmere {

class GameSave;
class Item;
class PlayerData;
class UIItemCell;
enum class FightState;

// What a hot bar shows: the player's four pins, whether a press uses them, and an item to pin (in the slot picker).
class UIHotBarWidgetData : public MireWidgetDataBase {
public:
    void Construct(const Ref<GameSave>& gameSave, bool isUsable, Ref<Item> pinnableItem);

    Ref<PlayerData> GetPlayerData() const { return playerData; }
    bool IsUsable() const { return isUsable; }
    Ref<Item> PinnableItem() const { return pinnableItem; }

private:
    Ref<PlayerData> playerData;
    bool isUsable = false;
    Ref<Item> pinnableItem;
};

// One slot of a hot bar, with the key that uses it.
class UIHotBarItemCell : public UIBehaviour {
public:
    using PressAction = Callback<void(Ref<UIItemCell>)>;

    Ref<UIItemCell> GetItemCell() const { return uiItemCell; }
    int Index() const { return index; }

    void Init(int slot) { index = slot; }
    void Draw(const Ref<Item>& item, bool isUsable, const PressAction& onItemCellPress);
    void DrawNonInteractable(const Ref<Item>& item);
    void Set(const Ref<Item>& item);
    void UpdateBtnText();

private:
    REFLECTED(UIHotBarItemCell);

    Weak<UIItemCell> uiItemCell;
    Ref<TextStyle> gameKeyStyle;
    Ref<TextStyle> gameKeyNumberStyle;
    Weak<TextLabel> keyLabel;
    int index = 0;
    bool showsPadButton = false;  // the slot of the pad's bar, which marks its d-pad direction
};

// The four pinned items with their counts; a press uses one.
class UIHotBarWidget : public MireWidget<UIHotBarWidgetData> {
public:
    void Init() override;
    void SetData(Ref<UIHotBarWidgetData> record) override;
    // The HUD hands its record over before it redraws.
    void SetDataOutside(Ref<UIHotBarWidgetData> record) { SetData(std::move(record)); }
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;

    void RedrawHotbarItems();
    // Many inventory changes in one frame cost one redraw, at the frame's end.
    void ScheduleHotbarRedraw();
    void UpdateButtonsText();
    void TryUseHotBarItem(Ref<UIItemCell> cell);
    void TryPinItemToHotBar(int slot);
    static bool CanBeUsedNow(const Ref<Item>& item);
    // The key that uses a slot: slots 0 to 3.
    static GameKey SlotKey(int slot);

    const List<Weak<UIHotBarItemCell>>& HotBarItems() const;

private:
    REFLECTED(UIHotBarWidget);

    void OnInventoryChanged(const List<Ref<Item>>& items) { ScheduleHotbarRedraw(); }
    void OnEnable() override;
    void OnFightStateChanged(FightState state) { RedrawHotbarItems(); }
    Routine RedrawAtEndOfFrame(int version);
    void DrawCell(const Ref<UIHotBarItemCell>& cell, int slot);
    void ClearCellCallbacks();
    void OnPinCellPressed(Ref<UIItemCell> pressed);

    bool hotbarRedrawScheduled = false;
    bool redrawWhenShown = false;  // the items changed while a window hid the bar
    int hotbarRedrawVersion = 0;
    List<Weak<UIHotBarItemCell>> equippedItemsKeyboard;
    List<Weak<UIHotBarItemCell>> equippedItemsGamepad;
    Weak<SceneObject> keyboardItemsParent;
    Weak<SceneObject> gamepadItemsParent;
};

}  // namespace hollowmere
