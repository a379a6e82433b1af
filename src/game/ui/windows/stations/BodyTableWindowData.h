#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class BodyOrgansInventoryWidgetData;
class BodyPocketInventoryWidgetData;
class Inventory;
class Item;
class UICorpseWidgetData;
class UIInfoWidgetData;
class WgoData;
class ZombieWgoData;

// The record of a window over a table that holds one body: the body, the zombie that it may be, and the records of
// the parts that show them. The autopsy and the embalming window build on it.
class BodyTableWindowData : public MireWidgetDataBase {
public:
    Ref<Item> bodyItem;
    Ref<WgoData> table;
    Ref<ZombieWgoData> zombieWgoData;
    bool isZombie = false;
    bool IsEmpty = true;
    Ref<UICorpseWidgetData> CorpseWidgetData;
    Ref<BodyOrgansInventoryWidgetData> BodyOrgansInventoryWidgetData;
    Ref<BodyPocketInventoryWidgetData> BodyPocketInventoryWidgetData;
    Ref<UIInfoWidgetData> InfoWidgetData;

protected:
    // Finds the body on the table; for an empty table the parts show nothing. Tells whether there is a body.
    bool ReadTable(Ref<WgoData> bodyTable);
    // The corpse part, whose button takes the body off the table.
    void MakeCorpseWidgetData(Callback<> takeBody);
    // One view of the body for both grids, so that a change through either redraws both.
    Ref<Inventory> BodyInventory() const;

private:
    REFLECTED(BodyTableWindowData);
};

}  // namespace hollowmere
