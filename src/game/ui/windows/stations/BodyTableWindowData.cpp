/*
 * Reads what lies on a body table into the record that the window's parts are drawn from.
 * ReadTable fills in the body, the zombie and the info record; when it returns true, the corpse,
 * organ and pocket records are left for the deriving record to make.
 */
#include "game/ui/windows/stations/BodyTableWindowData.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/ui/windows/stations/BodyTableWindowParts.h"
#include "game/ui/windows/stations/UICorpseWidget.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(BodyTableWindowData, MireWidgetDataBase) {}

bool BodyTableWindowData::ReadTable(Ref<WgoData> bodyTable) {
    table = std::move(bodyTable);
    bodyItem = BodyTableWindowParts::FirstBodyOf(table);
    // The zombie is looked up by the body's own unique id; a plain corpse finds none, which leaves
    // isZombie false.
    if (bodyItem) zombieWgoData = MainGame::GetZombieSystemData()->GetZombie(bodyItem->UniqueId());
    isZombie = static_cast<bool>(zombieWgoData);
    IsEmpty = !bodyItem;
    InfoWidgetData = New<UIInfoWidgetData>(table, std::string(), true);
    if (!IsEmpty) return true;

    // Blank records rather than nulls, since DrawPart skips a null record and the part would not
    // be redrawn as empty.
    CorpseWidgetData = New<UICorpseWidgetData>(GameKey::ExtractBody);
    // The member of the same name hides the type here, so `class` is needed to name the type.
    BodyOrgansInventoryWidgetData = New<class BodyOrgansInventoryWidgetData>();
    BodyPocketInventoryWidgetData = New<class BodyPocketInventoryWidgetData>();
    return false;
}

void BodyTableWindowData::MakeCorpseWidgetData(Callback<> takeBody) {
    // Uses the body and table that ReadTable stored, so it must run after it.
    CorpseWidgetData =
        New<UICorpseWidgetData>(bodyItem, table, std::move(takeBody), true, GameKey::ExtractBody,
                                MireLocBase::L("ui_grave_corpse_widget_header"), std::string(),
                                MireLocBase::L("btn_take_body_two_lines"), Callback<void(Ref<MireButton>)>{});
}

// Each call makes a new Inventory: call it once and give both grids the result.
Ref<Inventory> BodyTableWindowData::BodyInventory() const { return New<Inventory>(bodyItem); }

}  // namespace hollowmere
