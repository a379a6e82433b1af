/*
 * Draws the parts that the body table windows share, prints their key tips and picks the cell that
 * gets the focus. The window template calls DrawBodyParts on each redraw and prints the tips after
 * it; on opening it also lights the first cell. Derived windows supply the collar text, the test
 * table, the take-body action and whether a body lies there, and the code here asks them for
 * these.
 */
#include "game/ui/windows/stations/BodyTableWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/MireLoc.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/BodyTableWindowData.h"
#include "game/ui/windows/stations/BodyTableWindowParts.h"
#include "game/ui/windows/stations/StationTestDraw.h"
#include "game/ui/windows/stations/UICorpseWidget.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

namespace {

using Parts = BodyTableWindowParts;

}  // namespace

REFLECT(BodyTableWindowBase, MireWindowBase) {
    FIELD(infoWidget);
    FIELD(corpseWidget);
    FIELD(bodyOrgansInventoryWidget);
    FIELD(bodyPocketInventoryWidget);
    FIELD(collarSkullsTxt);
    FIELD(unknownOrgansTxt);
}

void BodyTableWindowBase::DrawBodyParts(const Ref<BodyTableWindowData>& record) {
    // DrawPart passes over a part whose widget or record is null, so a window may lack some of
    // them.
    Parts::DrawPart(corpseWidget, record->CorpseWidgetData);
    Parts::DrawPart(bodyPocketInventoryWidget, record->BodyPocketInventoryWidgetData);
    Parts::DrawPart(bodyOrgansInventoryWidget, record->BodyOrgansInventoryWidgetData);
    Parts::DrawPart(infoWidget, record->InfoWidgetData);
    UpdateCollarSkullsTxt();
    UpdateUnknownOrgansTxt(record);
    // Comes after the parts are drawn, because drawing can change which cells the pad may move
    // between. An empty table switches the navigation off.
    if (MireInput::IsGamepadActive()) Parts::UpdateGamepadNavigation(GetGamepadNavigationController(), record->IsEmpty);
    // Rebuilt last, when the parts and both texts have their new contents, so that the layout is
    // measured from these.
    if (const Ref<RectTransform> root = GetRectTransform()) Layout::RebuildNow(root);
}

void BodyTableWindowBase::HideBodyParts() {
    Parts::HidePart(corpseWidget);
    Parts::HidePart(bodyPocketInventoryWidget);
    Parts::HidePart(bodyOrgansInventoryWidget);
    Parts::HidePart(infoWidget);
}

void BodyTableWindowBase::UpdateCollarSkullsTxt() {
    if (collarSkullsTxt) collarSkullsTxt->SetText(GetCollarSkullsText());
}

void BodyTableWindowBase::UpdateUnknownOrgansTxt(const Ref<BodyTableWindowData>& record) {
    const Ref<TextLabel> label = unknownOrgansTxt;
    if (!label) return;
    // Both conditions must hold. For an empty table the organs are not even asked about: the label
    // gets an empty text and its object is switched off, so it takes no part in the layout.
    const bool shown = !record->IsEmpty && UIFixedTypeItemCell::IsAnyMainOrganUnknown();
    label->SetText(shown ? MireLoc::L("ui_organs_unknown") : std::string());
    label->GetSceneObject()->SetActive(shown);
}

GameKeyDelegates BodyTableWindowBase::GetGameKeyDelegates() {
    // Starts from the base window's keys, so the take-body key is added to them rather than
    // replacing them.
    GameKeyDelegates keys = MireWindowBase::GetGameKeyDelegates();
    keys.Set(GameKey::ExtractBody, {this, &BodyTableWindowBase::OnTakeBodyButtonPressed});
    return keys;
}

void BodyTableWindowBase::LightFirstCellWithKeyboard() {
    // The cell is lit before the tips are printed, because PrintTips reads the focused item. The
    // foot is fitted last, to the tips just printed.
    if (HoldsABody()) LightFirstItemWithKeyboard();
    PrintTips();
    FitFootToItsTips();
}

namespace {

List<Ref<GamepadNavigationItem>> AvailableItemsIn(const Ref<Component>& part) {
    if (!part) return {};
    return part->GetComponentsInChildren<GamepadNavigationItem>().FindAll(
        [](const Ref<GamepadNavigationItem>& item) { return item->IsAvailable(); });
}

}  // namespace

Ref<GamepadNavigationItem> BodyTableWindowBase::GetFocusedNavigationItem() {
    const Ref<BodyOrgansInventoryWidget> organs = bodyOrgansInventoryWidget;
    const Ref<BodyPocketInventoryWidget> pockets = bodyPocketInventoryWidget;
    const List<Ref<GamepadNavigationItem>> organCells = AvailableItemsIn(organs);
    // Organs go in before pockets and Find returns the first match, so a pressable organ wins over
    // any pocket. With organs [question mark, heart] and pockets [coin] the heart is chosen; with
    // organs [question mark] alone and the same pockets, the coin.
    List<Ref<GamepadNavigationItem>> cells = organCells;
    cells.AddRange(AvailableItemsIn(pockets));
    if (const Ref<GamepadNavigationItem> pressable = cells.Find(&UIItemCell::TakesAPress)) return pressable;
    // Reached when no cell takes a press. Pocket cells are not considered here, and the result is
    // null when no organ cell is available.
    return organCells.FirstOrDefault();
}

void BodyTableWindowBase::PrintTips() { PrintTips(GetGamepadNavigationController()->FocusedItem()); }

// The cells of an empty table take no press, nor does a question mark.
void BodyTableWindowBase::PrintTips(Ref<GamepadNavigationItem> item) {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    // With nothing focused the select tip still shows while a body lies there; a focused cell that
    // takes no press removes it.
    if (HoldsABody() && (!item || UIItemCell::TakesAPress(item))) tips.Add(MireGameKeyTip::Select(true, false));
    if (closeButton) tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips);
}

// Developer previews: a table beside the player, used as the player would use it.

void BodyTableWindowBase::TestDraw() { StationTestDraw::SpawnAndInteract(std::string(TestTableId())); }

void BodyTableWindowBase::TestDrawBody() {
    StationTestDraw::SpawnAndInteract(std::string(TestTableId()),
                                      [](const Ref<WgoData>& table) { StationTestDraw::PutBodyOn(table, "body_0_2"); });
}

void BodyTableWindowBase::TestZombieSmallCollar() { PutZombieBodyOnTestTable("collar_bronze"); }

void BodyTableWindowBase::TestZombieBigCollar() { PutZombieBodyOnTestTable("collar_big"); }

void BodyTableWindowBase::PutZombieBodyOnTestTable(std::string collarId) {
    // The collar id is captured by value, so the callback does not depend on this method's
    // parameter still being alive when it runs.
    StationTestDraw::SpawnAndInteract(std::string(TestTableId()), [collarId](const Ref<WgoData>& table) {
        StationTestDraw::PutZombieBodyOn(table, collarId);
    });
}

}  // namespace hollowmere
