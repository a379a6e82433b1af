/*
 * Draws the hot bar and turns presses into using or pinning an item. SetData subscribes the bar to
 * its sources: changes of pins or input device redraw it at once, while inventory changes wait for
 * the end of the frame. A redraw takes the cell list of the active device and builds its press
 * callbacks anew from the record. A press on a filled, usable slot goes to TryUseHotBarItem; when
 * the record has an item to pin, presses also go to OnPinCellPressed, which stores the pin and
 * closes the picker.
 */
#include "game/ui/hud/hotbar/UIHotBarWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ItemDef.h"
#include "game/fights/FightingGameController.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/hotbar/UIHotBarSelectionWindow.h"
#include "game/ui/windows/inventory/UIItemCell.h"

namespace hollowmere {
namespace {

// Empty when there are no bindings or none is for this key; UpdateBtnText then skips the number
// style and leaves the label blank.
std::string KeyText(GameKey key) {
    const Ref<GameBindings> bindings = MireInput::GetGameBindings();
    if (!bindings) return {};
    const Ref<KeyBinding> binding =
        bindings->keyBindings.Find([&](const Ref<KeyBinding>& candidate) { return candidate->gameKey == key; });
    return binding ? MireInput::GetControllerIconLibrary()->GetKeycodeString(binding->keyCode) : std::string();
}

Ref<GameSave> CurrentSave() { return MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr; }

}  // namespace

// Slot 0 and numbers out of range fall to the first key: slot 3 gives UseHotBarItem4, slot 7 gives
// UseHotBarItem1.
GameKey UIHotBarWidget::SlotKey(int slot) {
    switch (slot) {
        case 1: return GameKey::UseHotBarItem2;
        case 2: return GameKey::UseHotBarItem3;
        case 3: return GameKey::UseHotBarItem4;
        default: return GameKey::UseHotBarItem1;
    }
}

void UIHotBarWidgetData::Construct(const Ref<GameSave>& gameSave, bool usable, Ref<Item> itemToPin) {
    // The save is read here, so it must not be null. The item may be: null means that the bar is
    // not picking a slot.
    playerData = gameSave->playerData;
    isUsable = usable;
    pinnableItem = std::move(itemToPin);
}

// A slot

REFLECT(UIHotBarItemCell, UIBehaviour) {
    FIELD(uiItemCell);
    FIELD(gameKeyStyle);
    FIELD(gameKeyNumberStyle);
    FIELD(keyLabel);
    FIELD(index);
    FIELD(showsPadButton);
}

void UIHotBarItemCell::Draw(const Ref<Item>& item, bool isUsable, const PressAction& onItemCellPress) {
    uiItemCell->Draw(item, false, -1, false, 1, false, 0, true, true, true);
    // Adds to the cell's callbacks instead of replacing them, so DrawCell clears them before each
    // draw.
    if (isUsable) uiItemCell->OnItemCellPress.Add(onItemCellPress);
    UpdateBtnText();
}

void UIHotBarItemCell::DrawNonInteractable(const Ref<Item>& item) {
    uiItemCell->Draw(item, false, -1, false, 1, true, 0, true, true, true);
    UpdateBtnText();
}

// Writes to the index last given to Init, so the cell must have been drawn for its slot first.
// Without a current save nothing is pinned.
void UIHotBarItemCell::Set(const Ref<Item>& item) {
    if (const Ref<GameSave> save = CurrentSave()) save->playerData->SetHotBarItemAtIndex(item->id, index);
}

void UIHotBarItemCell::UpdateBtnText() {
    if (!keyLabel) return;
    // The pad's label takes an icon id as its text and returns early, so neither key style touches
    // it.
    if (showsPadButton) {
        keyLabel->SetText(ControllerIconLibrary::GetPadIconId(UIHotBarWidget::SlotKey(index)));
        return;
    }
    std::string text = KeyText(UIHotBarWidget::SlotKey(index));
    // The number style works on the string and so comes before SetText; gameKeyStyle works on the
    // label itself.
    if (gameKeyNumberStyle && !text.empty()) text = gameKeyNumberStyle->ApplyStyleToString(text);
    keyLabel->SetText(text);
    // A key's name is the same in every language, and a pack's font would draw it far bigger than its slot.
    const bool staticFont = true;
    if (gameKeyStyle) gameKeyStyle->ApplyStyle(keyLabel, staticFont);
}

// The bar

REFLECT(UIHotBarWidget, MireWidgetBase) {
    FIELD(equippedItemsKeyboard);
    FIELD(equippedItemsGamepad);
    FIELD(keyboardItemsParent);
    FIELD(gamepadItemsParent);
}

// The game may start before the bar has a record; Redraw then returns without drawing.
void UIHotBarWidget::Init() { MainGame::OnGameStarted.Add(this, &UIHotBarWidget::Redraw); }

const List<Weak<UIHotBarItemCell>>& UIHotBarWidget::HotBarItems() const {
    return MireInput::IsGamepadActive() ? equippedItemsGamepad : equippedItemsKeyboard;
}

void UIHotBarWidget::SetData(Ref<UIHotBarWidgetData> record) {
    MireWidget::SetData(record);
    if (!record) return;
    const Ref<PlayerData> player = record->GetPlayerData();
    // Removing before adding keeps one subscription when SetData runs again for the same player,
    // so one pin change causes one redraw.
    player->OnPinnedItemsChanged.Remove(this, &UIHotBarWidget::Redraw);
    player->OnPinnedItemsChanged.Add(this, &UIHotBarWidget::Redraw);
    MireInput::OnInputChanged.Remove(this, &UIHotBarWidget::Redraw);
    MireInput::OnInputChanged.Add(this, &UIHotBarWidget::Redraw);
    player->GetInventory()->OnItemsAdd.Add(this, &UIHotBarWidget::OnInventoryChanged);
    player->GetInventory()->OnItemsRemove.Add(this, &UIHotBarWidget::OnInventoryChanged);
    if (const Ref<FightingGameController> fights = FightingGameController::Registered()) {
        fights->OnFightStateChanged.Remove(this, &UIHotBarWidget::OnFightStateChanged);
        fights->OnFightStateChanged.Add(this, &UIHotBarWidget::OnFightStateChanged);
    }
}

void UIHotBarWidget::Redraw() {
    if (!data) return;
    MireWidget::Redraw();
    RedrawHotbarItems();
}

// Needs data to be set, since DrawCell reads it without a check.
void UIHotBarWidget::RedrawHotbarItems() {
    const bool isGamepad = MireInput::IsGamepadActive();
    if (keyboardItemsParent) keyboardItemsParent->SetActive(!isGamepad);
    if (gamepadItemsParent) gamepadItemsParent->SetActive(isGamepad);
    const List<Weak<UIHotBarItemCell>>& cells = HotBarItems();
    for (int slot = 0; slot < cells.Count(); ++slot) {
        if (cells[slot]) DrawCell(cells[slot], slot);
    }
    // DrawCell labels a cell only when its slot has a pin, so this pass is what gives the empty
    // slots their key.
    UpdateButtonsText();
}

void UIHotBarWidget::DrawCell(const Ref<UIHotBarItemCell>& cell, int slot) {
    const Ref<UIItemCell> itemCell = cell->GetItemCell();
    // Drawing adds callbacks, so without this a slot redrawn twice would answer one press twice.
    itemCell->ClearCallbacks();
    const bool hasItemToPin = static_cast<bool>(data->PinnableItem());
    const List<std::string>& pins = data->GetPlayerData()->pinnedItems;
    // The pin list may be shorter than the bar: with two pins stored, slots 2 and 3 count as
    // empty.
    const std::string pinnedId = pins.HasIndex(slot) ? pins[slot] : std::string();
    // The index comes before drawing because the key label is looked up from it.
    cell->Init(slot);
    if (pinnedId.empty()) {
        itemCell->SetWidgetState(ItemRelatedWidgetState::Default);
        itemCell->DrawEmpty(false, true, false);
    } else {
        const int count = data->GetPlayerData()->GetInventory()->Data()->GetTotalCountInInventory(pinnedId);
        const Ref<Item> shown = New<Item>(pinnedId, count);
        // A pin stays visible when its item has run out (count 0) or can't be used now, but takes
        // no presses. While an item is being pinned this is skipped, so that such a slot can still
        // be chosen.
        if (!hasItemToPin && (count == 0 || !CanBeUsedNow(shown))) {
            cell->DrawNonInteractable(shown);
            return;
        }
        cell->Draw(shown, data->IsUsable(), {this, &UIHotBarWidget::TryUseHotBarItem});
    }
    // Reached by empty slots as well, which makes them valid targets for a pin.
    if (hasItemToPin) itemCell->OnItemCellPress.Add(this, &UIHotBarWidget::OnPinCellPressed);
}

void UIHotBarWidget::OnPinCellPressed(Ref<UIItemCell> pressed) {
    const List<Weak<UIHotBarItemCell>>& cells = HotBarItems();
    // The callback passes only the inner item cell, so its slot is found by comparing cells in the
    // active device's list.
    const int slot =
        cells.FindIndex([&](const Weak<UIHotBarItemCell>& cell) { return cell && cell->GetItemCell() == pressed; });
    if (slot >= 0) TryPinItemToHotBar(slot);
}

bool UIHotBarWidget::CanBeUsedNow(const Ref<Item>& item) {
    // Seeds and fertilizer count as usable without asking their definition.
    if (item->IsFertilizer() || item->IsSeed()) return true;
    const Ref<ItemDef> definition = item->Definition();
    return definition && definition->CanBeUsed();
}

void UIHotBarWidget::TryUseHotBarItem(Ref<UIItemCell> cell) {
    // An empty cell shows no item, and a press on it then does nothing.
    const Ref<Item> item = cell ? cell->DisplayingItem() : nullptr;
    if (item && data) data->GetPlayerData()->TryUseHotBarItem(item->id);
}

void UIHotBarWidget::TryPinItemToHotBar(int slot) {
    const List<Weak<UIHotBarItemCell>>& cells = HotBarItems();
    // The slot is checked against the active device's list, and a missing cell or item to pin ends
    // the call with the window still open.
    if (!data || !data->PinnableItem() || !cells.HasIndex(slot) || !cells[slot]) return;
    cells[slot]->Set(data->PinnableItem());
    MireUI::GetWindow<UIHotBarSelectionWindow>()->Close();
}

void UIHotBarWidget::ScheduleHotbarRedraw() {
    // A hidden bar runs no routine: it catches up when it shows again.
    if (!GetSceneObject()->IsActiveInHierarchy()) {
        redrawWhenShown = true;
        return;
    }
    if (hotbarRedrawScheduled) return;
    // Set before the routine starts, so five inventory changes in one frame start one routine and
    // the other four return above.
    hotbarRedrawScheduled = true;
    StartRoutine(RedrawAtEndOfFrame(hotbarRedrawVersion));
}

void UIHotBarWidget::OnEnable() {
    MireWidget::OnEnable();
    // The flag is cleared before the call, because ScheduleHotbarRedraw sets it again if the bar
    // is still inactive.
    if (std::exchange(redrawWhenShown, false)) ScheduleHotbarRedraw();
}

Routine UIHotBarWidget::RedrawAtEndOfFrame(int version) {
    bool cancelled = false;
    try {
        co_await EndOfFrame(GameShutdown::Token());
    } catch (const OperationCanceledException&) {
        // Cancellation is caught rather than passed on, so that the scheduled flag is still
        // cleared below.
        cancelled = true;
    }
    // Hide raises the version. A routine started at version 3 that wakes at 4 leaves without
    // touching the flag, which may by then belong to a newer routine.
    if (version != hotbarRedrawVersion) co_return;
    hotbarRedrawScheduled = false;
    if (!cancelled && !IsDestroyed() && data) RedrawHotbarItems();
}

void UIHotBarWidget::ClearCellCallbacks() {
    // Both lists are cleared, since the input device may have changed after the other one was
    // drawn.
    for (const List<Weak<UIHotBarItemCell>>* cells : {&equippedItemsKeyboard, &equippedItemsGamepad}) {
        for (const Weak<UIHotBarItemCell>& cell : *cells) {
            if (cell && cell->GetItemCell()) cell->GetItemCell()->ClearCallbacks();
        }
    }
}

void UIHotBarWidget::Hide() {
    // Disowns a redraw that is still waiting, and clearing the flag lets the next change schedule
    // a new one.
    ++hotbarRedrawVersion;
    hotbarRedrawScheduled = false;
    MireWidget::Hide();
    ClearCellCallbacks();
    if (data) {
        data->GetPlayerData()->OnPinnedItemsChanged.Remove(this, &UIHotBarWidget::Redraw);
        data->GetPlayerData()->GetInventory()->OnItemsAdd.Remove(this, &UIHotBarWidget::OnInventoryChanged);
        data->GetPlayerData()->GetInventory()->OnItemsRemove.Remove(this, &UIHotBarWidget::OnInventoryChanged);
    }
    if (const Ref<FightingGameController> fights = FightingGameController::Registered()) {
        fights->OnFightStateChanged.Remove(this, &UIHotBarWidget::OnFightStateChanged);
    }
}

void UIHotBarWidget::UpdateButtonsText() {
    for (const Weak<UIHotBarItemCell>& cell : equippedItemsKeyboard) {
        if (cell) cell->UpdateBtnText();
    }
    for (const Weak<UIHotBarItemCell>& cell : equippedItemsGamepad) {
        if (cell) cell->UpdateBtnText();
    }
}

void UIHotBarWidget::TestDraw() {
    if (const Ref<GameSave> save = CurrentSave()) Draw(New<UIHotBarWidgetData>(save, true, nullptr));
}

}  // namespace hollowmere
