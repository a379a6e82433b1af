/*
 * Lets the player put a decoration on a grave or take it off. The record finds the installed part
 * in the grave's inventory and decides what a press does: an empty place opens the item picker, a
 * filled one the removal craft's setup. Both ways end in a craft started on the grave, after which
 * the grave window closes. A part whose craft cannot start leaves its reason in the record, and
 * the widget draws it in place of the empty text. The widget keeps no state of the grave itself,
 * it draws the record and hands presses back to it.
 */
#include "game/ui/windows/stations/UIGraveElementWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIBaseCraftWindow.h"
#include "game/ui/windows/stations/UICraftSelectionWindow.h"
#include "game/ui/windows/stations/UICraftStatusInfoWidget.h"
#include "game/ui/windows/stations/UIGraveWindow.h"
#include "game/ui/windows/stations/UIInsertItemCell.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// A null item, an empty one and one without a definition all count as outside the group, so
// callers may pass whatever a cell or an inventory holds.
bool IsInGroup(const Ref<Item>& item, std::string_view group) {
    const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
    return definition && definition->IsInGroup(group);
}

// Takes the first available craft with a need for this id, so the order of the crafts decides when
// several would do. The component must not be null.
Ref<CraftDefBase> CraftThatSetsUp(const Ref<CraftComponent>& craft, const std::string& partId) {
    if (!craft->HasCraftsByBalance()) return nullptr;
    return craft->AvailableCrafts().Find([&](const Ref<CraftDefBase>& available) {
        return available->needItems.Any([&](const Ref<NeedItemData>& need) { return need && need->id == partId; });
    });
}

void CloseGraveWindow() {
    if (const Ref<UIGraveWindow> window = MireUI::GetWindow<UIGraveWindow>()) window->Close();
}

}  // namespace

REFLECT(UIGraveElementWidgetData, MireWidgetDataBase) {}

REFLECT(UIGraveElementWidget, MireWidgetBase) {
    FIELD(insertItemCell);
    FIELD(description);
    FIELD(qualityValue);
    FIELD(qualityType);
    FIELD(activeTextStyleValue);
    FIELD(inactiveTextStyleValue);
    FIELD(activeTextStyleText);
    FIELD(inactiveTextStyleText);
    FIELD(refusedTextStyleText);
}

// `Bot` is whatever is not `Top`: another kind added to the enum would silently get the fence's
// group here, and its texts in the two methods below.
std::string_view UIGraveElementWidgetData::GroupOf(GraveElementType type) {
    return type == GraveElementType::Top ? "gravetop" : "gravebot";
}

std::string_view UIGraveElementWidgetData::EmptyTextOf(GraveElementType type) {
    return type == GraveElementType::Top ? "ui_tombstone_empty" : "ui_fence_empty";
}

std::string_view UIGraveElementWidgetData::NothingToPickTextOf(GraveElementType type) {
    return type == GraveElementType::Top ? "ui_tombstone_none_carried" : "ui_fence_none_carried";
}

// The record

void UIGraveElementWidgetData::Construct() {}

// The grave must be set, as its record is read at once. This is a picture of the grave at one
// moment: a part added later shows only in a record built anew.
void UIGraveElementWidgetData::Construct(Ref<Wgo> graveView, GraveElementType type) {
    IsEmpty = true;
    grave = std::move(graveView);
    graveElementType = type;
    const Ref<WgoData> record = grave->Data();
    // The first item of the group stands for the decoration. A second one of the same kind would
    // be neither shown nor counted.
    GraveElementItem = record->GetInventory()->Data()->GetInventory().Find(
        [type](const Ref<Item>& item) { return IsInGroup(item, GroupOf(type)); });
    if (GraveElementItem) IsEmpty = false;
    EmptyDescriptionLocale = EmptyTextOf(type);
    // An empty place adds nothing to the grave, and the definition may be read only when a part
    // was found.
    Quality = IsEmpty ? 0 : GraveElementItem->Definition()->quality;
    onElementClicked = {this, &UIGraveElementWidgetData::OnGraveElementClicked};
}

// Answers whether the player has the tool and, on the way, notes which tool the work needs.
// `RequiredTool` is valid only after this call, and the reset keeps an old answer from outliving a
// failed one.
bool UIGraveElementWidgetData::HasRequiredTool() {
    requiredTool = ItemType::None;
    if (!grave) return false;
    return MainGame::GetPlayerController()->HasToolForWork(grave->Data(), requiredTool);
}

// Presses

void UIGraveElementWidgetData::OnGraveElementClicked() {
    if (IsEmpty) {
        OpenPartPicker();
    } else {
        OpenGravePartRemoveWindow();
    }
}

void UIGraveElementWidgetData::OpenGravePartRemoveWindow() {
    const Ref<WgoData> record = grave->Data();
    // The craft is looked up for the installed item itself. If none is found, the press does
    // nothing and the grave window stays.
    const Ref<CraftDef> removal =
        UIBaseCraftWindowData::FindGravePartRemoveCraft(record->GetCraftComponent(), GraveElementItem);
    if (!removal) return;
    const CraftSetupCallback confirmed = {this, &UIGraveElementWidgetData::OnGravePartRemoveConfirmed};
    // The setup window takes two callbacks, and both lead to the same start of the craft.
    const auto setup = New<UICraftSelectionWindowData>(record, removal, confirmed, confirmed);
    setup->IsGravePartRemove = true;
    MireUI::GetWindow<UICraftSelectionWindow>()->Open(setup);
}

// Without a part of this kind in his pockets the picker tells the keeper where to get one.
void UIGraveElementWidgetData::OpenPartPicker() {
    const Ref<UIMultiInventoryWindowData> picker = New<UIMultiInventoryWindowData>(
        MainGame::GetPlayerData(), ItemCellAction{this, &UIGraveElementWidgetData::OnGraveItemSelected},
        ItemCondition{this, &UIGraveElementWidgetData::IsGraveItem}, true);
    picker->SetNothingToPickTextId(std::string(NothingToPickTextOf(graveElementType)));
    MireUI::GetWindow<UIMultiInventoryWindow>()->Open(picker);
}

bool UIGraveElementWidgetData::IsGraveItem(Ref<Item> item) const {
    return item && IsInGroup(item, GroupOf(graveElementType));
}

// Turns what was set up into one queue element. The needs and params are moved, so they are spent
// after this call.
void UIGraveElementWidgetData::OnGravePartRemoveConfirmed(Ref<CraftDef> craft, List<Ref<NeedItemData>> needs,
                                                          Ref<CraftParamsData> params, int count) {
    OnCraftPressed(New<CraftElement>(craft->id, count, std::move(needs), std::move(params)));
}

void UIGraveElementWidgetData::OnCraftPressed(Ref<CraftElement> element) {
    const Ref<CraftComponent> craft = grave->Data()->GetCraftComponent();
    // A craft already running or a delayed queue is left alone, and the press has no effect.
    if (!craft || craft->IsStarted() || craft->IsQueueDelayed()) return;
    // The window closes only on a real start. Otherwise it stays, so the player can try again.
    if (craft->TryStartCraft(element)) CloseGraveWindow();
}

// The first of the grave's crafts that needs the picked part puts it on. When it cannot start, the grave window stays
// open and says why.
void UIGraveElementWidgetData::OnGraveItemSelected(Ref<UIItemCell> cell) {
    // The item is taken from the cell before the picker that shows the cell is closed further
    // down.
    const Ref<Item> picked = cell ? cell->DisplayingItem() : nullptr;
    const Ref<WgoData> record = grave->Data();
    const Ref<CraftComponent> craft = record->GetCraftComponent();
    const Ref<CraftDefBase> setUp = picked && craft ? CraftThatSetsUp(craft, picked->id) : nullptr;
    MireUI::GetWindow<UIMultiInventoryWindow>()->Close();
    if (setUp) {
        const auto params = New<CraftParamsData>(setUp->id, record, CraftParamsData::CraftParamsType::Common, -1);
        const auto element = New<CraftElement>(setUp, params);
        // The status is asked for before starting, because `TryStartCraft` only tells whether it
        // worked, while the refusal text needs the reason.
        const CraftStatus status = craft->GetStartCraftStatus(element, nullptr);
        if (status != CraftStatus::OK) {
            RefusePart(status, setUp);
            return;
        }
        craft->TryStartCraft(element);
    }
    CloseGraveWindow();
}

// The reason is kept in the record, so the redraw that follows finds it. `RedrawParts` is used
// because it leaves the icon rows alone, while the window's full `Redraw` adds icons to them.
void UIGraveElementWidgetData::RefusePart(CraftStatus status, const Ref<CraftDefBase>& setUp) {
    RefusalText = UICraftStatusInfoWidgetData::DescribeStatusFor(status, grave->Data(), setUp);
    if (const Ref<UIGraveWindow> window = MireUI::GetWindow<UIGraveWindow>()) window->RedrawParts();
}

// The widget

void UIGraveElementWidget::Redraw() {
    MireWidget::Redraw();
    // Cleared before `data` is tested, so a widget without a record does not keep the text of an
    // earlier grave.
    if (description) description->SetText({});
    if (!data) return;
    // Must come before either drawing method, since both read the tool that this call fills in.
    const bool hasTool = data->HasRequiredTool();
    if (data->IsEmpty) {
        DrawEmptyPlace(hasTool);
    } else {
        DrawInstalledPart(hasTool);
    }
    const Ref<UIItemCell> cell = insertItemCell ? insertItemCell->ItemCell() : nullptr;
    if (!cell) return;
    // The handler is added on each redraw, so the old one has to go first or one press would act
    // twice. This also drops handlers that others put on the cell.
    cell->OnItemCellPress.Clear();
    cell->OnItemCellPress.Add(this, &UIGraveElementWidget::OnCellPressed);
}

// A refusal takes over both the text and its style, while the quality stays at 0, as the refused
// part was not installed.
void UIGraveElementWidget::DrawEmptyPlace(bool hasTool) {
    if (insertItemCell) insertItemCell->DrawEmpty(hasTool, data->RequiredTool());
    const bool refused = !data->RefusalText.empty();
    ApplyStyle(refused ? refusedTextStyleText : inactiveTextStyleText, description);
    if (description) description->SetText(refused ? data->RefusalText : MireLocBase::L(data->EmptyDescriptionLocale));
    ApplyStyle(inactiveTextStyleValue, qualityValue);
    if (qualityValue) qualityValue->SetText("0");
    if (qualityType) qualityType->GetSceneObject()->SetActive(false);
}

void UIGraveElementWidget::DrawInstalledPart(bool hasTool) {
    if (insertItemCell) insertItemCell->Draw(data->GraveElementItem, hasTool, data->RequiredTool());
    ApplyStyle(activeTextStyleText, description);
    // The item's id serves as the key of its localized name.
    if (description) description->SetText(MireLocBase::L(data->GraveElementItem->id));
    ApplyStyle(activeTextStyleValue, qualityValue);
    if (qualityValue) qualityValue->SetText(std::to_string(data->Quality));
    if (qualityType) qualityType->GetSceneObject()->SetActive(true);
}

// Style and label are both optional in the layout. With either missing, the label keeps the look
// it has.
void UIGraveElementWidget::ApplyStyle(const Ref<TextStyle>& style, const Weak<TextLabel>& label) {
    if (style && label) style->ApplyStyle(label);
}

void UIGraveElementWidget::OnCellPressed(Ref<UIItemCell>) {
    // What the press means is decided in the record, so the widget needs no test for an empty or
    // filled place.
    if (data && data->onElementClicked) data->onElementClicked();
}

void UIGraveElementWidget::StartItemCellSelectionBlinking() {
    const Ref<UIItemCell> cell = insertItemCell ? insertItemCell->ItemCell() : nullptr;
    if (cell) cell->StartSelectionBlinking();
}

// Gives null when the layout has no cell, which the grave window passes on as having no place to
// focus.
Ref<GamepadNavigationItem> UIGraveElementWidget::NavigationItem() const {
    const Ref<UIItemCell> cell = insertItemCell ? insertItemCell->ItemCell() : nullptr;
    return cell ? cell->GetGamepadNavigationItem() : nullptr;
}

}  // namespace hollowmere
