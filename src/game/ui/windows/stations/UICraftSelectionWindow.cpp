/*
 * Lets the player set up one craft at a station, then start it or add it to the queue. Redraw
 * decides which buttons are visible, while UpdateButtonsInteractableState and the per-frame
 * OnFrame decide whether they can be pressed. MayStartHere holds the rule, used by all three, that
 * bars starting when a zombie works the station or a grave part is being removed. The queue button
 * and its key end in the same handler, which runs the callback and closes the window.
 */
#include "game/ui/windows/stations/UICraftSelectionWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/CraftDef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/CraftEntryValues.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/ui/windows/stations/UIMixItemCell.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(UICraftSelectionWindowData, UIBaseCraftSelectionWindowData) {}

REFLECT(UICraftSelectionWindow, UIBaseCraftSelectionWindow) {
    FIELD(addToQueueButton);
    FIELD(gamepadTipQueue);
    FIELD(boostItemCell);
    FIELD(addToQueueButtonText);
    METHOD(OnAddToQueuePressed);
}

namespace {

// The station that the developer preview sets a craft up at.
constexpr std::string_view TEST_STATION_ID = "workbench";

}  // namespace

void UICraftSelectionWindow::Init() {
    UIBaseCraftSelectionWindow::Init();
    if (addToQueueButton) addToQueueButton->onClick.Add(this, &UICraftSelectionWindow::OnAddToQueuePressed);
}

void UICraftSelectionWindow::DeInit() {
    UIBaseCraftSelectionWindow::DeInit();
    // Clear drops every listener on the button, not just the one added in Init, so anything else
    // that listens to it has to subscribe again.
    if (addToQueueButton) addToQueueButton->onClick.Clear();
}

bool UICraftSelectionWindow::IsWorkedByZombie() const {
    return data && data->WgoData && Is<ZombieWgoData>(data->WgoData->Worker());
}

// Without a record this is false, so the window falls back to the ordinary captions.
bool UICraftSelectionWindow::IsGravePartRemove() const {
    const Ref<UICraftSelectionWindowData> record = Data();
    return record && record->IsGravePartRemove;
}

bool UICraftSelectionWindow::MayStartHere() const { return !IsWorkedByZombie() && !IsGravePartRemove(); }

void UICraftSelectionWindow::Redraw() {
    UIBaseCraftSelectionWindow::Redraw();
    if (!data) return;
    DrawBaseElements();
    UpdateTalent();
    DrawBoostItemCell();

    // Where starting is barred the button and its tip are hidden altogether; a craft that merely
    // cannot start yet keeps the button visible but disabled.
    const bool showStart = MayStartHere();
    if (startCraftButton) startCraftButton->GetSceneObject()->SetActive(showStart);
    if (gamepadTipStartCraft) gamepadTipStartCraft->GetSceneObject()->SetActive(showStart);
    if (const Ref<RectTransform> rect = GetRectTransform()) Layout::RebuildNow(rect);

    const Ref<CraftDef> craft = GetCraftDef();
    // A fuel craft is not excluded here, so its queue button stays visible and is only disabled by
    // UpdateButtonsInteractableState. A definition that is not a CraftDef hides the button.
    const bool showQueue = craft && !craft->isAutopsyCraft && !craft->isAddToQueueDisabled;
    if (addToQueueButton) addToQueueButton->GetSceneObject()->SetActive(showQueue);
    if (gamepadTipQueue) gamepadTipQueue->GetSceneObject()->SetActive(showQueue);
    // Comes after the buttons are switched on or off, so that gamepad navigation is rebuilt from
    // their final state.
    if (MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
    UpdateCraftGamepadTips();
}

void UICraftSelectionWindow::DrawBoostItemCell() {
    if (!boostItemCell) return;
    // Hidden first so that every early return leaves no boost from an earlier craft on show; only
    // a mix that has a boost craft turns the cell on again.
    boostItemCell->GetSceneObject()->SetActive(false);
    const Ref<AlchemyMixDef> mix = As<AlchemyMixDef>(GetCraftDef());
    const Ref<CraftDef> boost = mix ? mix->BoostCraft() : nullptr;
    if (!boost) return;
    boostItemCell->GetSceneObject()->SetActive(true);
    if (const Ref<TextLabel> runes = boostItemCell->RunesLabel()) runes->SetText(boost->GetBoostRunesAsString());
    const Ref<UIItemCell> cell = boostItemCell->ItemCell();
    if (!cell) return;
    cell->DrawCustom(boost->GetCraftResultIcon(data->WgoData), 1, true, false);
    // The action runs later, when the tooltip is asked for, so the boost is captured by value
    // rather than by reference to a local that will be gone.
    cell->CustomTooltipShowAction = {
        this, [boost](Ref<UIItemCell> target) { UITooltip::ShowAlchemyBoostInfo(target->GetRectTransform(), boost); }};
}

// Buttons

void UICraftSelectionWindow::UpdateButtonsText() {
    UIBaseCraftSelectionWindow::UpdateButtonsText();
    if (addToQueueButtonText) {
        addToQueueButtonText->SetText(MireLocBase::L(IsGravePartRemove() ? "remove" : "ui_add_to_queue"));
    }
}

void UICraftSelectionWindow::UpdateCraftGamepadTips() {
    UIBaseCraftSelectionWindow::UpdateCraftGamepadTips();
    if (!gamepadTipQueue || !addToQueueButton) return;
    // Same choice of key as in UpdateButtonsText; change both together, or the button and its
    // gamepad tip will name different actions.
    const std::string caption = IsGravePartRemove() ? "remove" : "ui_add_to_queue";
    gamepadTipQueue->SetText(
        MireGameKeyTip::Get(GameKey::AddCraftToQueue, caption, addToQueueButton->Interactable(), false));
}

bool UICraftSelectionWindow::IsCraftAvailableByExtensionState() const {
    // Anything missing from the record counts as not allowed, which keeps the queue button
    // disabled.
    if (!data || !data->WgoData || !data->CraftDefinition || !data->CraftComponent) return false;
    return data->CraftComponent->IsCraftAllowedByAttachedExtensions(Ref<CraftDefBase>(data->CraftDefinition));
}

void UICraftSelectionWindow::UpdateButtonsInteractableState() {
    if (startCraftButton && data) startCraftButton->SetInteractable(MayStartHere() && data->CanStartCraft);
    const Ref<CraftDef> craft = GetCraftDef();
    if (addToQueueButton && craft) {
        // CanStartCraft is left out on purpose of the rule: a craft that cannot start now can
        // still be queued, with Start disabled beside it. The flags that hide the button in Redraw
        // are repeated because OnAddToQueue tests whether the button is interactable, not whether
        // it is visible.
        const bool mayQueue = !craft->isFuelCraft && !craft->isAutopsyCraft && IsCraftAvailableByExtensionState() &&
                              !craft->isAddToQueueDisabled;
        addToQueueButton->SetInteractable(mayQueue);
    }
    // Must follow the SetInteractable calls, since the queue tip is built from the button's
    // current state.
    UpdateCraftGamepadTips();
}

void UICraftSelectionWindow::OnFrame() {
    UIBaseCraftSelectionWindow::OnFrame();
    if (!data) return;
    // Checked each frame, so Start follows changes while the window is open. The developer's free
    // craft stands in for CanStartCraft only: with a zombie at the station, MayStartHere is false
    // and Start stays disabled even while it is held.
    const bool canStart = RuntimeDevApi::FreeCraftHeld() || data->CanStartCraft;
    SetStartCraftInteractable(MayStartHere() && canStart);
}

void UICraftSelectionWindow::OnAddToQueuePressed() {
    // The local copy keeps the callback alive while it runs, even if the call replaces or clears
    // the member.
    const Callback<> addToQueue = onAddToCraftQueuePressed;
    addToQueue();
    Close();
}

// The key obeys the same state as the button; false means that the press did nothing and the
// window stays open.
bool UICraftSelectionWindow::OnAddToQueue() {
    if (!addToQueueButton || !addToQueueButton->Interactable()) return false;
    OnAddToQueuePressed();
    return true;
}

// Keys

GameKeyDelegates UICraftSelectionWindow::GetGameKeyDelegates() {
    // Starts from the base window's table so that its keys keep working beside the queue key.
    GameKeyDelegates keys = UIBaseCraftSelectionWindow::GetGameKeyDelegates();
    keys.Set(GameKey::AddCraftToQueue, {this, &UICraftSelectionWindow::OnAddToQueue});
    return keys;
}

// The developer preview

void UICraftSelectionWindow::TestDraw() { OpenForTestStation(std::string(TEST_STATION_ID)); }

void UICraftSelectionWindow::TestDrawStar() { OpenForTestStation("test_workbench"); }

// Creates a new station record at the player's position, or at a default position when there is no
// player, and opens the window on the first craft it offers. If the station has no crafts, or the
// first is not a CraftDef, no window opens. Both callbacks are passed empty, so the preview has no
// craft setup to hand on.
void UICraftSelectionWindow::OpenForTestStation(std::string stationId) {
    const Ref<PlayerController> player = CraftEntryValues::Player();
    const Vector3 position = player ? player->GetTransform()->Position() : Vector3();
    const auto station = New<WgoData>(std::move(stationId), position);
    const Ref<CraftComponent> component = station->GetCraftComponent();
    const List<Ref<CraftDefBase>> crafts = component ? component->CraftsIn() : List<Ref<CraftDefBase>>{};
    const Ref<CraftDef> craft = crafts.IsEmpty() ? nullptr : As<CraftDef>(crafts.First());
    if (!craft) return;
    Open(New<UICraftSelectionWindowData>(station, craft, CraftSetupCallback{}, CraftSetupCallback{}));
}

}  // namespace hollowmere
