// What the garden bed window lets the player do: pick and plant a seed, and fill the fertilizer slots.
#include "engine/scene/SceneObject.h"
#include "game/audio/MireAudio.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/MireConstsSounds.h"
#include "game/definitions/PerkDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/PerkData.h"
#include "game/progression/PhraseData.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"
#include "game/ui/windows/stations/UIGardenBedSlot.h"
#include "game/ui/windows/stations/UIGardenBedWindow.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

namespace {

// The branch whose mastery `Plant` asks for: at level 0 or below the seed is not put in, whatever
// the bed and the pockets hold.
constexpr std::string_view GARDENING_TALENT = "talent_green";

// For window parts held by component, the switch acts on the scene object that carries the
// component. A reference that is unset or gone is passed over, so a layout may leave parts out.
template <class T>
void SetActive(const Weak<T>& component, bool active) {
    if (component) component->GetSceneObject()->SetActive(active);
}

void SetActive(const Weak<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// An `Item` can exist and still be empty, so a null check alone would let an empty cell through as
// a choice.
bool IsReal(const Ref<Item>& item) { return item && !item->IsEmpty(); }

// The bed's own record keeps, under this key, the number of the slot a perk sits in.
// `OnFertilizerChosen` writes it and `FindPerkForSlot` reads it, so both must build the key here.
std::string SlotKey(const Ref<PerkData>& perk) { return MireConsts::GARDEN_FERTILIZER_PERK_PREFIX + perk->id; }

using WhyNotPickable = Callback<std::string(Ref<Item>)>;

// A greyed item's tooltip says why the bed refuses it, and an empty choice says what the bed wants.
void OpenPicker(ItemCellAction onChosen, ItemCondition isAvailable, WhyNotPickable whyNot,
                std::string nothingToPickTextId) {
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    if (!picker) return;
    const Ref<UIMultiInventoryWindowData> choice = New<UIMultiInventoryWindowData>(
        MainGame::GetPlayerData(), std::move(onChosen), std::move(isAvailable), true, std::string(), std::move(whyNot));
    choice->SetNothingToPickTextId(std::move(nothingToPickTextId));
    picker->Open(choice);
}

// Asks `IsShown` first, because `EndFertilizerApply` and `OnSeedChosen` call this without knowing
// whether the picker is still up.
void ClosePicker() {
    const Ref<UIMultiInventoryWindow> picker = MireUI::GetWindow<UIMultiInventoryWindow>();
    if (picker && picker->IsShown()) picker->Close();
}

}  // namespace

// Planting

void UIGardenBedWindow::UpdatePlantControls() {
    // `data` must be set by now. The backgrounds are switched ahead of the early return, so a
    // layout with neither seed cell nor plant button still shows the right one.
    SetActive(emptyBedBackground, !data->IsGrowing);
    SetActive(growingBedBackground, data->IsGrowing);
    if (!seedCell && !plantButton) return;
    SetActive(emptyPlantCellPlaceholder, !data->IsGrowing && !IsReal(selectedSeed));
    SetActive(seedCell, !data->IsGrowing);
    // A growing bed hides the cell, so its content is drawn only while a seed can still be chosen.
    if (!data->IsGrowing) DrawSeedCell();
    SetActive(plantButton, !data->IsGrowing);
    if (data->IsGrowing || !plantButton) return;
    // The button receives the check as a callback, and `Plant` runs the same check again, so the
    // button's look is not what guards the planting.
    plantButton->Draw(UIDialogWindowData::ButtonData({this, &UIGardenBedWindow::Plant}, MireLocBase::L("ui_plant"),
                                                     {this, &UIGardenBedWindow::CanPlantSelectedSeed}, true,
                                                     GameKey::Fold, std::string()));
}

void UIGardenBedWindow::DrawSeedCell() {
    if (!seedCell) return;
    // Each redraw adds its handlers anew. Without this, a cell drawn twice would open the picker
    // twice on one press.
    seedCell->ClearCallbacks();
    if (!IsReal(selectedSeed)) {
        seedCell->DrawEmptyInteractable();
        seedCell->OnItemCellPress.Add(this, [this](Ref<UIItemCell>) { OpenSeedPicker(); });
        return;
    }
    // The cell is given a new item that carries the needed count, with the carried count beside
    // it. For a craft that needs 4 with 3 in the pockets it gets 4 and 3, the same two numbers
    // `CanPlantSelectedSeed` compares.
    seedCell->Draw(New<Item>(selectedSeed->id, SeedNeedCount()), true, SeedHaveCount(), false, 1, false, 0, true, false,
                   false, ItemRelatedWidgetState::NotSet);
    seedCell->OnItemCellPress.Add(this, [this](Ref<UIItemCell>) { OpenSeedPicker(); });
    seedCell->OnItemCellPress2.Add(this, &UIGardenBedWindow::OnSeedCellSecondPress);
    seedCell->SetTooltipPlacementPriority(TooltipPlacementPriority::TopRight);
}

// Reads the first need alone, and answers 0 while no craft is known. The bed's record is handed
// over, so the count is asked for this very bed.
int UIGardenBedWindow::SeedNeedCount() const {
    if (!selectedSeedCraft || selectedSeedCraft->needItems.IsEmpty()) return 0;
    return selectedSeedCraft->needItems[0]->GetCount(data->WgoData);
}

// Builds the inventory view anew on each call, so the count follows what the player carries now
// rather than when the seed was chosen.
int UIGardenBedWindow::SeedHaveCount() const {
    if (!IsReal(selectedSeed)) return 0;
    return New<MultiInventory>(MainGame::GetPlayerData(), true)->GetTotalCount(selectedSeed->id);
}

void UIGardenBedWindow::OpenSeedPicker() {
    OpenPicker({this, &UIGardenBedWindow::OnSeedChosen}, {this, &UIGardenBedWindow::IsPickableSeed},
               {this, &UIGardenBedWindow::WhyNotPickableSeed}, "garden_no_seed");
}

// Passing the seed test is not enough: the bed must also have a craft for the seed, and that craft
// must list a need, since `SeedNeedCount` reads its first one.
bool UIGardenBedWindow::IsPickableSeed(const Ref<Item>& item) const {
    if (!IsReal(item) || !data || !GardenInteractionHandler::IsSeedableSeed(data->WgoData->id, item)) return false;
    const Ref<CraftDef> craft = GardenInteractionHandler::TryFindGardenCraft(item, data->WgoData, false);
    return craft && !craft->needItems.IsEmpty();
}

// An empty answer means there is nothing to explain, either because the cell holds no item or
// because the item can be picked.
std::string UIGardenBedWindow::WhyNotPickableSeed(const Ref<Item>& item) const {
    if (!IsReal(item) || IsPickableSeed(item)) return {};
    return "garden_not_a_seed";
}

// Takes over only the id, in a new item of count 1, so the choice does not hang on the stack it
// was picked from. Nothing is spent before `Plant`.
void UIGardenBedWindow::OnSeedChosen(Ref<UIItemCell> cell) {
    const Ref<Item> chosen = cell ? cell->DisplayingItem() : nullptr;
    if (!IsReal(chosen) || !data) return;
    // The seed and its craft change together. `CanPlantSelectedSeed` looks a craft up only when
    // there is none, so a craft left from an earlier seed would be used for the new one.
    selectedSeed = New<Item>(chosen->id, 1);
    selectedSeedCraft = GardenInteractionHandler::TryFindGardenCraft(selectedSeed, data->WgoData, true);
    ClosePicker();
    UpdatePlantControls();
}

// Drops the choice but takes nothing from the player, as the seed was never removed from his
// items. The craft goes too, for the reason given in `OnSeedChosen`.
void UIGardenBedWindow::OnSeedCellSecondPress(Ref<UIItemCell>) {
    selectedSeed = nullptr;
    selectedSeedCraft = nullptr;
    UpdatePlantControls();
}

// Not const, because it fills in `selectedSeedCraft` when the lookup at choosing time found none.
// A bed that has become fit for the seed since then can thus still be planted.
bool UIGardenBedWindow::CanPlantSelectedSeed() {
    if (!data || data->IsGrowing || !IsReal(selectedSeed)) return false;
    if (GardenInteractionHandler::HasAssignedGardenOrder(data->WgoData)) return false;
    if (!selectedSeedCraft)
        selectedSeedCraft = GardenInteractionHandler::TryFindGardenCraft(selectedSeed, data->WgoData, true);
    if (!selectedSeedCraft || selectedSeedCraft->needItems.IsEmpty()) return false;
    // Having exactly the needed count is enough: 4 of 4 passes, 3 of 4 does not.
    return SeedHaveCount() >= SeedNeedCount();
}

void UIGardenBedWindow::Plant() {
    if (!CanPlantSelectedSeed()) return;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // The player hears about missing mastery only after every other condition holds. The window
    // stays open and keeps the chosen seed.
    if (!player || player->GetMasteryLevelForTalentBranch(GARDENING_TALENT) <= 0) {
        Bubble::Talk(PhraseData{.isPlayer = true,
                                .text = "gardening_no_mastery",
                                .speechType = SpeechBubbleType::Think,
                                .cornerPosition = ForceCornerPosition::Auto});
        return;
    }
    // The worker is set just for the time the seed is applied. `TryRemoveWorker` stands before the
    // result is looked at, so that both outcomes release him.
    data->TrySetWorker();
    data->WgoData->GetCraftComponent()->Clear();
    const bool planted = GardenInteractionHandler::TryApplySeed(selectedSeed, selectedSeedCraft, data->WgoData);
    data->TryRemoveWorker();
    // On failure the window stays open and is redrawn from the bed's present state. Only a planted
    // seed brings the sound and closes the window.
    if (!planted) return UpdatePlantControls();
    MireAudio::Play(MireConsts::SFX::PLANTING);
    Close();
}

// Fertilizer slots

void UIGardenBedWindow::UpdatePerks() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // Without player data no slot counts as unlocked, so all are drawn locked.
    const int unlocked = player ? player->GetResInt(MireConsts::GARDEN_FERTILIZERS_SLOTS_KEY) : 0;
    const bool allowed = !data->IsGrowing && !GardenInteractionHandler::HasAssignedGardenOrder(data->WgoData);
    for (int i = 0; i < perkWidgets.Count(); ++i) {
        const Ref<UIGardenBedSlot> slot = perkWidgets[i];
        if (!slot) continue;
        const UIGardenBedSlot::PressAction press{this, &UIGardenBedWindow::OnFertilizerSlotPressed};
        // Slots open from the left: with 2 unlocked, indexes 0 and 1 are open and index 2 is
        // locked. This test comes first, so a perk stored for a locked slot is not shown.
        if (i >= unlocked) {
            slot->DrawLocked();
        } else if (const Ref<PerkData> perk = FindPerkForSlot(i)) {
            slot->DrawFertilizerSlot(perk, press, allowed);
        } else {
            slot->DrawEmpty(press, allowed);
        }
        // `OnFertilizerChosen` gets only the slot, so the slot has to know its own index to store
        // the perk under it.
        slot->SetSlotIndex(i);
    }
}

// Two perks that name one slot: the first of the bed's list shows.
Ref<PerkData> UIGardenBedWindow::FindPerkForSlot(int slotIndex) const {
    return data->GardenPerks.Find([&](const Ref<PerkData>& perk) {
        // Slot numbers are stored from 1, so that 0 can mean that the perk has no slot. Index 0
        // looks for 1, index 2 for 3.
        const int slot = data->WgoData->GetGameResInt(SlotKey(perk));
        return slot > 0 && slot == slotIndex + 1;
    });
}

void UIGardenBedWindow::OnFertilizerSlotPressed(Ref<UIGardenBedSlot> slot) {
    // The slots are drawn with `allowed` as it was at the last redraw. The bed is asked again
    // here, since an order may have been assigned or a craft begun in between.
    if (!data || data->CraftElement || GardenInteractionHandler::HasAssignedGardenOrder(data->WgoData)) return;
    // Held weakly, so the waiting picker does not keep the slot alive. If the slot is gone when
    // the choice comes, `OnFertilizerChosen` returns without touching the bed.
    const Weak<UIGardenBedSlot> pressed = slot;
    OpenPicker({this, [this, pressed](Ref<UIItemCell> cell) { OnFertilizerChosen(pressed, cell); }},
               {this, &UIGardenBedWindow::IsPickableFertilizer}, {this, &UIGardenBedWindow::WhyNotPickableFertilizer},
               "garden_no_fertilizer");
}

// A fertilizer already working on the bed cannot be chosen again.
bool UIGardenBedWindow::IsPickableFertilizer(const Ref<Item>& item) const {
    // `data` has to be tested here, because `WorksOnTheBedAlready` reads it without a check.
    if (!item || !item->IsFertilizer() || !data) return false;
    return !WorksOnTheBedAlready(item);
}

bool UIGardenBedWindow::WorksOnTheBedAlready(const Ref<Item>& fertilizer) const {
    // Compares by item id through the perk's definition, not by perk id. A perk whose definition
    // names no item, an unknown item or one that is no fertilizer blocks nothing.
    return data->WgoData->ActivePerksIfMade().Snapshot().Any([&](const Ref<PerkData>& perk) {
        const Ref<PerkDef> definition = perk ? perk->Definition() : nullptr;
        if (!definition || definition->fertilizerItemId.empty()) return false;
        const Ref<ItemDef> named = GameBalance::Me()->GetDataOrNull<ItemDef>(definition->fertilizerItemId);
        return named && named->isFertilizer && named->id == fertilizer->id;
    });
}

std::string UIGardenBedWindow::WhyNotPickableFertilizer(const Ref<Item>& item) const {
    if (!IsReal(item) || !data || IsPickableFertilizer(item)) return {};
    // The item is known to be refused here, so a fertilizer can only have failed by being at work
    // already.
    return item->IsFertilizer() ? "garden_fertilizer_works_already" : "garden_not_a_fertilizer";
}

// The slot's old perk goes only once the new fertilizer's craft can start, so that a failure loses nothing.
void UIGardenBedWindow::OnFertilizerChosen(const Ref<UIGardenBedSlot>& slot, const Ref<UIItemCell>& cell) {
    const Ref<Item> picked = cell ? cell->DisplayingItem() : nullptr;
    if (!data || !slot || !IsReal(picked) || GardenInteractionHandler::HasAssignedGardenOrder(data->WgoData)) return;
    const Ref<CraftDef> craft = GardenInteractionHandler::TryFindGardenCraft(picked, data->WgoData, true);
    // Without a craft nothing has been changed yet, so it is enough to close the picker and
    // refresh the window.
    if (!craft) return EndFertilizerApply();
    data->TrySetWorker();
    const Ref<PerkData> replaced = slot->PerkData();
    const Ref<CraftComponent> component = data->WgoData->GetCraftComponent();
    const List<Ref<NeedItemData>> needs = GardenInteractionHandler::FormNeedItems(craft, picked);
    // The needs are checked against the player's items before the old perk is touched, so a
    // shortage leaves the slot as it was.
    const bool canStart = New<MultiInventory>(MainGame::GetPlayerData(), true)->HasItemsById(needs, data->WgoData);
    if (canStart && replaced) data->WgoData->RemovePerk(replaced);
    if (canStart && GardenInteractionHandler::TryApplyFertilizer(picked, craft, data->WgoData)) {
        // The new perk is recognised as a fertilizer perk that is active on the bed but not in
        // `GardenPerks`. This has to run before `EndFertilizerApply` calls `UpdateData`.
        for (const Ref<PerkData>& perk : data->WgoData->ActivePerksIfMade().Snapshot()) {
            const Ref<PerkDef> definition = perk ? perk->Definition() : nullptr;
            if (!definition || !definition->IsFertilizerPerk() || data->GardenPerks.Contains(perk)) continue;
            // Stored one higher than the index: a fertilizer put in slot index 2 is written as 3,
            // which `FindPerkForSlot` matches again.
            data->WgoData->SetGameRes(SlotKey(perk), static_cast<float>(slot->SlotIndex() + 1));
        }
        return EndFertilizerApply();
    }
    data->TryRemoveWorker();
}

// The picker closes even when the window has lost its `data`. `UpdateData` precedes `Redraw`,
// since the slots are drawn from the record.
void UIGardenBedWindow::EndFertilizerApply() {
    ClosePicker();
    if (!data) return;
    data->TryRemoveWorker();
    data->UpdateData();
    Redraw();
}

}  // namespace hollowmere
