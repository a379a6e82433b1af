#pragma once

#include "game/ui/windows/stations/BodyTableWindow.h"
#include "game/ui/windows/stations/BodyTableWindowData.h"

namespace hollowmere {

class BodyOrgansInventoryWidgetData;
class BodyPocketInventoryWidgetData;
class Item;
class MultiInventory;
class UICorpseWidgetData;
class UIInfoWidgetData;
class UIItemCell;
class WgoData;
class ZombieWgoData;

// What the embalming window shows of its table, and the embalming it starts there: an item that goes into one of
// the body's pockets, or, for a zombie, one that the craft uses up.
class UIEmbalmWindowData : public BodyTableWindowData {
public:
    Ref<MultiInventory> currentMultiInventory;  // where the item picker opened last takes its items from

    void Construct(Ref<WgoData> wgoData);

    void TakeBody();
    void OnItemCellPressPocket(Ref<UIItemCell> cell);
    void TryEmbalm(Ref<UIItemCell> cell);
    bool CanEmbalm(Ref<Item> item) const;
    std::string WhyNotEmbalmed(const Ref<Item>& item) const;

private:
    REFLECTED(UIEmbalmWindowData);

    void BuildBodyRecords();
};

// The embalming table: its panel, the body on it with its organs and pockets, and for a zombie the skulls its
// collar allows.
class UIEmbalmWindow : public BodyTableWindow<UIEmbalmWindowData> {
public:
    std::string GetCollarSkullsText() const override;
    bool OnTakeBodyButtonPressed() override;

protected:
    std::string_view TestTableId() const override;

private:
    REFLECTED(UIEmbalmWindow);
};

}  // namespace hollowmere
