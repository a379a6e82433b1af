#pragma once

#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/windows/stations/CraftSetupCallback.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace hollowmere {

class UICraftPreviewItemCell;
class UICraftPreviewItemCellData;
class WgoData;

// One group of a station's recipes: the station's own tab, a named tab, or what an extension adds.
class UICraftsTabWidgetData : public MireWidgetDataBase {
public:
    std::string TabId;  // "default_tab", a craft's tab id, or an extension id
    List<Ref<CraftDef>> Crafts;
    Ref<WgoData> WgoData;
    CraftSetupCallback OnCraftToQueueAdded;
    CraftSetupCallback OnCraftStarted;
    bool IsGravePartRemove = false;

    void Construct(Ref<class WgoData> station, List<Ref<CraftDef>> crafts, std::string tabId, CraftSetupCallback onAdd,
                   CraftSetupCallback onStart, bool isGravePartRemove);
};

// The recipe cells of one tab, led by a tile that names the group when the tab is an extension's.
class UICraftsTabWidget : public MireWidget<UICraftsTabWidgetData> {
public:
    void Redraw() override;
    void Hide() override;
    void TestDraw() override {}

    Ref<Sprite> GetTabBackgroundIcon() const;
    const List<Weak<UICraftPreviewItemCell>>& CellWidgets() const { return cellWidgets; }

private:
    REFLECTED(UICraftsTabWidget);

    void DrawCraftsCells();
    void DrawHeaderCell(const std::string& displayId, bool isExtensionTab, const std::string& stationId);
    void HideCraftsCells();
    void AddCell(const Ref<UICraftPreviewItemCellData>& record);

    Weak<Transform> craftsParent;
    Ref<Sprite> defaultTabBgIcon;
    Ref<Sprite> conveyorTabBgIcon;
    List<Weak<UICraftPreviewItemCell>> cellWidgets;
};

class UICraftsTabSeparatorWidgetData : public MireWidgetDataBase {};

// The plain row between two tabs, also a divider in other lists.
class UICraftsTabSeparatorWidget : public MireWidget<UICraftsTabSeparatorWidgetData> {
public:
    void TestDraw() override;

private:
    REFLECTED(UICraftsTabSeparatorWidget);
};

}  // namespace hollowmere
