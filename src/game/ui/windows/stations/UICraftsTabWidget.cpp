/*
 * Fills one tab of the craft window with recipe cells, led by a tile when the recipes aren't the
 * station's own or come from an extension. Redraw reads the tab's record together with the
 * UICraftWindow, whose station id helps decide on the tile. The cells are borrowed from that
 * window through GetCraftWidget and handed back through ReleaseCraftWidget in Hide, and
 * cellWidgets keeps weak references to them for that return.
 */
#include "game/ui/windows/stations/UICraftsTabWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/stations/UICraftPreviewItemCell.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataWorkbench.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(UICraftsTabWidgetData, MireWidgetDataBase) {}

REFLECT(UICraftsTabWidget, MireWidgetBase) {
    FIELD(craftsParent);
    FIELD(defaultTabBgIcon);
    FIELD(conveyorTabBgIcon);
}

REFLECT(UICraftsTabSeparatorWidgetData, MireWidgetDataBase) {}

REFLECT(UICraftsTabSeparatorWidget, MireWidgetBase) {}

void UICraftsTabWidgetData::Construct(Ref<class WgoData> station, List<Ref<CraftDef>> crafts, std::string tabId,
                                      CraftSetupCallback onAdd, CraftSetupCallback onStart, bool isGravePartRemove) {
    WgoData = std::move(station);
    Crafts = std::move(crafts);
    TabId = std::move(tabId);
    OnCraftToQueueAdded = std::move(onAdd);
    OnCraftStarted = std::move(onStart);
    IsGravePartRemove = isGravePartRemove;
}

void UICraftsTabSeparatorWidget::TestDraw() { Draw(New<UICraftsTabSeparatorWidgetData>()); }

namespace {

constexpr std::string_view ALCHEMY_WORKBENCH_ID = "alchemy_workbench";

// A missing link anywhere from the window to its station gives an empty id, so the caller needs no
// null checks.
std::string StationIdOf(const Ref<UICraftWindow>& window) {
    const Ref<UIBaseCraftWindowData> record = window ? window->Data() : nullptr;
    const Ref<WgoData> station = record && record->AssignedWgo ? record->AssignedWgo->Data() : nullptr;
    return station ? station->id : std::string();
}

}  // namespace

Ref<Sprite> UICraftsTabWidget::GetTabBackgroundIcon() const {
    const Ref<WGODef> definition = data && data->WgoData ? data->WgoData->Definition() : nullptr;
    // Without a record, station or definition this is false and the default icon is used.
    const bool isConveyor = definition && definition->conveyorType != ConveyorElementType::None;
    return isConveyor ? conveyorTabBgIcon : defaultTabBgIcon;
}

void UICraftsTabWidget::Redraw() {
    MireWidget::Redraw();
    DrawCraftsCells();
}

void UICraftsTabWidget::Hide() {
    MireWidget::Hide();
    HideCraftsCells();
}

void UICraftsTabWidget::DrawCraftsCells() {
    cellWidgets = {};
    if (!data) return;
    const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
    const std::string stationId = StationIdOf(window);
    const Ref<UIBaseCraftWindowData> windowRecord = window ? window->Data() : nullptr;

    // The tile's id is the first recipe's tabId, or the station's id if that is empty; further
    // down, TabId overrides both for extensions and the alchemy workbench.
    std::string displayId = data->Crafts.IsEmpty() ? std::string() : data->Crafts.First()->tabId;
    if (displayId.empty()) displayId = data->WgoData ? data->WgoData->id : std::string();
    // One recipe that lists the open station in craftsIn is enough to count the whole tab as the
    // station's own. An empty tab doesn't count and so gets a tile.
    const bool isStationMade =
        data->Crafts.Any([&](const Ref<CraftDef>& craft) { return craft->craftsIn.Contains(stationId); });
    const bool isExtensionTab = windowRecord && windowRecord->ExtensionCrafts.Any(
                                                    [&](const auto& group) { return group.first == data->TabId; });
    if (isExtensionTab || stationId == ALCHEMY_WORKBENCH_ID) displayId = data->TabId;

    // At a station "forge", a tab whose recipes list just "anvil" gets a tile; if one of them
    // lists "forge" as well it gets none, unless the tab is an extension's.
    if (isExtensionTab || !isStationMade) DrawHeaderCell(displayId, isExtensionTab, stationId);
    for (const Ref<CraftDef>& craft : data->Crafts) {
        AddCell(New<UICraftPreviewItemCellData>(craft, data->WgoData, data->OnCraftToQueueAdded, data->OnCraftStarted,
                                                std::string(), data->IsGravePartRemove, Ref<Sprite>()));
    }
}

// An extension's tile names the building that the extension is, when the balance knows it as one.
void UICraftsTabWidget::DrawHeaderCell(const std::string& displayId, bool isExtensionTab,
                                       const std::string& stationId) {
    // A plain group's tile carries no recipe, station or callbacks, just the id to display and the
    // background.
    if (!isExtensionTab) {
        AddCell(New<UICraftPreviewItemCellData>(Ref<CraftDef>(), Ref<WgoData>(), CraftSetupCallback{},
                                                CraftSetupCallback{}, displayId, data->IsGravePartRemove,
                                                GetTabBackgroundIcon()));
        return;
    }
    std::string shownId = displayId;
    std::string availabilityKey = displayId;
    bool useAsIcon = false;
    Ref<BuildingDef> building;
    // The workbench test comes first, so alchemy tabs skip the lookup and keep the tab id for both
    // display and availability. The last test covers an entry that is found but null.
    if (stationId != ALCHEMY_WORKBENCH_ID && GameBalance::Me()->buildableWgos.TryGet(data->TabId, building) &&
        building) {
        shownId = building->BuildResultIcon();
        // Availability is looked up under the building's wgoId, while the cell still receives the
        // tab id as its own.
        availabilityKey = building->wgoId;
        useAsIcon = true;
    }
    const bool isAvailable =
        data->WgoData && WgoWorkbench::WorkbenchExtensionsCrafts(*data->WgoData).Contains(availabilityKey);
    AddCell(New<UICraftPreviewItemCellData>(shownId, data->TabId, isAvailable, useAsIcon, data->IsGravePartRemove,
                                            GetTabBackgroundIcon()));
}

void UICraftsTabWidget::AddCell(const Ref<UICraftPreviewItemCellData>& record) {
    const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
    if (!window || !craftsParent) return;
    const Ref<UICraftPreviewItemCell> cell = window->GetCraftWidget(Ref<Transform>(craftsParent), record);
    if (!cell) return;
    cell->GetTransform()->SetParent(Ref<Transform>(craftsParent), Keep::Local);
    cellWidgets.Add(cell);
}

void UICraftsTabWidget::HideCraftsCells() {
    const Ref<UICraftWindow> window = MireUI::GetWindow<UICraftWindow>();
    // A cell may have been destroyed, and the window may be gone, so both are checked. The list is
    // emptied either way, so that a second Hide has nothing to hand back again.
    for (const Weak<UICraftPreviewItemCell>& cell : cellWidgets) {
        if (cell && window) window->ReleaseCraftWidget(Ref<UICraftPreviewItemCell>(cell));
    }
    cellWidgets.Clear();
}

}  // namespace hollowmere
