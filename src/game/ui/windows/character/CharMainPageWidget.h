#pragma once

#include "engine/tasks/Task.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

class BagInventoryWidget;
class BagInventoryWidgetData;
class CharacterWindow;
class GameSave;
class Inventory;
class InventoryWidgetData;
class Item;
class MoneyWidget;
class MoneyWidgetData;
class MultiInventoryWidget;
class MultiInventoryWidgetData;
class PerksWidget;
class PerksWidgetData;
class PlayerData;
class PlayerInventoryUIItemOpHandler;
class TalentWidget;
class ToolBeltInventoryWidget;
class ToolBeltInventoryWidgetData;

// Everything the main page shows, wired to the player's item operations, which keep the rules.
class CharMainPageWidgetData : public MireWidgetDataBase {
public:
    void Construct(const Ref<GameSave>& save);
    void HideBag();

    bool IsBagShown() const;
    Ref<BagInventoryWidgetData> GetBagInventoryWidgetData() const;
    void SetOnBagShow(Callback<void(Ref<Item>)> callback);
    void SetOnBagHide(Callback<void(Ref<Item>)> callback);

    Ref<PlayerInventoryUIItemOpHandler> playerInventoryUIItemOpHandler;
    Ref<PlayerData> playerData;
    Ref<MultiInventoryWidgetData> multiInventoryWidgetData;
    Ref<ToolBeltInventoryWidgetData> toolBeltInventoryWidgetData;
    Ref<PerksWidgetData> perksWidgetData;
    Ref<PerksWidgetData> buffsWidgetData;
    Ref<MoneyWidgetData> moneyWidgetData;
    Callback<> onMoveAllSimilarItemFromPlayerToBag;
    Callback<> onHideBagPressed;

private:
    void AddPlayerInventories();
    void AddZoneStorages();
    void MoveAllSimilarItemsFromPlayerToBag();
    Ref<Inventory> ShownBagInventory() const;
};

// The first page of the character window: the player's inventories and the storages of the zone around, the tool
// belt, an opened bag, perks and buffs, money and the mastery of each talent.
class CharMainPageWidget : public MireWidget<CharMainPageWidgetData> {
public:
    // The pad's navigation group of the open bag's cells.
    static constexpr int BAG_NAVIGATION_GROUP = 1000;

    void Init() override;
    void Redraw() override;
    void Hide() override;
    List<MireGameKeyTip> GetTips(Ref<GamepadNavigationItem> item) override;
    void TestDraw() override;

    void OnBagShown(Ref<Item> bag);
    void OnBagHide(Ref<Item> bag);
    bool IsBagModeEnabled() const;
    void OnAllToChestPressed();
    void OnCloseBagBtnPressed();

    void ApplyBagModeNavigation();
    void SubscribeBagNavigationRefresh();
    void UnsubscribeBagNavigationRefresh();
    Task<void> RebuildAfterBagShownNextFrame();
    void DrawTalentToolRowWidgets();
    void EnsureMasteryLevelsTooltip();
    void TrySubscribe();
    void TryUnsubscribe();
    void RefreshContentFitter();

    static Ref<CharacterWindow> GetCharacterWindow();

private:
    REFLECTED(CharMainPageWidget);

    void OnToolbeltItemsChanged(const List<Ref<Item>>& items);
    void RedrawToolRow();
    void OnPlayerItemUsed(Ref<Item> item);
    void OnPlayerSelectedInventoryChanged();
    void OnMoveAllSimilarBtnInteractableChanged();
    void SetToolBeltAndPerksNavigation(bool active);
    void ResetInventoryNavigationGroups();

    Weak<MultiInventoryWidget> multiInventoryWidget;
    Weak<ToolBeltInventoryWidget> toolBeltInventoryWidget;
    Weak<BagInventoryWidget> bagInventoryWidget;
    Weak<SceneObject> bagStateShading;
    Weak<MireButton> closeBagButton;
    Weak<PerksWidget> perksWidget;
    Weak<PerksWidget> buffsWidget;
    Weak<SceneObject> perksFooter;
    Weak<MoneyWidget> moneyWidget;
    List<Weak<TalentWidget>> talentWidgets;
    List<std::string> talents;  // one talent id per widget of the mastery row
    Weak<RectTransform> masteryLevelsHoverArea;
    bool subscribed = false;
    bool bagNavigationRefreshSubscribed = false;
};

}  // namespace hollowmere
