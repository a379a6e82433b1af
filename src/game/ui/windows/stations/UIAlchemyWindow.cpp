/*
 * Runs the window of an alchemy table, from its empty places to the preview of the brew. Open
 * draws a cell for each place in the station's inventory, and RedrawAlchemyTabLite then works out
 * which mix the cells and the boost make and refreshes the result, rune pips, flask count, buttons
 * and tips. The chosen ingredients are read back from the cells, while craftCount,
 * boostCraftElement and mixCraftId are shared by the drawing and counting methods. A change to any
 * of these shows up once RedrawAlchemyTabLite runs again.
 */
#include "game/ui/windows/stations/UIAlchemyWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/AlchemyFormulaDef.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/TalentDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerController.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/StationTestDraw.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/ui/windows/stations/UITalentIcon.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataWorkbench.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

constexpr char FLASK_ID[] = "alchemy_flask";
constexpr char RESULT_TALENT[] = "talent_blue";

// Both forms of SetShown ignore an expired or unset reference, so optional parts of the window
// need no check at the call.
void SetShown(const Weak<SceneObject>& object, bool shown) {
    if (const Ref<SceneObject> target = object) target->SetActive(shown);
}

template <class T>
void SetShown(const Weak<T>& component, bool shown) {
    if (const Ref<T> target = component) target->GetSceneObject()->SetActive(shown);
}

// A hidden slot counts as absent, because slots made for a larger table are kept and merely
// switched off.
bool IsShown(const Ref<UIAlchemyIngredient>& slot) { return slot && slot->GetSceneObject()->IsActiveSelf(); }

// Gives null for a hidden slot, a missing cell and an empty item alike. The visibility test
// matters, as a hidden slot's cell is not redrawn and may still hold an item from an earlier
// table.
Ref<Item> ItemIn(const Ref<UIAlchemyIngredient>& slot) {
    const Ref<UIItemCell> cell = IsShown(slot) ? Ref<UIItemCell>(slot->cell) : nullptr;
    const Ref<Item> item = cell ? cell->DisplayingItem() : nullptr;
    return item && !item->IsEmpty() ? item : nullptr;
}

void AddRunes(RuneSum& sum, Vector3Int runes) {
    sum.red += runes.x;
    sum.green += runes.y;
    sum.blue += runes.z;
}

// Lights the first pips up to the sum: with 5 pips and a sum of 3, pips 0 to 2 are on and 3 and 4
// off. A sum above the number of pips lights them all.
void ShowPips(const List<Weak<SceneObject>>& pips, int sum) {
    for (int i = 0; i < pips.Count(); ++i) SetShown(pips[i], i < sum);
}

// A grey Brew says why it is grey when hovered.
std::string BrewHoverId(bool isEmpty, bool hasMix, bool enoughItems, bool enoughFlasks) {
    // The first reason that applies wins. The missing mix has to be tested before the items, since
    // enoughItems stays false when there is no mix to count for.
    if (isEmpty) return "tt_alchemy_start_empty";
    if (!hasMix) return "tt_alchemy_start_no_mix";
    if (!enoughItems) return "tt_alchemy_start_no_items";
    if (!enoughFlasks) return "tt_alchemy_start_no_flasks";
    return "tt_alchemy_start";
}

}  // namespace

REFLECT(UIAlchemyIngredient, Behaviour) {
    FIELD(cell);
    FIELD(plusObj);
}

REFLECT(UIAlchemyWindow, MireWindowBase) {
    FIELD(uiInfoWidget);
    FIELD(slotTemplate);
    FIELD(result);
    FIELD(emptyResultObj);
    FIELD(resultUnknown);
    FIELD(fuelResultLabel);
    FIELD(fuelResultEnoughStyle);
    FIELD(fuelResultNotEnoughStyle);
    FIELD(talentIconResult);
    FIELD(createBtn);
    FIELD(boostItemCell);
    FIELD(boostEmptyObj);
    FIELD(boostLockedObject);
    FIELD(fuelBoostLabel);
    FIELD(plusBtn);
    FIELD(minusBtn);
    FIELD(startTip);
    FIELD(smallFlaskObj);
    FIELD(bigFlaskObj);
    FIELD(smallRedFill);
    FIELD(smallGreenFill);
    FIELD(smallBlueFill);
    FIELD(bigRedFill);
    FIELD(bigGreenFill);
    FIELD(bigBlueFill);
    METHOD(OnStartMix);
}

// Set-up

void UIAlchemyWindow::Init() {
    MireWindow::Init();
    // The template stays hidden and serves as a pattern; DisplayAlchemyTab switches on the copies
    // it needs.
    SetShown(slotTemplate, false);
    if (const Ref<MireButton> button = createBtn) button->onClick.Add(this, &UIAlchemyWindow::OnStartMix);
    // Each click steps, however soon after the one before, so the hold starts afresh at every press.
    if (const Ref<MireButton> button = plusBtn)
        button->onDown.Add(this, [this] {
            craftCountHold.Reset();
            OnPlusPressed();
        });
    if (const Ref<MireButton> button = minusBtn)
        button->onDown.Add(this, [this] {
            craftCountHold.Reset();
            OnMinusPressed();
        });
    AttachAlchemyMouseTooltips();
    // The event is raised through the stack controller for other windows too, so the handler has
    // to sort out which closings concern it.
    MireWindowsStackController::OnWindowClosed.Add(this, &UIAlchemyWindow::OnWindowClosedInStack);
}

void UIAlchemyWindow::AttachAlchemyMouseTooltips() {
    // The tooltip goes on the part's parent, and a missing part or parent gives null.
    const auto parentOf = [](const Ref<SceneElement>& part) -> Ref<SceneObject> {
        const Ref<Transform> parent = part ? part->GetTransform()->Parent() : nullptr;
        return parent ? parent->GetSceneObject() : nullptr;
    };
    UIMouseTooltip::Attach(parentOf(Ref<TextLabel>(fuelResultLabel)), "tt_alchemy_3", {}, true);
    UIMouseTooltip::Attach(parentOf(Ref<TextLabel>(fuelBoostLabel)), "tt_alchemy_5", {}, true);
    const Ref<SceneObject> flasks = parentOf(Ref<SceneObject>(smallFlaskObj));
    if (!flasks) return;
    UIMouseTooltip::Attach(flasks, "tt_alchemy_6", {}, true, true);
    const Ref<Transform> frame = flasks->GetTransform()->Parent();
    // Found by its name in the scene, so renaming that object would leave it without this tooltip.
    if (const Ref<Transform> decor = frame ? frame->Find("Decor_2") : nullptr)
        UIMouseTooltip::Attach(decor->GetSceneObject(), "tt_alchemy_7", {}, true, false,
                               UIMouseTooltipEdges{0, 50, 0, 0});
}

void UIAlchemyWindow::OnWindowClosedInStack(Ref<MireWidgetBase> window) {
    // Only the closing of a craft window matters, and only while this window is shown with a
    // record. The redraw counts items and flasks again, and null makes it work out the mix from
    // the cells.
    if (isShown && data && Is<UICraftWindow>(window)) RedrawAlchemyTabLite(nullptr);
}

Ref<WgoData> UIAlchemyWindowData::Station() const { return wgo ? wgo->Data() : nullptr; }

// Null until the window has a record with a world object, so callers test the result before using
// it.
Ref<WgoData> UIAlchemyWindow::Station() const { return data ? data->Station() : nullptr; }

// Opening and closing

void UIAlchemyWindow::Open(Ref<UIAlchemyWindowData> record) {
    // Station() reads data, so the base call has to come before the info widget and the slots are
    // drawn.
    MireWindow::Open(record);
    if (const Ref<UIInfoWidget> info = uiInfoWidget) info->Draw(New<UIInfoWidgetData>(Station(), std::string(), true));
    DisplayAlchemyTab();
    if (const Ref<RectTransform> root = GetRectTransform()) Layout::RebuildNow(root);
    // Opened by the keys, the first place is lit, so the first arrow already moves on from it.
    if (!MireInput::IsGamepadActive()) LightPreferredItem();
}

// The first ingredient cell takes the light; with no slots or no cell there is nothing to light.
Ref<GamepadNavigationItem> UIAlchemyWindow::GetFocusedNavigationItem() {
    const Ref<UIAlchemyIngredient> first = ingredients.IsEmpty() ? nullptr : Ref<UIAlchemyIngredient>(ingredients[0]);
    const Ref<UIItemCell> cell = first ? Ref<UIItemCell>(first->cell) : nullptr;
    return cell ? cell->GetGamepadNavigationItem() : nullptr;
}

void UIAlchemyWindow::Close() {
    // Done before the base call, while the station can still be reached through data.
    ClearPlayerWorker();
    craftCountHold.Reset();
    MireWindow::Close();
}

void UIAlchemyWindow::Hide() {
    if (const Ref<UIInfoWidget> info = uiInfoWidget) info->Hide();
    MireWindow::Hide();
}

void UIAlchemyWindow::ClearPlayerWorker() {
    const Ref<WgoData> station = Station();
    if (!station) return;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // Only the player is taken off the station; another worker stays at its post.
    if (player && station->Worker() == Ref<IWorker>(player)) station->ClearWorker();
}

// Drawing

void UIAlchemyWindow::DisplayAlchemyTab() {
    const Ref<WgoData> station = Station();
    if (!station) return;
    const bool hasBoosts = HasAlchemyBoosts();
    SetShown(boostItemCell, hasBoosts);
    SetShown(boostLockedObject, !hasBoosts);
    // Without boosts there is no fuel to show, and the notice takes its place.
    if (const Ref<TextLabel> fuel = fuelBoostLabel; fuel && fuel->GetTransform()->Parent())
        fuel->GetTransform()->Parent()->GetSceneObject()->SetActive(hasBoosts);
    // The state of the last opening is dropped before anything is drawn from it: the fuel label
    // below then reads 0, and the mix is worked out without a boost.
    craftCount = 1;
    sumBeforeItemSelect = {};
    currentCraftElement = nullptr;
    boostCraftElement = nullptr;
    if (const Ref<UIItemCell> cell = boostItemCell) cell->DrawEmptyInteractable();
    SetShown(boostEmptyObj, true);
    BindBoostCell();
    UpdateBoostFuel();

    // All slots are hidden and the first few shown again, so they are reused between openings.
    // Going from a table with 3 places to one with 2 leaves the slot at index 2 hidden, and ItemIn
    // skips it.
    for (const Ref<UIAlchemyIngredient>& slot : ingredients) slot->GetSceneObject()->SetActive(false);
    const int size = station->Definition()->inventorySize;
    for (int i = 0; i < size; ++i) {
        // A slot is copied from the template only when the list has none at this index yet.
        if (!ingredients.HasIndex(i)) ingredients.Add(MakeSlot());
        const Ref<UIAlchemyIngredient> slot = ingredients[i];
        if (!slot) continue;
        slot->GetSceneObject()->SetActive(true);
        if (const Ref<UIItemCell> cell = slot->cell) cell->DrawEmptyInteractable();
        BindIngredientCell(slot);
        SetShown(slot->plusObj, true);
        if (const Ref<SceneObject> plus = slot->plusObj) UIMouseTooltip::Attach(plus, "tt_alchemy_2");
    }
    // Tied to the flask switches below: 2 places give the small flask and 3 the big one. DrawPips
    // fills the set chosen here, so the flag and the shown flask must agree.
    isBigView = size > 2;
    SetShown(bigFlaskObj, size >= 3);
    SetShown(smallFlaskObj, size < 3);
    // Comes after the loop so that newly made cells are there when navigation gathers its items.
    if (MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
    // Runs last, since it reads the slots, the boost and isBigView set above.
    RedrawAlchemyTabLite(nullptr);
}

Ref<UIAlchemyIngredient> UIAlchemyWindow::MakeSlot() {
    const Ref<UIAlchemyIngredient> pattern = slotTemplate;
    if (!pattern) return nullptr;
    // The copy gets the template's parent, so it stands among the other slots.
    return Instantiate(pattern, pattern->GetTransform()->Parent());
}

void UIAlchemyWindow::BindIngredientCell(const Ref<UIAlchemyIngredient>& slot) {
    const Ref<UIItemCell> cell = slot->cell;
    if (!cell) return;
    // Slots are bound at each opening, so the old handlers go first; otherwise one press would be
    // answered several times after a few openings.
    cell->OnItemCellPress.Clear();
    cell->OnItemCellPress2.Clear();
    cell->OnItemCellPress.Add(this, &UIAlchemyWindow::OnIngredientPressed);
    cell->OnItemCellPress2.Add(this, &UIAlchemyWindow::OnIngredientPressed2);
}

void UIAlchemyWindow::BindBoostCell() {
    const Ref<UIItemCell> cell = boostItemCell;
    if (!cell) return;
    cell->OnItemCellPress.Clear();
    cell->OnItemCellPress2.Clear();
    cell->OnItemCellPress.Add(this, &UIAlchemyWindow::OnBoostBtnClick);
    cell->OnItemCellPress2.Add(this, &UIAlchemyWindow::OnBoostBtnClick2);
    // This is assigned and not added to a list, so it needs no clearing when the cell is bound
    // again.
    cell->CustomTooltipShowAction = {this, &UIAlchemyWindow::ShowBoostTooltip};
}

void UIAlchemyWindow::ShowBoostTooltip(Ref<UIItemCell> cell) {
    // An empty boost cell shows no tooltip, as there is no craft to describe.
    if (!boostCraftElement || !cell) return;
    UITooltip::ShowAlchemyBoostInfo(cell->GetRectTransform(), boostCraftElement->Definition());
}

// Brings the whole window in line with the current choice. A mix passed in sets the id directly;
// with null the id is built from the ingredients in the cells and the boost.
void UIAlchemyWindow::RedrawAlchemyTabLite(Ref<AlchemyMixDef> mix) {
    const Ref<WgoData> station = Station();
    if (!station) return;
    UpdateCountInWindow();
    // Switched off up front and switched on again by DrawResult, so a choice without a mix shows
    // no talent.
    if (const Ref<UITalentIcon> talent = talentIconResult) talent->GetSceneObject()->SetActive(false);
    const Ref<CraftDef> boost = boostCraftElement ? boostCraftElement->Definition() : nullptr;
    // Stored before the items are counted, because GetNeedItems looks the mix up again by this id.
    mixCraftId = mix ? mix->id : AlchemyMixDef::MixId(ChosenIngredientIds(), boost);
    const Ref<AlchemyMixDef> mixDef = GameBalance::GetAlchemyMixDef(mixCraftId);

    const int flasks = FlasksAtStation();
    if (const Ref<TextLabel> label = fuelResultLabel) {
        label->SetText(UIExtensions::FontIcon(FLASK_ID) + std::to_string(craftCount));
        // Each brew takes one flask. With 3 flasks and a count of 4 the label turns to the
        // not-enough style, while 4 flasks are just enough.
        const Ref<TextStyle> style = flasks < craftCount ? fuelResultNotEnoughStyle : fuelResultEnoughStyle;
        if (style) style->ApplyStyle(label);
    }

    bool enoughItems = false;
    if (mixDef) {
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        // The needs already include craftCount, so 1 is passed here. Ingredients are looked for in
        // the player's worker inventories, flasks in the station's.
        enoughItems = player && player->WorkerMultiInventory()->HasItemsById(GetNeedItems(), 1);
        Log::Message("#mix# Has mix with id: {0} enoughMastery:[{1}] enoughItems:[{2}] enoughFlasks:[{3}]", mixCraftId,
                     true, enoughItems, flasks >= craftCount);
        DrawResult(mixDef);
    } else {
        Log::Message("#mix# No mix with id: {0}", mixCraftId);
        DrawNoResult();
    }
    // The pips follow the runes of the cells and the boost, whether or not they make a mix.
    DrawPips(CalcSum());

    const bool canStart = mixDef && enoughItems && flasks >= craftCount;
    if (const Ref<MireButton> button = createBtn) {
        button->SetInteractable(canStart);
        // A boost alone already counts as a choice, so the hover text then speaks of a missing mix
        // and not of an empty table.
        const bool isEmpty = ChosenIngredientIds().IsEmpty() && !boostCraftElement;
        brewHoverId = BrewHoverId(isEmpty, mixDef != nullptr, enoughItems, flasks >= craftCount);
        UIMouseTooltip::Attach(button->GetSceneObject(), brewHoverId);
    }
    // The count cannot go below 1. Plus needs only a mix: when stores run short the count may
    // still rise, and Brew turns grey.
    if (const Ref<MireButton> button = minusBtn) button->SetInteractable(mixDef && craftCount > 1);
    if (const Ref<MireButton> button = plusBtn) button->SetInteractable(mixDef != nullptr);
    // Must follow the change to the Brew button, whose state UpdateStartTip reads back.
    UpdateStartTip();
    HideBrewRefusal();
    LinkKeyNeighbours();
    PrintTips();
    FitFootToItsTips();
}

void UIAlchemyWindow::DrawResult(const Ref<AlchemyMixDef>& mixDef) {
    const Ref<UIItemCell> cell = result;
    const Ref<UITalentIcon> talent = talentIconResult;
    const Ref<TalentDef> talentDef = GameBalance::Me()->GetDataOrNull<TalentDef>(RESULT_TALENT);
    const Ref<AlchemyFormulaDef> formula = mixDef->Formula();
    // The result is revealed only if the mix belongs to a formula the player knows. Without a
    // formula or a knowledge system it counts as unknown.
    const bool known = formula && Progression::Knowledge() && Progression::Knowledge()->IsAlchemyFormulaKnown(formula);
    if (known && cell) {
        cell->Draw(New<Item>(mixDef->ResultId(), craftCount), false, -1, false, 1, false, 0, true);
        cell->SetShowMouseSelectionFrame(false);
        // Turns back on what DrawNoResult switches off, since the same cell serves both cases.
        if (const Ref<MireButton> button = cell->GetMireButton()) button->SetInteractable(true);
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->SetActive(true);
        cell->GetSceneObject()->SetActive(true);
        SetShown(resultUnknown, false);
        SetShown(emptyResultObj, false);
        if (talent) {
            talent->GetSceneObject()->SetActive(true);
            talent->Draw(talentDef, std::to_string(mixDef->talentLock));
        }
        if (const Ref<UIMouseTooltip> tooltip = cell->GetComponent<UIMouseTooltip>()) tooltip->SetEnabled(false);
        return;
    }
    // An unknown mix hides the result cell behind the unknown sign but still shows its talent. It
    // can be brewed all the same, because canStart does not ask whether the formula is known.
    if (cell) cell->GetSceneObject()->SetActive(false);
    SetShown(resultUnknown, true);
    SetShown(emptyResultObj, false);
    if (talent) {
        talent->GetSceneObject()->SetActive(true);
        talent->Draw(talentDef, mixDef->talentLock, true, false);
    }
}

// Keeps the empty cell in view, but it cannot be pressed and keys and gamepad pass it by. The
// talent icon needs no care here, as RedrawAlchemyTabLite has already hidden it.
void UIAlchemyWindow::DrawNoResult() {
    if (const Ref<UIItemCell> cell = result) {
        cell->DrawEmpty(true, true, true);
        if (const Ref<MireButton> button = cell->GetMireButton()) button->SetInteractable(false);
        if (const Ref<GamepadNavigationItem> item = cell->GetGamepadNavigationItem()) item->SetActive(false);
        cell->GetSceneObject()->SetActive(true);
        if (const Ref<UIMouseTooltip> tooltip = cell->GetComponent<UIMouseTooltip>()) tooltip->SetLocalizationId({});
    }
    SetShown(resultUnknown, false);
    SetShown(emptyResultObj, true);
}

void UIAlchemyWindow::DrawPips(RuneSum sum) {
    if (isBigView) {
        ShowPips(bigRedFill, sum.red);
        ShowPips(bigGreenFill, sum.green);
        ShowPips(bigBlueFill, sum.blue);
        return;
    }
    ShowPips(smallRedFill, sum.red);
    ShowPips(smallGreenFill, sum.green);
    ShowPips(smallBlueFill, sum.blue);
}

// Follows the same choice of flask as DrawPips. 0 is red, 1 is green and any other value gives
// blue.
const List<Weak<SceneObject>>& UIAlchemyWindow::PipsOf(int colour) const {
    if (colour == 0) return isBigView ? bigRedFill : smallRedFill;
    if (colour == 1) return isBigView ? bigGreenFill : smallGreenFill;
    return isBigView ? bigBlueFill : smallBlueFill;
}

void UIAlchemyWindow::UpdateStartTip() {
    const Ref<TextLabel> tip = startTip;
    const Ref<MireButton> button = createBtn;
    if (!tip) return;
    // The tip copies the Brew button's state, so the two agree on whether brewing can start; with
    // no button it shows as unavailable.
    const bool canStart = button && button->Interactable();
    tip->SetText(MireGameKeyTip::Get(GameKey::AlchemyStart, MireLocBase::L("hint_alchemy"), canStart, false, false));
}

// Each cell shows how many of its item the whole order takes, not just its own place. With the
// same herb in two slots and a count of 3, both cells show 2 * 3 = 6.
void UIAlchemyWindow::UpdateCountInWindow() {
    for (const Ref<UIAlchemyIngredient>& slot : ingredients) {
        const Ref<Item> item = ItemIn(slot);
        if (!item) continue;
        int same = 0;
        for (const Ref<UIAlchemyIngredient>& other : ingredients) {
            const Ref<Item> otherItem = ItemIn(other);
            if (otherItem && otherItem->id == item->id) ++same;
        }
        // The cell needs no check, because ItemIn returned an item from it.
        Ref<UIItemCell>(slot->cell)->OnMultiplierChange(same * craftCount, true);
    }
    const Ref<UIItemCell> cell = result;
    if (cell && cell->DisplayingItem()) cell->OnMultiplierChange(craftCount, true);
}

// Sums and stores

List<std::string> UIAlchemyWindow::ChosenIngredientIds() const {
    // Ids keep the order of the slots, and an item lying in two slots is listed twice.
    List<std::string> ids;
    for (const Ref<UIAlchemyIngredient>& slot : ingredients) {
        if (const Ref<Item> item = ItemIn(slot)) ids.Add(item->id);
    }
    return ids;
}

// Adds up the runes of the visible, filled slots, leaving one out if asked; null leaves none out.
RuneSum UIAlchemyWindow::SumOfSlots(const Ref<UIAlchemyIngredient>& skipped) const {
    RuneSum sum;
    for (const Ref<UIAlchemyIngredient>& slot : ingredients) {
        const Ref<Item> item = slot == skipped ? nullptr : ItemIn(slot);
        const Ref<ItemDef> definition = item ? item->Definition() : nullptr;
        if (definition) AddRunes(sum, definition->GetRunesAsVector3Int());
    }
    return sum;
}

// The boost adds its own boost runes to the slots' sum: (1, 0, 0) and (0, 2, 0) with a boost of
// (0, 0, 1) give red 1, green 2, blue 1. The craft count plays no part.
RuneSum UIAlchemyWindow::CalcSum() const {
    RuneSum sum = SumOfSlots(nullptr);
    if (boostCraftElement) AddRunes(sum, boostCraftElement->Definition()->GetBoostRunesAsVector3Int());
    return sum;
}

int UIAlchemyWindow::FlasksAtStation() const {
    const Ref<WgoData> station = Station();
    // Without a station there are no flasks, so the comparison with craftCount fails, as the count
    // starts at 1.
    return station ? station->GetCraftableMultiInventory(true)->GetTotalCount(FLASK_ID) : 0;
}

// Works from the mixCraftId of the last redraw, and an empty or unknown id gives an empty list.
// Each ingredient gets its own need, so a mix of a, a and b at a count of 2 gives three needs of
// 2, two of them for a.
List<Ref<NeedItemData>> UIAlchemyWindow::GetNeedItems() const {
    List<Ref<NeedItemData>> needs;
    const Ref<AlchemyMixDef> mixDef = mixCraftId.empty() ? nullptr : GameBalance::GetAlchemyMixDef(mixCraftId);
    if (!mixDef) return needs;
    for (const std::string& itemId : mixDef->ingredients) needs.Add(New<NeedItemData>(itemId, craftCount));
    return needs;
}

// A station offers boosts when its workbench extensions bring at least one craft.
bool UIAlchemyWindow::HasAlchemyBoosts() const {
    const Ref<WgoData> station = Station();
    return station && !WgoWorkbench::WorkbenchExtensionsCrafts(*station).IsEmpty();
}

// Shows the boost's need for fire as counted for this station, or 0 when there is no boost or it
// needs none. The figure is not multiplied by craftCount.
void UIAlchemyWindow::UpdateBoostFuel() {
    int fire = 0;
    if (boostCraftElement) {
        const Ref<CraftDef> boost = boostCraftElement->Definition();
        const Ref<NeedItemData> need =
            boost->needItems.Find([](const Ref<NeedItemData>& each) { return each->id == "fire"; });
        if (need) fire = need->GetCount(Station());
    }
    if (const Ref<TextLabel> label = fuelBoostLabel)
        label->SetText(UIExtensions::FontIcon("fire") + std::to_string(fire));
}

// Developer previews: an alchemy table beside the player, stocked with flasks.

void UIAlchemyWindow::TestDraw() {
    // The callback gets the station's data and puts the flasks into its own inventory.
    StationTestDraw::SpawnAndInteract("alchemy_mix", [](const Ref<WgoData>& station) {
        station->GetInventory()->AddItemToInventory(New<Item>(FLASK_ID, 5));
    });
}

// Same preview with another table and ten flasks, leaving room for higher counts before the flasks
// run short.
void UIAlchemyWindow::TestDrawFull() {
    StationTestDraw::SpawnAndInteract("alchemy_mix_2", [](const Ref<WgoData>& station) {
        station->GetInventory()->AddItemToInventory(New<Item>(FLASK_ID, 10));
    });
}

}  // namespace hollowmere
