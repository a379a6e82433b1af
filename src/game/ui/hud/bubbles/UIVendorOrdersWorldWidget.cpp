/*
 * Builds the list of open town orders and draws it as rows of text over the supply crates.
 * TryCreate walks the current order ids, resolves each one to its order and definition, and pairs
 * the delivered amount with the required one. The widget then matches its number of label copies
 * to those lines and writes one line into each. RefreshViews goes the other way: it asks the
 * crates' views in the scene to draw their widgets again after orders have changed.
 */
#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/VendorDef.h"
#include "game/foundation/SceneComponentExtensions.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/saves/GameSave.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/hud/bubbles/UIVendorOrdersWorldWidgetData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataCache.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

// IsDisplayWgo compares with these two by index while RefreshViews loops over the array, so a
// third id needs a change in IsDisplayWgo too.
constexpr const char* CRATES[] = {"crates_big", "crates_small"};
constexpr char WAREHOUSE[] = "warehouse";
constexpr char WAREHOUSE_CELLAR[] = "warehouse_cellar";

// A finished order shows as complete, whatever lies on the palettes.
int Delivered(const Ref<VendorOrderData>& order, int required, const Ref<WorldZoneData>& warehouse,
              const Ref<WorldZoneData>& cellar, const std::string& itemId) {
    if (order->state == VendorOrderState::Finished || order->isFinishedThisWeek) return required;
    // Goods lying in both zones add to what the order has already counted. With 3 in the
    // warehouse, 2 in the cellar and a count of 1, an order for 10 shows 6/10.
    return UIVendorOrdersWorldWidgetData::CountOnPalettes(warehouse, itemId) +
           UIVendorOrdersWorldWidgetData::CountOnPalettes(cellar, itemId) + order->count;
}

}  // namespace

REFLECT(UIVendorOrdersWorldWidgetData, MireWidgetDataBase) {}

bool UIVendorOrdersWorldWidgetData::IsDisplayWgo(std::string_view wgoId) {
    return wgoId == CRATES[0] || wgoId == CRATES[1];
}

// Clears the output first, so a false return leaves it empty rather than holding an earlier
// record. A missing game, save, vendor system or world gives false, and so does a list in which no
// order yields a line.
bool UIVendorOrdersWorldWidgetData::TryCreate(Ref<UIVendorOrdersWorldWidgetData>& data) {
    data = {};
    const Ref<GameSave> save = MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr;
    const Ref<VendorSystem> vendors = save ? save->vendorSystem : nullptr;
    const Ref<WorldData> world = save ? save->worldData : nullptr;
    if (!vendors || !world) return false;
    const Ref<WorldZoneData> warehouse = world->GetWorldZoneDataById(WAREHOUSE);
    const Ref<WorldZoneData> cellar = world->GetWorldZoneDataById(WAREHOUSE_CELLAR);
    List<Line> lines;
    for (const SGuid& orderId : vendors->currentOrders) {
        if (orderId.IsEmpty()) continue;
        const Ref<VendorOrderData> order = FindOrder(vendors, orderId);
        const Ref<VendorOrderDef> definition = order ? order->Definition() : nullptr;
        // An order without a definition, or one that requires nothing, gets no line, so Required
        // is above zero in the lines built here.
        if (!definition || definition->count <= 0) continue;
        lines.Add({Delivered(order, definition->count, warehouse, cellar, definition->itemId), definition->count});
    }
    if (lines.IsEmpty()) return false;
    data = New<UIVendorOrdersWorldWidgetData>();
    data->Lines = std::move(lines);
    return true;
}

// Searches the vendors in order and returns the first order with that id, or null. TryCreate
// relies on the null to pass over ids that no vendor holds.
Ref<VendorOrderData> UIVendorOrdersWorldWidgetData::FindOrder(const Ref<VendorSystem>& vendorSystem,
                                                              const SGuid& orderId) {
    for (const Ref<Vendor>& vendor : vendorSystem->vendors) {
        if (!vendor) continue;
        for (const Ref<VendorOrderData>& order : vendor->orders) {
            if (order && order->guid == orderId) return order;
        }
    }
    return {};
}

int UIVendorOrdersWorldWidgetData::CountOnPalettes(const Ref<WorldZoneData>& zone, const std::string& itemId) {
    // A zone that was not found counts as zero, so the board still works when only one of the two
    // zones exists.
    if (!zone || itemId.empty()) return 0;
    return zone->CountItemsOnTownPalettes(itemId);
}

std::string UIVendorOrdersWorldWidgetData::FormatLine(int delivered, int required) {
    return Format("{0} {1}/{2}", UIExtensions::FontIcon("supplies_to_the_city"), delivered, required);
}

REFLECT(UIVendorOrdersWorldWidget, MireWidgetBase) { FIELD(rowTemplate); }

// Without a record the empty list removes the rows, instead of leaving old text on the board.
void UIVendorOrdersWorldWidget::Redraw() { SyncRows(data ? data->Lines : List<UIVendorOrdersWorldWidgetData::Line>{}); }

void UIVendorOrdersWorldWidget::Hide() {
    SyncRows({});
    MireWidget::Hide();
}

// Trims surplus rows, adds missing ones, then rewrites the text of each. Going from 5 lines to 3
// destroys the last two copies and reuses the first three.
void UIVendorOrdersWorldWidget::SyncRows(const List<UIVendorOrdersWorldWidgetData::Line>& lines) {
    while (rows.Count() > lines.Count()) {
        const Ref<TextLabel> row = rows.TakeLast();
        if (!row || row == rowTemplate) continue;
        row->GetSceneObject()->SetActive(false);
        Destroy(row->GetSceneObject());
    }
    // Copies cannot be made without the template, and the text loop below needs a row for each
    // line, so the method ends here.
    if (!rowTemplate) return;
    rowTemplate->GetSceneObject()->SetActive(false);
    while (rows.Count() < lines.Count()) {
        const Ref<TextLabel> row = SceneComponentExtensions::Copy(Ref<TextLabel>(rowTemplate), GetTransform(), true);
        // Keeps the labels from catching pointer input meant for what lies beneath them.
        row->SetRaycastTarget(false);
        rows.Add(row);
    }
    // By now the two lists have the same length, which makes indexing rows by line valid.
    for (int i = 0; i < lines.Count(); ++i)
        rows[i]->SetText(UIVendorOrdersWorldWidgetData::FormatLine(lines[i].Delivered, lines[i].Required));
}

void UIVendorOrdersWorldWidget::RefreshViews() {
    const Ref<WorldData> world = MainGame::Instance() ? MainGame::GetWorldData() : nullptr;
    if (!world) return;
    for (const char* crates : CRATES) {
        const Ref<WgoDataList> records = world->GetWgoDataList(crates);
        if (!records) continue;
        for (const Ref<WgoData>& record : records->Snapshot()) {
            // A crate record may have no view in the scene at the moment; it is passed over.
            if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(record->UniqueId())) view->DrawWidgets();
        }
    }
}

void UIVendorOrdersWorldWidget::TestDraw() {
    const Ref<UIVendorOrdersWorldWidgetData> sample = New<UIVendorOrdersWorldWidgetData>();
    sample->Lines = {{0, 1}, {0, 10}, {0, 10}, {0, 10}, {0, 10}};
    Draw(sample);
}

}  // namespace hollowmere
