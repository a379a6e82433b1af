/*
 * Lets the player choose a bait for a pond and shows which of its fish that bait can catch. Open
 * starts the fishing activity and borrows a pooled cell for each fishing entry; RedrawInternal
 * paints the bait, the fish and the submit button from the current selection. selectionPointer
 * indexes the record's bait list, so it has to be set again when that list is refreshed, as
 * DisplayChoicePanel does. Close returns the cells to the pool.
 */
#include "game/ui/windows/stations/UIFishingWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/ReservoirInteractionHandler.h"
#include "game/definitions/FishingDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/fishing/PlayerFishingComponent.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(UIFishingWindow, MireWindowBase) {
    FIELD(baitSelection);
    FIELD(contentParent);
    FIELD(header);
    FIELD(leftButton);
    FIELD(rightButton);
    FIELD(submutButton);
    FIELD(itemCell);
    FIELD(possibleFishesParent);
    FIELD(posBig);
    FIELD(posSmall);
    FIELD(mouseAndKeyboardHints);
    FIELD(hintRodLabel);
    FIELD(hintExitLabel);
    FIELD(hintRodKey);
    FIELD(hintExitKey);
}

namespace {

constexpr std::string_view NO_BAIT = ReservoirInteractionHandler::NO_BAIT_ITEM_ID;

bool IsSmallUI() {
    const Ref<GUIElements> elements = GUIElements::Instance();
    return elements && elements->GetUIWindowSizeType() == UIWindowSizeType::Small;
}

// Compares the bait id with each entry's type; the amount in the entry plays no part.
bool BaitIsAccepted(const Ref<FishingDef>& fishing, const std::string& baitId) {
    for (const GameResAtom& bait : fishing->baitMod.GetList().Items()) {
        if (bait.type == baitId) return true;
    }
    return false;
}

}  // namespace

void UIFishingWindow::Init() {
    MireWindow::Init();
    if (leftButton) leftButton->onClick.Add(this, [this] { SelectNextItem(true); });
    if (rightButton) rightButton->onClick.Add(this, [this] { SelectNextItem(false); });
}

void UIFishingWindow::OnDestroy() { StopAllRoutines(); }

// Opening and closing

void UIFishingWindow::Open(Ref<UIFishingWindowData> record) {
    if (const Ref<RectTransform> panel = baitSelection ? baitSelection->GetComponent<RectTransform>() : nullptr)
        panel->SetAnchoredPosition(IsSmallUI() ? posSmall : posBig);
    selectionPointer = 0;
    if (baitSelection) baitSelection->SetActive(true);
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    fishingComponent = player ? player->FishingComponent() : nullptr;
    if (const Ref<PlayerFishingComponent> fishing = fishingComponent) {
        // The activity starts before the base window opens, with a null reservoir when there is no
        // record.
        fishing->StartActivity(record ? record->Reservoir() : nullptr);
    } else {
        Log::Error("[UIFishingWindow] Can't start fishing. No PlayerFishingComponent found");
    }
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    const int fishCount = record ? record->ReservoirFishings().Count() : 0;
    // Cells and fishings are paired by index when drawn, so one cell is fetched per entry. A
    // missing pooler or parent leaves the list short, which DrawPossibleFishes allows for.
    for (int index = 0; pooler && possibleFishesParent && index < fishCount; ++index) {
        const Ref<UIPossibleFishCell> cell =
            pooler->GetElementFromPool<UIPossibleFishCell>(Ref<Transform>(possibleFishesParent));
        if (cell) possibleFishes.Add(cell);
    }
    MireWindow::Open(record);
    SetWindowVisible(true);
    UIExtensions::RefreshContentFitter(GetTransform());
}

void UIFishingWindow::Close() {
    selectionPointer = 0;
    MireWindow::Close();
    ReleasePossibleFishes();
}

void UIFishingWindow::ReleasePossibleFishes() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    // Cells are held weakly, so one already destroyed is skipped; the list is cleared even without
    // a pooler.
    for (const Weak<UIPossibleFishCell>& cell : possibleFishes.Snapshot()) {
        if (pooler && cell) pooler->ReleaseElementToPool(Ref<UIPossibleFishCell>(cell));
    }
    possibleFishes.Clear();
}

void UIFishingWindow::SetWindowVisible(bool isVisible) {
    if (contentParent) contentParent->SetActive(isVisible);
    // The pad's items are collected again just when the content has been shown and a gamepad is in
    // use.
    if (isVisible && MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
    UpdateGamepadDependentStuff();
}

void UIFishingWindow::DisplayChoicePanel() {
    UpdateGamepadDependentStuff();
    // The id is remembered, not the index, because the refresh below can shift the list: with
    // "none", "worm" and "fly" at index 2, losing "worm" puts "fly" at index 1.
    const Ref<Item> previous = HasSelectableBait() ? SelectedBait() : nullptr;
    const std::string previousId = previous ? previous->id : std::string();
    if (data) data->UpdateAvailableFishingAndBaits();
    selectionPointer = 0;
    const List<Ref<Item>> baits = data ? data->BaitItems() : List<Ref<Item>>();
    for (int index = 0; !previousId.empty() && index < baits.Count(); ++index) {
        // A bait that ran out isn't selected again, and the choice stays at index 0; NO_BAIT is
        // exempt as it needs no stock.
        if (baits[index]->id == previousId && (previousId == NO_BAIT || baits[index]->Count() > 0)) {
            selectionPointer = index;
            break;
        }
    }
    if (baitSelection) baitSelection->SetActive(true);
    RedrawInternal();
}

// State

bool UIFishingWindow::IsFishingMiniGameActive() const {
    const Ref<PlayerFishingComponent> fishing = fishingComponent;
    return fishing && fishing->IsMiniGameActive();
}

bool UIFishingWindow::IsBaitSelectionVisible() const { return baitSelection && baitSelection->IsActiveInHierarchy(); }

// Guards the indexed read in SelectedBait: no record, an empty list or a pointer past the end
// gives false.
bool UIFishingWindow::HasSelectableBait() const {
    return data && selectionPointer >= 0 && selectionPointer < data->BaitItems().Count();
}

Ref<Item> UIFishingWindow::SelectedBait() const {
    return HasSelectableBait() ? data->BaitItems()[selectionPointer] : nullptr;
}

// Drawing the bait choice

void UIFishingWindow::Redraw() {
    MireWindow::Redraw();
    // A general redraw leaves the choice alone during the mini-game or while the panel is hidden;
    // DisplayChoicePanel bypasses this test by calling RedrawInternal itself.
    if (!IsFishingMiniGameActive() && IsBaitSelectionVisible() && HasSelectableBait()) RedrawInternal();
}

void UIFishingWindow::RedrawInternal() {
    if (!HasSelectableBait()) return;
    const Ref<Item> bait = SelectedBait();
    const Ref<Wgo> reservoir = data->Reservoir();
    // DrawPossibleFishes reads the reservoir's data without a check of its own, so this test has
    // to pass first.
    if (!bait || !reservoir || !reservoir->Data()) return;
    const int count = data->BaitItems().Count();
    // The ends don't wrap: with three baits, index 0 turns the left button off, index 2 the right
    // one, and index 1 leaves both on. A single bait turns off both.
    if (leftButton) leftButton->SetInteractable(count > 1 && selectionPointer > 0);
    if (rightButton) rightButton->SetInteractable(count > 1 && selectionPointer + 1 < count);
    if (header) header->SetText(MireLocBase::L(bait->id));
    DrawBaitCell(bait);
    const bool hasCatchableFish = DrawPossibleFishes(bait->id);
    DrawSubmitButton(bait, hasCatchableFish);
    UpdateGamepadDependentStuff();
}

// The bait stands right under the window's title, so its tooltip for the pad hangs below it rather than over the
// title and the bait's name.
void UIFishingWindow::DrawBaitCell(const Ref<Item>& bait) {
    if (!itemCell) return;
    if (bait->id == NO_BAIT) {
        itemCell->Draw(bait);
    } else {
        itemCell->Draw(New<Item>(bait->id, 1), true, bait->Count());
    }
    itemCell->SetTooltipPlacementPriority(TooltipPlacementPriority::BottomRight);
}

// Answers whether the bait can catch one of the fish still in the pond.
bool UIFishingWindow::DrawPossibleFishes(const std::string& baitId) {
    const Ref<WgoData> pond = data->Reservoir()->Data();
    const List<Ref<FishingDef>>& fishings = data->ReservoirFishings();
    bool hasCatchableFish = false;
    for (int index = 0; index < fishings.Count() && index < possibleFishes.Count(); ++index) {
        const Ref<FishingDef> fishing = fishings[index];
        const Ref<UIPossibleFishCell> cell = possibleFishes[index];
        if (!cell) continue;
        const bool present = pond->GetGameRes(fishing->fishId) > 0;
        // For a fish id "carp", the pond's "carp" value tells whether any are left, and
        // "carp_caught" whether the fish is known.
        const bool known = pond->GetGameRes(fishing->fishId + "_caught") > 0;
        const bool catchable = BaitIsAccepted(fishing, baitId) && present;
        hasCatchableFish = hasCatchableFish || catchable;
        // Two questions give four looks: known decides between the fish's item and a locked cell,
        // catchable between active and inactive. A known fish that is gone from the pond is drawn
        // inactive, as is one that refuses the bait.
        if (known && catchable) {
            cell->Draw(New<Item>(fishing->fishId, 1));
        } else if (known) {
            cell->DrawInactive(New<Item>(fishing->fishId, 1));
        } else if (catchable) {
            cell->DrawLocked();
        } else {
            cell->DrawLockedInactive();
        }
    }
    return hasCatchableFish;
}

void UIFishingWindow::DrawSubmitButton(const Ref<Item>& bait, bool hasCatchableFish) {
    if (!submutButton) return;
    // Fishing without bait needs no stock, but still needs a fish in the pond that accepts
    // NO_BAIT.
    const bool available = hasCatchableFish && (bait->id == NO_BAIT || bait->Count() > 0);
    // The callback holds a copy of available, so the button keeps this answer until it is drawn
    // again.
    submutButton->Draw(UIDialogWindowData::ButtonData(
        {this, [this] { OnSubmitBait(); }}, MireLocBase::L("ui_submit_bait"),
        {Unowned, [available] { return available; }}, true, GameKey::SubmitBait, std::string()));
}

}  // namespace hollowmere
