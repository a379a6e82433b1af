#pragma once

#include "game/definitions/ItemType.h"
#include "game/ui/windows/stations/BodyTableWindow.h"
#include "game/ui/windows/stations/BodyTableWindowData.h"
#include "game/ui/windows/stations/CraftSetupCallback.h"

namespace hollowmere {

enum class AutopsyTypeCraft;
class BodyOrgansInventoryWidgetData;
class BodyPocketInventoryWidgetData;
class CraftElement;
class Item;
class MultiInventory;
class UICorpseWidgetData;
class UIInfoWidgetData;
class UIItemCell;
class WgoData;
class ZombieWgoData;

// What the autopsy window shows of its table and the operations it queues there. Every operation becomes a craft
// at the top of the table's queue.
class UIAutopsyWindowData : public BodyTableWindowData {
public:
    ItemType selectedItemType = ItemType::None;  // the organ slot pressed last
    Ref<MultiInventory> currentMultiInventory;   // where the organ picker opened last takes its organs from

    void Construct(Ref<WgoData> autopsyTable);

    void TakeBody();
    void OnItemCellPressPocket(Ref<UIItemCell> cell);
    void OnItemCellPressOrgans(Ref<UIItemCell> cell);
    void TryExtractItemFromPocket(Ref<UIItemCell> cell);
    void TryExtractMainOrgan(Ref<UIItemCell> cell);
    void TryInsertMainOrgan(Ref<UIItemCell> cell);
    void TryChangeMainOrgan(Ref<UIItemCell> cell);
    bool CanInsertOrgan(Ref<Item> item) const;
    bool CanChangeOrgan(Ref<Item> item) const;
    // The red line of a picker cell whose organ the zombie may not take in; empty for none.
    std::string GetOrganChangeFailedTooltipLocId(Ref<Item> item) const;
    void ShowZombieRelatedFailedOperationWindow();

private:
    REFLECTED(UIAutopsyWindowData);

    // What an organ operation does to the new craft element once the player confirmed it.
    using ElementExtraWork = std::function<void(CraftElement&)>;

    void BuildBodyRecords();
    bool IsSelectableOrgan(const Ref<Item>& item) const;
    Ref<Item> ZombieOrganOfSelectedType() const;
    void OpenOrganPicker(std::string headerId, bool forChange);
    void OpenOrganCraftSetup(const Ref<class CraftDef>& craft, ElementExtraWork extraWork);
    void QueueOrganCraft(const Ref<class CraftDef>& craft, const List<Ref<class NeedItemData>>& needs,
                         const Ref<class CraftParamsData>& params, int count, const ElementExtraWork& extraWork);
    void QueueAtTop(const Ref<CraftElement>& element) const;
    void RemoveOneFromPickerStock(const Ref<Item>& organ) const;
    void RefuseZombieOperation();
    void ExtractPocketItem(const Ref<Item>& pocketItem, const Ref<class CraftDef>& craft);
};

// The autopsy table: its panel, the body on it with its organs and pockets, and for a zombie the skulls its collar
// allows.
class UIAutopsyWindow : public BodyTableWindow<UIAutopsyWindowData> {
public:
    std::string GetCollarSkullsText() const override;
    bool OnTakeBodyButtonPressed() override;

protected:
    std::string_view TestTableId() const override;

private:
    REFLECTED(UIAutopsyWindow);

    Callback<> onTakeBodyButtonPressed;  // not used
};

}  // namespace hollowmere
