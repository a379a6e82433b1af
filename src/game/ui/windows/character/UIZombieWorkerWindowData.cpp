/*
 * Gathers what the zombie worker's window draws from, starting from a zombie record or from a
 * dropped zombie item. Either way the zombie and the state are set first, and FillCommon then
 * makes one Inventory over the body and shares it among the organ, pocket and equipment data.
 * Changes in that inventory are passed on through the static OnBodyItemAddOrRemove, so a listener
 * need not know the record.
 */
#include "game/ui/windows/character/UIZombieWorkerWindowData.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/ui/windows/character/ZombieEquipmentInventoryWidget.h"
#include "game/ui/windows/character/ZombieProgressionWidget.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT_ENUM(UIZombieWorkerWindowData::ZombieState);

REFLECT(UIZombieWorkerWindowData, MireWidgetDataBase) {
    FIELD(zombieWgoData);
    FIELD(state);
}

void UIZombieWorkerWindowData::Construct(const Ref<ZombieWgoData>& zombie) {
    zombieWgoData = zombie;
    state = ZombieState::Worker;
    FillCommon();
}

// The zombie item and the zombie record share their unique id.
void UIZombieWorkerWindowData::Construct(const Ref<DropData>& dropData) {
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    // No zombie system, a null drop or an id without a zombie all give null, which FillCommon
    // logs.
    zombieWgoData = zombies && dropData ? zombies->GetZombie(dropData->UniqueId()) : nullptr;
    state = ZombieState::Body;
    FillCommon();
}

// In this window the body grids only show the body: their cells take no press.
void UIZombieWorkerWindowData::FillCommon() {
    // On this exit the inventory and the widget data are not filled in; only the state, and the
    // zombie if there is one, are set.
    if (!zombieWgoData || !zombieWgoData->ZombieItem()) {
        Log::Error("The zombie window was opened without a zombie body.");
        return;
    }
    bodyInventory = New<Inventory>(zombieWgoData->ZombieItem());
    // The member has the same name as its type and hides it inside the class, so the type must be
    // named through the namespace.
    BodyOrgansInventoryWidgetData = New<hollowmere::BodyOrgansInventoryWidgetData>();
    BodyOrgansInventoryWidgetData->Construct(true, zombieWgoData, zombieWgoData, bodyInventory, {}, {}, {});
    BodyPocketInventoryWidgetData = New<hollowmere::BodyPocketInventoryWidgetData>();
    BodyPocketInventoryWidgetData->Construct(true, zombieWgoData, zombieWgoData, bodyInventory, {}, {}, {});
    bodyInventory->OnItemsAdd.Add(this, &UIZombieWorkerWindowData::RaiseBodyItemChanged);
    bodyInventory->OnItemsRemove.Add(this, &UIZombieWorkerWindowData::RaiseBodyItemChanged);
    ZombieEquipmentInventoryWidgetData = New<hollowmere::ZombieEquipmentInventoryWidgetData>();
    ZombieEquipmentInventoryWidgetData->Construct(zombieWgoData, bodyInventory);
    ZombieProgressionWidgetData = New<hollowmere::ZombieProgressionWidgetData>(zombieWgoData, std::string());
}

// The list of items is dropped: listeners learn only that something changed and read the zombie
// anew.
void UIZombieWorkerWindowData::RaiseBodyItemChanged(const List<Ref<Item>>&) { OnBodyItemAddOrRemove(); }

}  // namespace hollowmere
