#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/stations/BodyTableWindowData.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

class BodyOrgansInventoryWidget;
class BodyOrgansInventoryWidgetData;
class BodyPocketInventoryWidget;
class BodyPocketInventoryWidgetData;
class Item;
class MultiInventory;
class UICorpseWidget;
class UICorpseWidgetData;
class UIInfoWidget;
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

private:
    REFLECTED(UIEmbalmWindowData);

    void BuildBodyRecords();
};

// The embalming table: its panel, the body on it with its organs and pockets, and for a zombie the skulls its
// collar allows.
class UIEmbalmWindow : public MireWindow<UIEmbalmWindowData> {
public:
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    void TestDrawBody();
    void TestZombieSmallCollar();
    void TestZombieBigCollar();
    std::string GetCollarSkullsText() const;
    bool OnTakeBodyButtonPressed();

protected:
    GameKeyDelegates GetGameKeyDelegates() override;

private:
    REFLECTED(UIEmbalmWindow);

    void PutZombieBodyOnTestTable(std::string collarId);

    Weak<UIInfoWidget> infoWidget;
    Weak<UICorpseWidget> corpseWidget;
    Weak<BodyOrgansInventoryWidget> bodyOrgansInventoryWidget;
    Weak<BodyPocketInventoryWidget> bodyPocketInventoryWidget;
    Weak<TextLabel> collarSkullsTxt;  // optional
};

}  // namespace hollowmere
