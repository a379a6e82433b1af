/*
 * Lists boosts as pooled entries and hands the pressed one, with its chosen needs, to the opener's
 * callback. Redraw returns the old entries, builds one payment store for all the new ones and
 * routes their presses through OnBoostPressed. Hide gives the entries back to the pool. On a
 * gamepad, the folding helper tracks which entry has its need cells open, and it must be reset
 * whenever the entries are released. The button tips follow the focused item, so they change
 * between a boost and its costs.
 */
#include "game/ui/windows/stations/UIAlchemyBoostsWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/crafting/CraftElement.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/items/Inventory.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/stations/UICraftItemCell.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

// Wheel step for a list whose pattern entry is missing or has no usable size.
constexpr float DEFAULT_WHEEL_STEP = 70;

Ref<UIBoostElement> BoostOf(const Ref<GamepadNavigationItem>& item) {
    return item ? item->GetComponent<UIBoostElement>() : nullptr;
}

}  // namespace

REFLECT(UIAlchemyBoostsWindowData, MireWidgetDataBase) {}

// The player data type is qualified with its namespace because the member PlayerData hides the
// plain name here.
void UIAlchemyBoostsWindowData::Construct(Ref<Wgo> assignedWgo, Ref<hollowmere::PlayerData> playerData,
                                          List<Ref<CraftElement>> crafts, BoostPressedCallback onCraftPressed,
                                          BoostCanCraftFunction canCraft, List<Ref<Inventory>> additionalInventories) {
    AssignedWgo = std::move(assignedWgo);
    PlayerData = std::move(playerData);
    CraftsToDisplay = std::move(crafts);
    OnCraftPressed = std::move(onCraftPressed);
    CanCraft = std::move(canCraft);
    AdditionalInventories = std::move(additionalInventories);
}

REFLECT(UIAlchemyBoostsWindow, MireWindowBase) {
    FIELD(boostElement);
    FIELD(listContent);
    FIELD(scrollRect);
}

void UIAlchemyBoostsWindow::Init() {
    MireWindow::Init();
    if (const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController())
        navigation->loopVerticalNavigation = true;
    const Ref<UIBoostElement> pattern = boostElement;
    if (const Ref<ScrollRect> scroll = scrollRect) {
        const Ref<RectTransform> rect = pattern ? pattern->GetRectTransform() : nullptr;
        const Vector2 size = rect ? rect->Size() : Vector2();
        // One wheel step moves by one entry along the scrolling axis. A pattern of 300 by 90 gives
        // 90 in a vertical list and 300 in one that scrolls only sideways; without a pattern the
        // size is 0 and the default is used.
        const float step = scroll->Horizontal() && !scroll->Vertical() ? size.x : size.y;
        SmoothMouseWheelScroll::EnsureForItem(scroll, step > 1 ? step : DEFAULT_WHEEL_STEP);
    }
    // The pattern only lends its size, since the shown entries come from the pool, so it is hidden
    // once it has been measured.
    if (pattern) pattern->GetSceneObject()->SetActive(false);
}

void UIAlchemyBoostsWindow::Open(Ref<UIAlchemyBoostsWindowData> record) {
    MireWindow::Open(std::move(record));
    if (const Ref<ScrollRect> scroll = scrollRect) {
        scroll->StopMovement();
        // Position 1 is the top, so a window opened again does not keep its last scroll position
        // or movement.
        scroll->SetVerticalNormalizedPosition(1);
    }
    if (MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
    // Opened by the keys, the first boost is lit, so the first Return chooses it.
    LightFirstItemWithKeyboard();
}

// Counts the player's goods and the additional inventories as one stock. Redraw makes a new store
// each time and shares it among the entries, so they all count against the same goods.
Ref<MultiInventory> UIAlchemyBoostsWindow::MakePaymentStore() const {
    const Ref<MultiInventory> store = New<MultiInventory>(data->PlayerData, true);
    for (const Ref<Inventory>& inventory : data->AdditionalInventories) store->Add(inventory);
    return store;
}

// A second draw without a hide in between gives the first one's entries back before it takes new ones.
void UIAlchemyBoostsWindow::Redraw() {
    ReleaseEntries();
    onBoostPressed = data->OnCraftPressed;
    canCraft = data->CanCraft;
    const Ref<MultiInventory> store = MakePaymentStore();
    const Ref<Wgo> view = data->AssignedWgo;
    const Ref<WgoData> station = view ? view->Data() : nullptr;
    const Ref<WorldZoneData> zone = station ? station->GetWorldZoneData() : nullptr;
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<CraftElement>& element : data->CraftsToDisplay) {
        const Ref<UIBoostElement> entry =
            pooler ? pooler->GetElementFromPool<UIBoostElement>(Ref<Transform>(listContent)) : nullptr;
        // Without a pooler, or when it gives no entry, the boost is left out and the rest are
        // still tried.
        if (!entry) continue;
        displayedBoostElements.Add(entry);
        // Entries call the window's own handler rather than the opener's callback, which lets
        // OnBoostPressed change the needs first.
        const auto entryData =
            New<UIBoostElementData>(element, store, BoostPressedCallback{this, &UIAlchemyBoostsWindow::OnBoostPressed},
                                    canCraft, Callback<>(), Callback<>(), zone, station);
        // Init here is matched by DeInit in ReleaseEntries, as a pooled entry passes through both
        // on every use.
        entry->Init();
        entry->Draw(entryData);
    }
    // The base redraw comes last, so it runs with the new entries already in place.
    MireWindow::Redraw();
}

void UIAlchemyBoostsWindow::OnBoostPressed(Ref<CraftElement> element, List<Ref<NeedItemData>> needs) {
    // While free craft is held the opener receives an empty list of needs, though the boost itself
    // is still passed on.
    if (RuntimeDevApi::FreeCraftHeld()) needs.Clear();
    if (onBoostPressed) onBoostPressed(std::move(element), std::move(needs));
}

void UIAlchemyBoostsWindow::Hide() {
    ReleaseEntries();
    MireWindow::Hide();
}

// Safe to call with nothing displayed, so both Redraw and Hide can start with it. Entries are shut
// down and hidden before they go back, because the pool may hand them to another user.
void UIAlchemyBoostsWindow::ReleaseEntries() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<UIBoostElement>& entry : displayedBoostElements) {
        if (!entry) continue;
        entry->DeInit();
        entry->Hide();
        if (pooler) pooler->ReleaseElementToPool(entry);
    }
    displayedBoostElements.Clear();
    // The folding state may still point at an entry that now belongs to the pool.
    folding.Reset();
}

// The pad: a boost's need cells are reached only after Fold unfolds it.

GameKeyDelegates UIAlchemyBoostsWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::Fold, {this, &UIAlchemyBoostsWindow::FoldPress});
    return keys;
}

// Null when nothing is unfolded.
Ref<UIBoostElement> UIAlchemyBoostsWindow::FoldedElement() const { return As<UIBoostElement>(folding.Unfolded()); }

// One key works both ways: on a boost it unfolds the costs, on a cost cell it folds them back.
// With the focus on anything else, or on nothing, it returns false.
bool UIAlchemyBoostsWindow::FoldPress() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    const Ref<GamepadNavigationItem> focused = navigation ? navigation->FocusedItem() : nullptr;
    if (const Ref<UIBoostElement> boost = BoostOf(focused)) return folding.Unfold(boost, navigation);
    return BuildEntryFolding::CostCellOf(focused) ? folding.FoldBack(navigation) : false;
}

bool UIAlchemyBoostsWindow::OnPressedBack() {
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    // On a gamepad, Back from a cost cell closes only the fold and reports the press as handled,
    // so the window stays open. In other cases the base window decides.
    if (MireInput::IsGamepadActive() && navigation && BuildEntryFolding::CostCellOf(navigation->FocusedItem())) {
        folding.FoldBack(navigation);
        return true;
    }
    return MireWindow::OnPressedBack();
}

void UIAlchemyBoostsWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    if (MireInput::IsGamepadActive()) return;
    // Leaving the gamepad ends the fold, since stepping into the costs belongs to gamepad
    // navigation.
    folding.Reset();
}

void UIAlchemyBoostsWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips{MireGameKeyTip::Select(true, false)};
    const Ref<UIBoostElement> boost = BoostOf(item);
    const bool onACost = static_cast<bool>(BuildEntryFolding::CostCellOf(item));
    // A boost that shows no ingredients has nothing to unfold, so it gets no Fold tip.
    if (boost && !boost->DisplayedIngredients().IsEmpty()) {
        tips.Add({GameKey::Fold, "tip_unfold", true, false});
    } else if (onACost) {
        tips.Add({GameKey::Fold, "tip_fold", true, false});
    }
    // On a cost the pad's way back folds it; at the keyboard Escape closes the window there too.
    if (onACost && MireInput::IsGamepadActive()) {
        // For a cost cell on a gamepad the tips are Select, Fold and Back, the last two both
        // reading "tip_fold". On a boost, Back is the usual closing tip and appears only if the
        // window has a close button.
        tips.Add({GameKey::Back, "tip_fold"});
    } else if (closeButton) {
        tips.Add(MireGameKeyTip::Back(true, false));
    }
    mireButtonTips->Print(tips, "  ");
}

}  // namespace hollowmere
