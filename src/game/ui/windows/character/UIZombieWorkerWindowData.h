#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class BodyOrgansInventoryWidgetData;
class BodyPocketInventoryWidgetData;
class DropData;
class Inventory;
class Item;
class ZombieEquipmentInventoryWidgetData;
class ZombieProgressionWidgetData;
class ZombieWgoData;

// The zombie that the worker window shows, lying as a body or standing as a worker. The body grids, the equipment
// and the perks page all work on one inventory over the zombie's body item.
class UIZombieWorkerWindowData : public MireWidgetDataBase {
public:
    enum class ZombieState { Body, Worker };

    // Whenever an item goes into or out of a shown zombie's body through this record's inventory.
    static inline Event<> OnBodyItemAddOrRemove;

    Ref<ZombieWgoData> zombieWgoData;
    Ref<hollowmere::BodyOrgansInventoryWidgetData> BodyOrgansInventoryWidgetData;
    Ref<hollowmere::BodyPocketInventoryWidgetData> BodyPocketInventoryWidgetData;
    Ref<hollowmere::ZombieEquipmentInventoryWidgetData> ZombieEquipmentInventoryWidgetData;
    Ref<hollowmere::ZombieProgressionWidgetData> ZombieProgressionWidgetData;
    ZombieState state = ZombieState::Worker;  // recorded only: both states draw the same window

    void Construct(const Ref<ZombieWgoData>& zombie);
    // The zombie whose item lies as this drop.
    void Construct(const Ref<DropData>& dropData);

    Ref<Inventory> BodyInventory() const { return bodyInventory; }

private:
    REFLECTED(UIZombieWorkerWindowData);

    // The data of the body grids, the equipment and the perks page.
    void FillCommon();
    void RaiseBodyItemChanged(const List<Ref<Item>>& items);

    Ref<Inventory> bodyInventory;
};

}  // namespace hollowmere
