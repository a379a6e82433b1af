/*
 * Carries out what the player does at the alchemy table: filling and emptying places, choosing a
 * boost, setting the count, brewing, and steering by key or pad. Ingredients and boosts are chosen
 * in other windows, which report back through callbacks; the outcome is kept in the cells,
 * boostCraftElement and craftCount, and the tab is then redrawn. Choosing something takes nothing
 * from the stores. Brewing reads that shared state in a fixed order: ask the table, burn the
 * boost, ask again, take the requirements, start the mix, close. OnFrame keeps the held count
 * buttons and the free craft override going between presses.
 */
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIMultiInventoryWindow.h"
#include "game/ui/windows/stations/UIAlchemyBoostsWindow.h"
#include "game/ui/windows/stations/UIAlchemyWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataWorkbench.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// Flasks are counted apart from the ingredients in GetNeedItems: one for each mix of the count,
// taken by this id in TakeMixRequirements.
constexpr char FLASK_ID[] = "alchemy_flask";
// Tested both when the boosts are listed and when one is picked, so a craft whose id lacks it
// can't become the boost.
constexpr char BOOST_SUFFIX[] = "_boost";

// Both ends belong to the range: 0 and 5 pass, -1 and 6 fail.
bool InRuneRange(int value) { return value >= 0 && value <= UIAlchemyWindow::MAX_RUNES_OF_A_COLOUR; }

// Asks for the whole hierarchy to be active, so a button under a hidden parent doesn't count. The
// key handlers and the tips share this test and therefore agree on when + and - work.
bool IsUsable(const Ref<MireButton>& button) {
    return button && button->GetSceneObject()->IsActiveInHierarchy() && button->Interactable();
}

}  // namespace

// Ingredients

Ref<UIAlchemyIngredient> UIAlchemyWindow::SlotOf(const Ref<UIItemCell>& cell) const {
    // Null when the cell belongs to no place; the callers stop on that.
    return ingredients.Find([&](const Ref<UIAlchemyIngredient>& slot) { return slot && slot->cell == cell; });
}

void UIAlchemyWindow::OnIngredientPressed(Ref<UIItemCell> cell) {
    // Remembered because the picker's callback receives the picker's own cell, which doesn't tell
    // which place on the table is being filled.
    pickingSlot = SlotOf(cell);
    if (!pickingSlot) return;
    // Must be set before the picker opens, as its item condition reads it. The place being filled
    // is left out because its item will be replaced: with red 2 in one place and red 3 in this
    // one, the base is 2, not 5, so another item of red 3 still fits.
    sumBeforeItemSelect = SumOfSlots(pickingSlot);
    MireUI::GetWindow<UIMultiInventoryWindow>()->Open(New<UIMultiInventoryWindowData>(
        MainGame::GetPlayerData(), ItemCellAction{this, &UIAlchemyWindow::OnIngredientPicked},
        ItemCondition{this, [this](Ref<Item> item) { return IsItemValidForMix(item); }}, true));
}

void UIAlchemyWindow::OnIngredientPicked(Ref<UIItemCell> pickedCell) {
    const Ref<Item> picked = pickedCell ? pickedCell->DisplayingItem() : nullptr;
    const Ref<UIAlchemyIngredient> slot = pickingSlot;
    // Checked before anything changes: picking an empty cell leaves the picker open and the count
    // as it was.
    if (!picked || !slot) return;
    // The count was chosen for the earlier ingredients and doesn't carry over to the new mix.
    craftCount = 1;
    if (const Ref<UIItemCell> cell = slot->cell) {
        // The place gets a new item of count 1 with the same id, not the stack that was picked,
        // whose size is handed over separately. The stack itself stays in the inventory until the
        // brew.
        cell->Draw(New<Item>(picked->id, 1), true, picked->Count(), false, 1, false, 0, true);
        // The ingredients stand under the station's name, which their tooltip for the pad would cover from above.
        cell->SetTooltipPlacementPriority(TooltipPlacementPriority::BottomRight);
        BindIngredientCell(slot);
    }
    if (const Ref<SceneObject> plus = slot->plusObj) plus->SetActive(false);
    MireUI::GetWindow<UIMultiInventoryWindow>()->Close();
    RedrawAlchemyTabLite(nullptr);
}

void UIAlchemyWindow::OnIngredientPressed2(Ref<UIItemCell> cell) {
    const Ref<UIAlchemyIngredient> slot = SlotOf(cell);
    if (!slot) return;
    craftCount = 1;
    // Nothing has to be given back here, since the place held a stand-alone item and the player's
    // stack was not touched when it was picked.
    cell->DrawEmptyInteractable();
    BindIngredientCell(slot);
    if (const Ref<SceneObject> plus = slot->plusObj) plus->SetActive(true);
    RedrawAlchemyTabLite(nullptr);
}

// An ingredient must be meant for alchemy, its runes learnt by a survey, and keep every rune sum within 0 to 5.
bool UIAlchemyWindow::IsItemValidForMix(const Ref<Item>& item) const {
    // A null or empty item has no definition to judge and is refused like an item not meant for
    // alchemy.
    const Ref<ItemDef> definition = item && !item->IsEmpty() ? item->Definition() : nullptr;
    if (!definition || !definition->canBeUsedInAlchemy) return false;
    const Vector3Int runes = definition->GetRunesAsVector3Int();
    // An item with a survey needs that survey completed, and without a knowledge system it is
    // refused. An item with no survey passes this step just when all its runes are 0, because
    // there is no survey by which its runes could be learnt.
    if (const Ref<SurveyDef> survey = GameBalance::GetSurveyDefForItemOrNull(item->id)) {
        const Ref<KnowledgeSystem> knowledge = Progression::Knowledge();
        if (!knowledge || !knowledge->IsSurveyCompleted(survey)) return false;
    } else if (runes.x != 0 || runes.y != 0 || runes.z != 0) {
        return false;
    }
    // Each colour is tested on its own against the sum of the other places. With green at 4, an
    // item of green 1 gives 5 and passes, while green 2 gives 6 and is refused whatever its red
    // and blue.
    return InRuneRange(sumBeforeItemSelect.red + runes.x) && InRuneRange(sumBeforeItemSelect.green + runes.y) &&
           InRuneRange(sumBeforeItemSelect.blue + runes.z);
}

// Boosts

void UIAlchemyWindow::OnBoostBtnClick(Ref<UIItemCell>) { OpenCraftWindow(); }

void UIAlchemyWindow::OpenCraftWindow() {
    const Ref<WgoData> station = Station();
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (!station) return;
    // The flag says that this window made the player the worker, so that closing the boosts frees
    // the table just in that case. It is cleared first, or a worker found already in place would
    // be taken for one set here.
    playerSetAsWorkerForBoosts = false;
    if (!station->Worker() && player) playerSetAsWorkerForBoosts = station->TrySetWorker(player);

    List<Ref<CraftElement>> boosts;
    for (const auto& [extensionId, crafts] : WgoWorkbench::WorkbenchExtensionsCrafts(*station)) {
        for (const Ref<CraftDefBase>& craft : crafts) {
            const Ref<CraftDef> boost = As<CraftDef>(craft);
            // The prefix wins over the suffix: an id like "mix_a_boost" is left out, while
            // "a_boost" is listed.
            if (!boost || boost->id.starts_with("mix") || !boost->id.ends_with(BOOST_SUFFIX)) continue;
            const auto params = New<CraftParamsData>(boost->id, station, CraftParamsData::CraftParamsType::Common, -1);
            boosts.Add(New<CraftElement>(Ref<CraftDefBase>(boost), params));
        }
    }
    const auto record = New<UIAlchemyBoostsWindowData>(data->wgo, MainGame::GetPlayerData(), boosts,
                                                       BoostPressedCallback{this, &UIAlchemyWindow::OnBoostPressed},
                                                       BoostCanCraftFunction{this, &UIAlchemyWindow::CanPayBoost});
    // The closing callback is handed over with the record, so the worker is given back whether a
    // boost was picked or the player just left.
    MireUI::GetWindow<UIAlchemyBoostsWindow>()->Open(
        record, {this, [this](Ref<UIAlchemyBoostsWindowData>) { OnBoostsWindowClosed(); }});
}

bool UIAlchemyWindow::CanPayBoost(Ref<CraftElement>, List<Ref<NeedItemData>> needs) const {
    // Judges the needs it is given, not the element, against the player's worker inventory
    // together with the station. Without a player nothing can be paid.
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    return player && player->WorkerMultiInventory()->HasItemsById(needs, Station());
}

// The needs are not taken here: the table's craft takes them when the boost craft starts with the mix.
void UIAlchemyWindow::OnBoostPressed(Ref<CraftElement> element, List<Ref<NeedItemData>>) {
    if (!element || !element->Def()->id.ends_with(BOOST_SUFFIX)) return;
    // Kept until StartBoostCraft hands it to the table. A later pick replaces it, and the count of
    // mixes stays as it was, unlike after a change of ingredient.
    boostCraftElement = element;
    if (const Ref<UIItemCell> cell = boostItemCell)
        cell->DrawCustom(element->Definition()->GetCraftResultIcon(), 1, true);
    if (const Ref<SceneObject> empty = boostEmptyObj) empty->SetActive(false);
    BindBoostCell();
    UpdateBoostFuel();
    MireUI::GetWindow<UIAlchemyBoostsWindow>()->Close();
    RedrawAlchemyTabLite(nullptr);
}

void UIAlchemyWindow::OnBoostsWindowClosed() {
    if (!playerSetAsWorkerForBoosts) return;
    // Cleared before the worker is, so a second call finds nothing left to undo.
    playerSetAsWorkerForBoosts = false;
    if (const Ref<WgoData> station = Station()) station->ClearWorker();
}

void UIAlchemyWindow::OnBoostBtnClick2(Ref<UIItemCell> cell) {
    if (cell) cell->DrawEmptyInteractable();
    if (const Ref<SceneObject> empty = boostEmptyObj) empty->SetActive(true);
    BindBoostCell();
    // With no element, StartBoostCraft reports success at once and the mix is brewed without a
    // boost.
    boostCraftElement = nullptr;
    RedrawAlchemyTabLite(nullptr);
    UpdateBoostFuel();
}

// Brewing

// Nothing is taken before the table has said yes: a boost it refuses stops the brew, and the mix's own start is
// checked before its ingredients and flasks leave the stores.
void UIAlchemyWindow::OnStartMix() {
    const Ref<AlchemyMixDef> mixDef = GameBalance::GetAlchemyMixDef(mixCraftId);
    Log::Message("OnStartMix mixCraftId:[{0}] mixDef == null:[{1}]", mixCraftId, !mixDef);
    if (!mixDef) {
        Log::Error("#alch# Can't start mix, mixDef is missing. mixCraftId:[{0}]", mixCraftId);
        return;
    }
    if (!mixDef->AlchemyWorkBenchCraft() || !mixDef->Formula()) {
        Log::Error(
            "#alch# Can't start mix [{0}], invalid related defs. AlchemyWorkBenchCraft null:[{1}] Formula "
            "null:[{2}]",
            mixCraftId, !mixDef->AlchemyWorkBenchCraft(), !mixDef->Formula());
        return;
    }
    const Ref<WgoData> station = Station();
    const Ref<CraftComponent> crafts = station ? station->GetCraftComponent() : nullptr;
    if (!crafts) return;

    const auto params = New<CraftParamsData>(mixCraftId, station, CraftParamsData::CraftParamsType::Common, -1);
    const Ref<CraftElementMix> mix = New<CraftElementMix>(Ref<CraftDefBase>(mixDef), params);
    // The count has to be on the element before the table is asked, so that the answer is for the
    // whole batch and not for a single mix.
    mix->SetCount(craftCount);
    if (!TableAccepts(mix)) {
        Log::Message("#alch# The table refuses mix [{0}]", mixCraftId);
        return;
    }
    // False means that a chosen boost was refused; having no boost counts as success.
    if (!StartBoostCraft()) return;
    // Asked a second time because the boost has since run as a craft on the same table and used up
    // its needs, so the first answer may no longer hold.
    if (!TableAccepts(mix)) {
        Log::Error("#alch# The table refused mix [{0}] once its boost was burnt", mixCraftId);
        return;
    }
    currentCraftElement = mix;
    // Comes after the last check, so a refused mix costs no ingredients or flasks, and before
    // Close, while the places still hold the mix being paid for.
    TakeMixRequirements();
    crafts->TryStartCraft(currentCraftElement);
    station->ClearWorker();
    Close();
}

// Asks without starting anything. A craft already running on the table is a refusal whatever the
// status says. The station must exist, which OnStartMix has made sure of.
bool UIAlchemyWindow::TableAccepts(const Ref<CraftElementBase>& mix) const {
    const Ref<CraftComponent> crafts = Station()->GetCraftComponent();
    return !crafts->IsStarted() && crafts->GetStartCraftStatus(mix, nullptr) == CraftStatus::OK;
}

bool UIAlchemyWindow::StartBoostCraft() {
    if (!boostCraftElement) return true;
    const Ref<CraftComponent> crafts = Station()->GetCraftComponent();
    if (!crafts->TryStartCraft(boostCraftElement)) {
        Log::Message("#alch# The table refuses boost [{0}]", boostCraftElement->Def()->id);
        return false;
    }
    // The boost is finished at once instead of running its time. Left running, it would keep the
    // table started, and TableAccepts would then refuse the mix.
    crafts->TryFinishCurCraft();
    return true;
}

// Draws on two stores: the ingredients come from the player's worker inventory, the flasks from
// the station's. A count of 3 takes 3 flasks.
void UIAlchemyWindow::TakeMixRequirements() {
    if (const Ref<PlayerController> player = MainGame::GetPlayerController())
        player->WorkerMultiInventory()->RemoveItems(GetNeedItems());
    Station()->GetCraftableMultiInventory(true)->RemoveItemByCount(FLASK_ID, craftCount);
}

// The count of mixes

void UIAlchemyWindow::ChangeCraftCount(int delta) {
    if (delta == 0) return;
    // Keeps the count within 1 to 999 for steps of any size: 998 plus 5 stops at 999, and 3 minus
    // 5 gives -2, which becomes 1. At a limit the count stays equal and no redraw follows.
    int count = Math::Min(craftCount + delta, MAX_CRAFT_COUNT);
    if (count < 2) count = 1;
    if (count == craftCount) return;
    craftCount = count;
    RedrawAlchemyTabLite(nullptr);
}

bool UIAlchemyWindow::OnPlusPressed() {
    if (!IsUsable(plusBtn)) return false;
    // The press goes through the same hold changer that OnFrame ticks, so a press and the repeats
    // that follow it share one state.
    craftCountHold.Press(1, {this, &UIAlchemyWindow::ChangeCraftCount});
    return true;
}

bool UIAlchemyWindow::OnMinusPressed() {
    if (!IsUsable(minusBtn)) return false;
    craftCountHold.Press(-1, {this, &UIAlchemyWindow::ChangeCraftCount});
    return true;
}

void UIAlchemyWindow::TickCraftCountHold() {
    // A hold is dropped once another window covers this one, or a key kept down there would go on
    // changing the count here.
    if (!IsShownAndTop() || !data) {
        craftCountHold.Reset();
        return;
    }
    craftCountHold.Tick(GetCraftCountHoldDirection(), {this, &UIAlchemyWindow::ChangeCraftCount});
}

int UIAlchemyWindow::GetCraftCountHoldDirection() {
    // The pointer comes first and needs no focus, since it rests on the button itself. Keys and
    // stick count only while the mix is focused, because elsewhere they move the focus.
    const int pointer = HoldRepeatValueChanger::GetPointerHoldDirection(plusBtn, minusBtn);
    if (pointer != 0) return pointer;
    if (!IsResultFocused(GetGamepadNavigationController()->FocusedItem())) return 0;
    const int axis = HoldRepeatValueChanger::GetAxisHoldDirection(false);
    const Ref<MireButton> plus = plusBtn;
    const Ref<MireButton> minus = minusBtn;
    const bool plusHeld = plus && plus->Interactable() &&
                          (HoldRepeatValueChanger::IsAnyKeyHeld(GameKey::DpadRight, GameKey::Right) || axis > 0);
    const bool minusHeld = minus && minus->Interactable() &&
                           (HoldRepeatValueChanger::IsAnyKeyHeld(GameKey::DpadLeft, GameKey::Left) || axis < 0);
    // Both directions held cancel out, just as neither held does.
    if (plusHeld == minusHeld) return 0;
    return plusHeld ? 1 : -1;
}

// The count steps while the mix is lit: the brewed potion's cell, or the mark of a formula not learnt yet.
bool UIAlchemyWindow::IsResultFocused(const Ref<GamepadNavigationItem>& item) {
    return item && item == MixNavigationItem();
}

// Worked out from what the window draws, not from what is on screen: it is linked while the picker covers the window.
Ref<GamepadNavigationItem> UIAlchemyWindow::MixNavigationItem() const {
    const Ref<UIItemCell> cell = result;
    const Ref<GamepadNavigationItem> known = cell ? cell->GetGamepadNavigationItem() : nullptr;
    // The potion's cell is preferred, then the unknown mark; null means no mix is drawn, and
    // LinkKeyNeighbours then joins the boost and Brew directly.
    if (known && known->Active() && cell->GetSceneObject()->IsActiveSelf()) return known;
    const Ref<SceneObject> unknown = resultUnknown;
    const Ref<GamepadNavigationItem> mark = unknown ? unknown->GetComponent<GamepadNavigationItem>() : nullptr;
    return mark && unknown->IsActiveSelf() ? mark : nullptr;
}

Ref<GamepadNavigationItem> UIAlchemyWindow::BrewNavigationItem() const {
    const Ref<MireButton> button = createBtn;
    return button ? button->GetComponent<GamepadNavigationItem>() : nullptr;
}

// The arrows follow the picture: the mix lies under the boost and left of Brew, and nothing lies right of the boost
// or left of the first place. Without a mix, Down from the boost goes on to Brew and Left from Brew back to the boost.
void UIAlchemyWindow::LinkKeyNeighbours() {
    const Ref<UIItemCell> boostCell = boostItemCell;
    const Ref<GamepadNavigationItem> boost = boostCell ? boostCell->GetGamepadNavigationItem() : nullptr;
    const Ref<GamepadNavigationItem> brew = BrewNavigationItem();
    const Ref<GamepadNavigationItem> mix = MixNavigationItem();
    if (boost) {
        // The target is chosen at the time of the call, so the links have to be made again after
        // the mix appears or goes.
        boost->SetCustomDirectionItem(GUIDirection::Down, mix ? mix : brew);
        // An item linked to itself holds the focus in place when that arrow is pressed.
        boost->SetCustomDirectionItem(GUIDirection::Right, boost);
    }
    if (brew) brew->SetCustomDirectionItem(GUIDirection::Left, mix ? mix : boost);
    if (mix) {
        mix->SetCustomDirectionItem(GUIDirection::Up, boost);
        mix->SetCustomDirectionItem(GUIDirection::Down, brew);
    }
    const Ref<UIAlchemyIngredient> first = ingredients.IsEmpty() ? nullptr : Ref<UIAlchemyIngredient>(ingredients[0]);
    const Ref<UIItemCell> firstCell = first ? Ref<UIItemCell>(first->cell) : nullptr;
    if (const Ref<GamepadNavigationItem> place = firstCell ? firstCell->GetGamepadNavigationItem() : nullptr)
        place->SetCustomDirectionItem(GUIDirection::Left, place);
}

bool UIAlchemyWindow::OnHorizontalPressed(GameKey, GUIDirection direction, bool increase) {
    // These handlers take over the horizontal keys for the whole window, so away from the mix they
    // have to move the focus themselves.
    if (!IsResultFocused(GetGamepadNavigationController()->FocusedItem())) {
        GetGamepadNavigationController()->Navigate(direction);
        return true;
    }
    if (increase) {
        // The result is ignored on purpose of the key: at a limit the press still counts as
        // handled, and the focus stays on the mix instead of jumping sideways.
        OnPlusPressed();
    } else {
        OnMinusPressed();
    }
    return true;
}

// Frames, keys and tips

void UIAlchemyWindow::OnFrame() {
    TickCraftCountHold();
    MireWindow::OnFrame();
    TickFreeCraftOverride();
}

void UIAlchemyWindow::TickFreeCraftOverride() {
    const Ref<MireButton> button = createBtn;
    if (!button) return;
    if (RuntimeDevApi::FreeCraftHeld() && !cheatComboWasPressed) {
        // Saved just once per hold, on its first frame. Later frames would read back the true set
        // below, and releasing the keys would leave the button enabled.
        createButtonStateBeforePress = button->Interactable();
        button->SetInteractable(true);
        cheatComboWasPressed = true;
    } else if (!RuntimeDevApi::FreeCraftHeld() && cheatComboWasPressed) {
        button->SetInteractable(createButtonStateBeforePress);
        cheatComboWasPressed = false;
        UpdateStartTip();
    }
}

GameKeyDelegates UIAlchemyWindow::GetGameKeyDelegates() {
    // Starts from the base window's keys, so those not set below keep their usual handlers.
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::AlchemyStart, {this, &UIAlchemyWindow::OnAlchemyStartKey});
    keys.Set(GameKey::AlchemyBoost, {this, &UIAlchemyWindow::OnAlchemyBoostKey});
    keys.Set(GameKey::Left, {this, [this] { return OnHorizontalPressed(GameKey::Left, GUIDirection::Left, false); }});
    keys.Set(GameKey::Right, {this, [this] { return OnHorizontalPressed(GameKey::Right, GUIDirection::Right, true); }});
    keys.Set(GameKey::DpadLeft,
             {this, [this] { return OnHorizontalPressed(GameKey::DpadLeft, GUIDirection::Left, false); }});
    keys.Set(GameKey::DpadRight,
             {this, [this] { return OnHorizontalPressed(GameKey::DpadRight, GUIDirection::Right, true); }});
    return keys;
}

// A key that can't brew says why at the button, as the pointer resting on it would, and with a pad as well.
bool UIAlchemyWindow::OnAlchemyStartKey() {
    const Ref<MireButton> button = createBtn;
    if (!button) return false;
    // The button's state decides for the key as well, so while the free craft override holds it
    // enabled the key goes on to OnStartMix.
    if (!button->Interactable()) {
        UITooltip::ShowSimpleInfo(button, MireLocBase::L(brewHoverId));
        brewRefusalShown = true;
        return true;
    }
    OnStartMix();
    return true;
}

// Like a tooltip, the reason goes once the light leaves Brew; the mix changed, it may no longer hold.
void UIAlchemyWindow::HideBrewRefusal() {
    // Reads and clears the flag in one step: a reason not put up by the key is left alone, and
    // repeated calls do nothing.
    if (!std::exchange(brewRefusalShown, false)) return;
    const Ref<MireButton> button = createBtn;
    // The tooltip may have moved to another target since, and then it isn't this window's to hide.
    if (button && UITooltip::IsTooltipShowingAtTarget(button->GetRectTransform())) UITooltip::Hide();
}

void UIAlchemyWindow::OnFocusedItemChanged(Ref<GamepadNavigationItem> item) {
    if (item != BrewNavigationItem()) HideBrewRefusal();
    MireWindow::OnFocusedItemChanged(item);
}

bool UIAlchemyWindow::OnAlchemyBoostKey() {
    // Reports the key as not handled when there is no boost to choose or another window is on top.
    if (!HasAlchemyBoosts() || !IsShownAndTop()) return false;
    OpenCraftWindow();
    return true;
}

void UIAlchemyWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    // The key's name or the pad's button, whichever the player now uses.
    if (data) UpdateStartTip();
}

void UIAlchemyWindow::PrintTips() {
    if (!data) return;
    PrintTips(GetGamepadNavigationController()->FocusedItem());
}

void UIAlchemyWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!data || !mireButtonTips) return;
    List<MireGameKeyTip> tips{MireGameKeyTip::Select(true, false), MireGameKeyTip::Back(true, false)};
    if (HasAlchemyBoosts()) tips.Add(MireGameKeyTip{GameKey::AlchemyBoost, "ui_boost", true, false});
    if (IsResultFocused(item)) {
        // The step tips are added just for the focused mix, where these buttons change the count;
        // at a limit they stay listed but are marked unusable.
        tips.Add(MireGameKeyTip::StepRight(GameKey::DpadRight, "+", IsUsable(plusBtn), false));
        tips.Add(MireGameKeyTip::StepLeft(GameKey::DpadLeft, "-", IsUsable(minusBtn), false));
    }
    mireButtonTips->Print(tips, "  ");
}

}  // namespace hollowmere
