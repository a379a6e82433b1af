#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class ScrollRect;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class FlexibleHorizontalSizeGridLayoutGroup;
class Item;
class PorterStationDef;
class UIInfoWidget;
class UIItemCell;
class WgoData;

// What a porter station lets its porter carry: one switch per item of its definition, kept as the station's value of
// that item's id (1 listed, anything else not).
class UIPorterStationWindowData : public MireWidgetDataBase {
public:
    Ref<WgoData> Station;
    Ref<hollowmere::PorterStationDef> PorterStationDef;
    // Flips the station's value of the pressed cell's item.
    Callback<void(Ref<UIItemCell>)> OnItemCellPress;

    void Construct(Ref<WgoData> porterStation);

private:
    REFLECTED(UIPorterStationWindowData);

    void FlipListed(Ref<UIItemCell> cell);
};

// One item of the porter station window, with its check mark or shade.
class UIPorterStationItemCell : public Behaviour {
public:
    void Draw(Ref<Item> drawnItem, bool listed, Callback<void(Ref<UIItemCell>)> onPress);
    // The cell's own rectangle, which the window's grid lays out.
    Ref<RectTransform> LayoutRect();

private:
    REFLECTED(UIPorterStationItemCell);

    void OnCellPressed(Ref<UIItemCell> cell);

    Weak<UIItemCell> itemCell;
    Vector2 defaultLayoutSize{40, 40};
    Vector2 bigLayoutSize{80, 40};
    Weak<SceneObject> shade;
    Weak<SceneObject> checkmark;
    Weak<RectTransform> rect;  // cached on first use
    bool isBig = false;
    Callback<void(Ref<UIItemCell>)> onItemCellPress;
    bool isListed = false;
    Ref<Item> item;
};

class UIPorterStationWindow : public MireWindow<UIPorterStationWindowData> {
public:
    using MireWindow::Open;

    void Init() override;
    void Open(Ref<UIPorterStationWindowData> record) override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;

private:
    REFLECTED(UIPorterStationWindow);

    void ReleaseCells();
    std::string TitleId() const;
    std::string StationIcon() const;

    Weak<TextLabel> titleLabel;  // names what the station does: a porter carries, a lift sends up
    Weak<TextLabel> noItemsLabel;
    Weak<FlexibleHorizontalSizeGridLayoutGroup> grid;
    Weak<UIInfoWidget> uiInfoWidget;
    Weak<ScrollRect> scrollView;
    List<Ref<UIPorterStationItemCell>> drawnCells;
};

}  // namespace hollowmere
