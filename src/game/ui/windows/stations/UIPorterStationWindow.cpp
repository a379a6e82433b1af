/*
 * Shows a station's items as a grid of cells, each of which can be switched on or off. Redraw
 * takes one pooled cell per item of the station's definition and draws it from the station's value
 * for that item's id. A press runs from the inner item cell to the station cell, then to the
 * record's callback, which flips the station's value, after which the cell redraws itself without
 * a window redraw. Cells go back to the pool at the start of the next redraw, so code here must
 * not keep one beyond that.
 */
#include "game/ui/windows/stations/UIPorterStationWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PorterStationDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UILayouts.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UIPorterStationWindowData, MireWidgetDataBase) {
    FIELD(Station);
    FIELD(PorterStationDef);
}

REFLECT(UIPorterStationItemCell, Behaviour) {
    FIELD(itemCell);
    FIELD(defaultLayoutSize);
    FIELD(bigLayoutSize);
    FIELD(shade);
    FIELD(checkmark);
}

REFLECT(UIPorterStationWindow, MireWindowBase) {
    FIELD(noItemsLabel);
    FIELD(grid);
    FIELD(uiInfoWidget);
    FIELD(titleLabel);
    FIELD(scrollView);
}

namespace {

constexpr float WHEEL_STEP = 42;
// Used when there is no station or when neither of its building definitions exists.
constexpr std::string_view FALLBACK_ICON = "i_b_grn_zombie_delivery";

}  // namespace

// The record

void UIPorterStationWindowData::Construct(Ref<WgoData> porterStation) {
    Station = std::move(porterStation);
    // The station's id is also the key of its definition. A null station leaves this null, and the
    // window then shows its no-items label.
    PorterStationDef = Station ? GameBalance::Me()->GetData<hollowmere::PorterStationDef>(Station->id) : nullptr;
    OnItemCellPress = {this, &UIPorterStationWindowData::FlipListed};
}

void UIPorterStationWindowData::FlipListed(Ref<UIItemCell> cell) {
    const Ref<Item> item = cell ? cell->DisplayingItem() : nullptr;
    if (!Station || !item) return;
    // Exactly 1 becomes 0 and anything else becomes 1, so an item whose value is 0 is listed by
    // the first press. Redraw uses the same comparison with 1, and the two must agree.
    Station->SetGameRes(item->id, Station->GetGameResInt(item->id) == 1 ? 0.0f : 1.0f);
}

// A cell

Ref<RectTransform> UIPorterStationItemCell::LayoutRect() {
    // Looked up again if the weak handle is empty, so the result can be null when the cell has no
    // rectangle.
    if (!rect) rect = GetComponent<RectTransform>();
    return rect.Get();
}

void UIPorterStationItemCell::Draw(Ref<Item> drawnItem, bool listed, Callback<void(Ref<UIItemCell>)> onPress) {
    item = std::move(drawnItem);
    isListed = listed;
    onItemCellPress = std::move(onPress);
    if (const Ref<UIItemCell> cell = itemCell.Get()) {
        cell->Draw(item, false, -1, false, 1, false, 0, true, false, false, ItemRelatedWidgetState::NotSet);
        // Draw runs again on every press and whenever the pool reuses the cell. Without removing
        // the handler first, a second registration could make one press flip the value twice and
        // leave it unchanged.
        cell->OnItemCellPress.Remove(this, &UIPorterStationItemCell::OnCellPressed);
        cell->OnItemCellPress.Add(this, &UIPorterStationItemCell::OnCellPressed);
        cell->SetNativeSizeForIcon();
    }
    const Ref<ItemDef> def = item ? GameBalance::Me()->GetDataOrNull<ItemDef>(item->id) : nullptr;
    // An item without a definition counts as normal size. With the default sizes a big item takes
    // 80 by 40 and any other 40 by 40.
    isBig = def && def->itemSize == ItemSize::Big;
    if (const Ref<RectTransform> layout = LayoutRect()) layout->SetSizeDelta(isBig ? bigLayoutSize : defaultLayoutSize);
    if (checkmark) checkmark->SetActive(isListed);
    if (shade) shade->SetActive(!isListed);
}

// The callback flips the station's value; the cell then shows the flipped state itself.
void UIPorterStationItemCell::OnCellPressed(Ref<UIItemCell> cell) {
    MireAudio::PlayAndForget("gui_click");
    if (onItemCellPress) onItemCellPress(cell);
    // The arguments are copied into Draw's parameters before it overwrites the members they come
    // from. The new state is the opposite of the cell's own flag, which began from the same
    // station value that the callback flips.
    Draw(item, !isListed, onItemCellPress);
}

// The window

void UIPorterStationWindow::Init() {
    MireWindow::Init();
    if (scrollView) SmoothMouseWheelScroll::EnsureForItem(scrollView.Get(), WHEEL_STEP);
}

std::string UIPorterStationWindow::StationIcon() const {
    const Ref<WgoData> station = data ? data->Station : nullptr;
    if (!station) return std::string(FALLBACK_ICON);
    // For "porter_station_carrier" this tries "porter_station_carrier_p", then
    // "porter_station_carrier_s"; the first definition found supplies the icon.
    for (const char* suffix : {"_p", "_s"}) {
        const Ref<BuildingDef> building = GameBalance::Me()->GetDataOrNull<BuildingDef>(station->id + suffix);
        if (building) return building->BuildResultIcon();
    }
    return std::string(FALLBACK_ICON);
}

// Opened by the keys, the first item's cell is lit, so the first key ticks it or moves on.
void UIPorterStationWindow::Open(Ref<UIPorterStationWindowData> record) {
    MireWindow::Open(std::move(record));
    LightFirstItemWithKeyboard();
}

void UIPorterStationWindow::Redraw() {
    MireWindow::Redraw();
    // Comes before the null check, so a redraw without a record still returns the old cells, and
    // before the loop, so the pool can hand them out again.
    ReleaseCells();
    if (!data) return;
    if (uiInfoWidget) uiInfoWidget->Draw(New<UIInfoWidgetData>(data->Station, StationIcon(), false));
    if (titleLabel) titleLabel->SetText(MireLocBase::L(TitleId()));

    const Ref<PorterStationDef> def = data->PorterStationDef;
    // A missing definition and an empty one look the same to the player: the label shows and the
    // grid is hidden.
    const bool hasItems = def && !def->items.IsEmpty();
    if (noItemsLabel) noItemsLabel->GetSceneObject()->SetActive(!hasItems);
    if (grid) grid->GetSceneObject()->SetActive(hasItems);
    if (!hasItems || !grid) return;

    List<Ref<RectTransform>> rects;
    for (const Ref<NeedItemData>& row : def->items) {
        const Ref<UIPorterStationItemCell> cell =
            UITemplatesPooler::Instance()->GetElementFromPool<UIPorterStationItemCell>(GetTransform());
        // Skipping here keeps drawnCells and rects matched, with no null entry in either.
        if (!cell) continue;
        // The station needs no check of its own: Construct sets a definition only when there is a
        // station.
        cell->Draw(New<Item>(row->Id(), 1), data->Station->GetGameResInt(row->Id()) == 1, data->OnItemCellPress);
        drawnCells.Add(cell);
        rects.Add(cell->LayoutRect());
    }
    // Laid out after the loop because Draw sets each cell's size, which depends on its item.
    grid->Draw(rects);
    // The old cells have gone back to the pool, so gamepad navigation has to gather its items
    // again once the new ones are placed.
    if (MireInput::IsGamepadActive()) {
        if (const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController())
            navigation->ReinitItems(true);
    }
}

std::string UIPorterStationWindow::TitleId() const {
    const Ref<WGODef> station = data && data->Station ? data->Station->Definition() : nullptr;
    // Only a cargo lift has its own title; a missing station or definition falls back to the
    // porter title.
    const bool isLift = station && station->interactionType == WGODef::InteractionType::CargoLift;
    return isLift ? "ui_cargo_lift_title" : "ui_porter_station_title";
}

void UIPorterStationWindow::ReleaseCells() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<UIPorterStationItemCell>& cell : drawnCells) {
        if (pooler && cell) pooler->ReleaseElementToPool(cell);
    }
    // Cleared even when the pooler is gone, so the window does not hold on to old cells.
    drawnCells.Clear();
}

// The cells stay drawn until the next redraw gives them back.
void UIPorterStationWindow::Hide() {
    if (uiInfoWidget) uiInfoWidget->Hide();
    MireWindow::Hide();
}

void UIPorterStationWindow::TestDraw() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return;
    // Builds a station record just for the preview, placed at the player's position.
    Open(New<UIPorterStationWindowData>(New<WgoData>("porter_station_carrier", player->Position())));
}

}  // namespace hollowmere
