/*
 * Runs the resurrection table's window: it shows the body, its skulls and organs, the collar and
 * the needed items, and starts the preparation. Redraw draws everything from the record, while
 * RedrawLite repeats just the collar, the start button, its reasons and the tips. The lighter pass
 * runs when the record reports a new collar, and when OnFrame sees that the start condition has
 * changed. Mouse, keys and pad reach the same handlers, which check the state themselves. The name
 * roll changes the record and then updates the label and portrait directly.
 */
#include "game/ui/windows/stations/UIResurrectionWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/BodyDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/tooltips/widgets/UIWorkerIcon.h"
#include "game/ui/windows/inventory/BodyInventoryWidgets.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"
#include "game/ui/windows/stations/BodyTableWindowParts.h"
#include "game/ui/windows/stations/NeedItemsWidget.h"
#include "game/ui/windows/stations/StationTestDraw.h"
#include "game/ui/windows/stations/UICorpseWidget.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieSkinHelper.h"

namespace hollowmere {

namespace {

constexpr std::string_view TABLE_ID = "resurrection_table_1";

// An empty id stays empty and is not looked up as a text.
std::string Localized(const std::string& id) { return id.empty() ? std::string() : MireLocBase::L(id); }

// "Missing: embalming fluid, a collar": the short names of the reasons, whose whole words the prepare button's
// tooltip gives.
std::string MissingList(const List<std::string>& reasons) {
    // Each reason is a text id, and its short form is the same id with `_short` added. Two reasons
    // give two names with a comma between them, set into the localized sentence. No reasons give
    // an empty string, without the leading words.
    std::string names;
    for (const std::string& reason : reasons) {
        if (!names.empty()) names += ", ";
        names += MireLocBase::L(reason + "_short");
    }
    return names.empty() ? names : MireLocBase::L("ui_resurrection_missing", names);
}

void SetActive(const Weak<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

REFLECT(UIResurrectionWindow, MireWindowBase) {
    FIELD(infoWidget);
    FIELD(corpseWidget);
    FIELD(bodyOrgansInventoryWidget);
    FIELD(zombieNameLabel);
    FIELD(redSkullsValue);
    FIELD(whiteSkullsValue);
    FIELD(prepareResurrectionLabel);
    FIELD(reasonLabel);
    FIELD(nextStepLabel);
    FIELD(needItemsWidget);
    FIELD(collarCell);
    FIELD(collarSlot);
    FIELD(prepareResurrectionButton);
    FIELD(diceBtn);
    FIELD(emptyOverlay);
    FIELD(resurrectionGameKeyTip);
    FIELD(workerIcon);
    FIELD(noBodyPortrait);
    FIELD(skullsActiveStyle);
    FIELD(skullsInactiveStyle);
    FIELD(nameActiveStyle);
    FIELD(nameInactiveStyle);
}

void UIResurrectionWindow::Init() {
    MireWindow::Init();
    if (prepareResurrectionButton) {
        prepareResurrectionButton->onClick.Add(this, [this] { StartResurrectionButtonPressed(); });
        prepareResurrectionButton->onNotInteractableEnter.Add(this,
                                                              [this] { OnPrepareResurrectionNotInteractableOver(); });
        // The button may be active or greyed when the pointer leaves it, so both exit events hide
        // the tooltip.
        prepareResurrectionButton->onExit.Add(this, [] { UITooltip::Hide(); });
        prepareResurrectionButton->onNotInteractableExit.Add(this, [] { UITooltip::Hide(); });
    }
    if (diceBtn) diceBtn->onClick.Add(this, [this] { OnDiceButtonPressed(); });
    // On the cell itself, so that the arrow keys lighting it show it too.
    if (collarCell) emptyCollarTooltip = UIMouseTooltip::Attach(collarCell->GetSceneObject(), "tt_resur_collar");
    // The skull figures are bare icons and numbers, as on the other corpse stations, which say what they count.
    if (const Ref<Transform> skulls = redSkullsValue ? redSkullsValue->GetTransform()->Parent() : nullptr)
        UIMouseTooltip::Attach(skulls->GetSceneObject(), "tt_grave_2", {}, true);
}

void UIResurrectionWindow::Open(Ref<UIResurrectionWindowData> record) {
    MireWindow::Open(std::move(record));
    // The order matters: the tips depend on which item is lit, so the lighting comes first, and
    // the foot is fitted once the tips have been printed.
    LightFirstItemWithKeyboard();
    PrintTips();
    FitFootToItsTips();
}

void UIResurrectionWindow::Redraw() {
    MireWindow::Redraw();
    if (!data) return;
    // Bound on each redraw because the window may have been given another record. A collar change
    // then repeats only the light part and leaves the corpse and organ widgets alone.
    data->onCollarUpdated = {this, &UIResurrectionWindow::RedrawLite};
    // Set before RedrawLite, which reaches UpdateResurrectionTip; that method takes its caption
    // from this label's text.
    if (prepareResurrectionLabel) prepareResurrectionLabel->SetText(MireLocBase::L("ui_prepare"));
    // The figure follows the icon with no space, so 3 red skulls appear as the icon and then 3.
    if (redSkullsValue) redSkullsValue->SetText(Format("{0}{1}", TooltipLines::Icon("rskull"), data->RedSkulls));
    if (whiteSkullsValue) whiteSkullsValue->SetText(Format("{0}{1}", TooltipLines::Icon("skull"), data->WhiteSkulls));
    if (infoWidget && data->InfoWidgetData) infoWidget->Draw(data->InfoWidgetData);
    RedrawBody();
    RedrawLite();
    if (corpseWidget && data->CorpseWidgetData) corpseWidget->Draw(data->CorpseWidgetData);
    if (bodyOrgansInventoryWidget && data->BodyOrgansInventoryWidgetData)
        bodyOrgansInventoryWidget->Draw(data->BodyOrgansInventoryWidgetData);
    if (needItemsWidget) needItemsWidget->Draw(data->NeedItemsWidgetData);
    const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
    if (MireInput::IsGamepadActive()) BodyTableWindowParts::UpdateGamepadNavigation(navigation, data->IsEmpty);
}

void UIResurrectionWindow::Hide() {
    MireWindow::Hide();
    // The tooltip may still be explaining the greyed button, and it would otherwise stay on screen
    // after the window has gone.
    if (prepareResurrectionButton) UITooltip::Hide();
    if (!data) return;
    BodyTableWindowParts::HidePart(corpseWidget);
    BodyTableWindowParts::HidePart(bodyOrgansInventoryWidget);
    BodyTableWindowParts::HidePart(needItemsWidget);
    BodyTableWindowParts::HidePart(infoWidget);
}

void UIResurrectionWindow::ApplyBodyStyles(bool hasBody) {
    // A style that is not set leaves its labels as they are, so each use is guarded.
    const Ref<TextStyle> skulls = hasBody ? skullsActiveStyle : skullsInactiveStyle;
    const Ref<TextStyle> name = hasBody ? nameActiveStyle : nameInactiveStyle;
    if (skulls && redSkullsValue) skulls->ApplyStyle(redSkullsValue);
    if (skulls && whiteSkullsValue) skulls->ApplyStyle(whiteSkullsValue);
    if (name && zombieNameLabel) name->ApplyStyle(zombieNameLabel);
}

void UIResurrectionWindow::RedrawBody() {
    // `data` is read here without a test, so call this only where the record is known to exist, as
    // Redraw does. The overlay and the empty portrait show exactly when the worker icon does not.
    const bool hasBody = !data->IsEmpty;
    if (diceBtn) diceBtn->SetInteractable(hasBody);
    ApplyBodyStyles(hasBody);
    SetActive(emptyOverlay, !hasBody);
    if (zombieNameLabel) zombieNameLabel->SetText(hasBody ? Localized(data->ZombieName) : MireLocBase::L("ui_no_body"));
    SetActive(noBodyPortrait, !hasBody);
    if (workerIcon) workerIcon->GetSceneObject()->SetActive(hasBody);
    // The icon's object is switched on first and drawn afterwards. Without a body it is not drawn
    // at all.
    if (hasBody) RedrawWorkerIcon();
}

void UIResurrectionWindow::RedrawWorkerIcon() {
    // The dice handler calls this as well as RedrawBody, so it makes its own checks.
    if (!workerIcon || !data) return;
    const RolledZombieSkin& skin = data->RolledSkin;
    workerIcon->ShowWithoutTalent(
        {}, ZombieSkinHelper::GetPresetForCustomizationData("zombie_worker", skin.body, skin.head, {}, skin.headLut));
}

void UIResurrectionWindow::RedrawCollar() {
    // A missing collar and an empty item both count as not chosen. The slot picture and the hint
    // about the empty slot are on only in that case.
    const bool chosen = data->Collar && !data->Collar->IsEmpty();
    SetActive(collarSlot, !chosen);
    if (emptyCollarTooltip) emptyCollarTooltip->SetEnabled(!chosen);
    if (!collarCell) return;
    if (chosen) {
        collarCell->Draw(data->Collar, false, -1, false, 1);
    } else {
        collarCell->DrawEmptyInteractable();
    }
    // The collar cell takes presses only while a body lies on the table, whether or not a collar
    // is in it.
    if (collarCell->GetMireButton()) collarCell->GetMireButton()->SetInteractable(!data->IsEmpty);
    // Drawing the cell empty lets go of its listeners; drawing a collar keeps them, so the old one goes first.
    collarCell->OnItemCellPress.Remove(this, &UIResurrectionWindow::OnCollarCellPressed);
    collarCell->OnItemCellPress.Add(this, &UIResurrectionWindow::OnCollarCellPressed);
}

void UIResurrectionWindow::OnCollarCellPressed(Ref<UIItemCell>) {
    // The press only goes to the record. The window learns of a new collar through onCollarUpdated
    // and does not redraw here.
    if (data) data->OnCollarPressed();
}

void UIResurrectionWindow::RedrawLite() {
    // This is also called from outside Redraw, by the record's callback, so it tests the record
    // itself.
    if (!data) return;
    RedrawCollar();
    const bool canStart = data->CanStartResurrection();
    // Must come before PrintTips below, because the tip for the select key depends on whether the
    // lit button can be pressed.
    if (prepareResurrectionButton) prepareResurrectionButton->SetInteractable(canStart);
    // The two labels take turns: while something is missing the first lists it and the second is
    // empty, and once the start is possible the second says what comes next.
    if (reasonLabel) reasonLabel->SetText(canStart ? std::string() : MissingList(data->CantStartResurrectionReasons()));
    if (nextStepLabel)
        nextStepLabel->SetText(canStart ? MireLocBase::L("ui_resurrection_rises_in_sleep") : std::string());
    PrintTips();
    FitFootToItsTips();
}

void UIResurrectionWindow::OnFrame() {
    MireWindow::OnFrame();
    if (!isShown || !data || !prepareResurrectionButton) return;
    // The start condition can change without a collar event, so it is asked for on every frame and
    // should stay cheap. The button's own state serves as the last known answer, so the redraw
    // happens only on the frame where the two differ.
    const bool canStart = data->CanStartResurrection();
    if (prepareResurrectionButton->Interactable() != canStart) RedrawLite();
}

// The prepare action may close this window: it runs from a copy.
bool UIResurrectionWindow::StartResurrectionButtonPressed() {
    if (!data || !prepareResurrectionButton) return false;
    // A greyed button can still be reached by its key. With a pad the reasons open in a dialog and
    // the press counts as handled; without one the method returns false and does nothing.
    if (!prepareResurrectionButton->Interactable()) {
        if (!MireInput::IsGamepadActive()) return false;
        ShowCantStartResurrectionDialog();
        return true;
    }
    const Callback<> prepare = data->onPrepareResurrectionButtonPressed;
    if (prepare) prepare();
    Close();
    return true;
}

void UIResurrectionWindow::ShowCantStartResurrectionDialog() {
    if (!data) return;
    const List<std::string> reasons = data->CantStartResurrectionReasons();
    // The state may allow the start by now, and an empty dialog is not opened.
    if (reasons.IsEmpty()) return;
    std::string text;
    // The line break goes before each reason except the first, so two reasons make two lines with
    // no blank line at either end. These are the full texts, not the short forms used under the
    // button.
    for (const std::string& reason : reasons) text += (text.empty() ? "" : "\n") + MireLocBase::L(reason);
    // The button's action is empty because the dialog only informs and changes nothing in this
    // window.
    const UIDialogWindowData::ButtonData ok({Unowned, [] {}}, MireLocBase::L("btn_ok"));
    MireUI::GetWindow<UIDialogWindow>()->Open(New<UIDialogWindowData>(MireLocBase::L("ui_prepare"), text, ok));
}

void UIResurrectionWindow::OnPrepareResurrectionNotInteractableOver() {
    if (!data || !prepareResurrectionButton) return;
    // Held as a copy, like the prepare action, so the call does not depend on the record keeping
    // its callback meanwhile.
    const auto showReason = data->onPrepareResurrectionNonInteractableButtonOver;
    if (showReason) showReason(Ref<MireButton>(prepareResurrectionButton));
}

void UIResurrectionWindow::UpdateResurrectionTip() {
    if (!resurrectionGameKeyTip || !data) return;
    // The tip repeats the button's caption, so the two read alike. With no label the caption is
    // empty.
    const std::string caption = prepareResurrectionLabel ? prepareResurrectionLabel->Text() : std::string();
    resurrectionGameKeyTip->SetText(MireGameKeyTip::Get(GameKey::StartResurrection, caption, true, false, false));
}

bool UIResurrectionWindow::OnDiceButtonPressed() {
    // The key can arrive while the dice button is greyed, so the empty table is tested here too.
    if (!data || data->IsEmpty) return false;
    // This is a reference to the live list, not a copy. The count and the Contains test that
    // describe the time before the roll must therefore be taken in the initializer below, ahead of
    // RollName; the same Count() read after it gives the new state.
    const List<std::string>& freeNames = Progression::Knowledge()->freeZombieNames;
    NameRoll roll{data->ZombieName,
                  Localized(data->ZombieName),
                  {},
                  {},
                  {},
                  freeNames.Count(),
                  0,
                  0,
                  freeNames.Contains(data->ZombieName)};
    // The shown text is saved before the label is overwritten, as it is what the check at the end
    // compares with.
    roll.previousLabel = zombieNameLabel ? zombieNameLabel->Text() : std::string();
    data->RollName(&roll.freeNamesAfterGet);
    roll.freeNamesAfterReturn = freeNames.Count();
    roll.rolledRaw = data->ZombieName;
    roll.rolledLocalized = Localized(data->ZombieName);
    // The name and portrait are updated on their own, without a full redraw.
    if (zombieNameLabel) zombieNameLabel->SetText(roll.rolledLocalized);
    RedrawWorkerIcon();
    // The comparison uses the shown text and not the raw name, because two different raw names can
    // read the same in the player's language. The player would then see no change, and that is
    // what gets logged.
    if (zombieNameLabel && zombieNameLabel->Text() == roll.previousLabel) WarnNameDidNotChange(roll);
    return true;
}

// The first reason that applies, for a roll that left the shown name as it was.
void UIResurrectionWindow::WarnNameDidNotChange(const NameRoll& roll) {
    std::string reason = "label text stayed the same for an unknown reason";
    // The tests run from the narrowest cause to the widest, so their order decides the message. If
    // the name stays the same and was among the free names, the second message is chosen; if it
    // was not among them, the third. If the raw name changed but its translation did not, the
    // fourth is chosen. An empty list is tested first and hides the others.
    if (roll.freeNamesBeforeRoll == 0) {
        reason = "freeZombieNames was empty, KnowledgeSystem.GetZombieName rolled a random name from the existing 40";
    } else if (roll.rolledRaw == roll.previousRaw && roll.freeNamesContainedPrevious) {
        reason = "freeZombieNames contained the current raw name before roll, random selected it again";
    } else if (roll.rolledRaw == roll.previousRaw) {
        reason = "rolled raw name equals previous raw name";
    } else if (roll.rolledLocalized == roll.previousLocalized) {
        reason = "raw name changed, but localized display text is the same";
    }
    // All the values go into the log beside the chosen reason, so a case that the tests above do
    // not tell apart can still be worked out from the line.
    Log::Warning(
        "[UIResurrectionWindow][ZombieNameRoll] Name did not change after roll. reason:[{0}] previousRaw:[{1}] "
        "rolledRaw:[{2}] previousLocalized:[{3}] rolledLocalized:[{4}] previousLabel:[{5}] freeNamesBeforeRoll:[{6}] "
        "freeNamesAfterGet:[{7}] freeNamesAfterReturn:[{8}] freeNamesContainedPreviousNameBeforeRoll:[{9}]",
        reason, roll.previousRaw, roll.rolledRaw, roll.previousLocalized, roll.rolledLocalized, roll.previousLabel,
        roll.freeNamesBeforeRoll, roll.freeNamesAfterGet, roll.freeNamesAfterReturn, roll.freeNamesContainedPrevious);
}

bool UIResurrectionWindow::OnTakeBodyButtonPressed() {
    // The press is passed to the corpse widget, which decides what it does. The key counts as
    // handled even when there is no widget.
    if (corpseWidget) corpseWidget->OnButtonPressed();
    return true;
}

void UIResurrectionWindow::HideWindow() {
    // The record is told before the base class hides the window, while `data` is still at hand.
    if (data) data->ReturnUnusedName();
    MireWindow::HideWindow();
}

GameKeyDelegates UIResurrectionWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    // The base window's keys are kept and these three are added. They call the handlers without
    // going through the buttons, which is why those handlers check for a body or a greyed button
    // themselves.
    keys.Set(GameKey::ExtractBody, {this, &UIResurrectionWindow::OnTakeBodyButtonPressed});
    keys.Set(GameKey::ZombieRollName, {this, &UIResurrectionWindow::OnDiceButtonPressed});
    keys.Set(GameKey::StartResurrection, {this, &UIResurrectionWindow::StartResurrectionButtonPressed});
    return keys;
}

Ref<GamepadNavigationItem> UIResurrectionWindow::GetFocusedNavigationItem() {
    // With a body and no collar the next step is the collar cell. Without a body that cell takes
    // no press, so the focus goes to the prepare button, as it does once a collar is in place.
    const bool wantsCollar = data && !data->IsEmpty && (!data->Collar || data->Collar->IsEmpty());
    if (wantsCollar && collarCell) return collarCell->GetGamepadNavigationItem();
    return prepareResurrectionButton ? prepareResurrectionButton->GetComponent<GamepadNavigationItem>() : nullptr;
}

void UIResurrectionWindow::PrintTips() { PrintTips(GetGamepadNavigationController()->FocusedItem()); }

void UIResurrectionWindow::PrintTips(Ref<GamepadNavigationItem> item) {
    // This tip has its own label, so it is updated before the early return for a window without a
    // tip bar.
    UpdateResurrectionTip();
    if (!mireButtonTips) return;
    const bool keysLight = GetGamepadNavigationController()->IsEnabled();
    List<MireGameKeyTip> tips;
    // While key navigation is off, a focused item is ignored by passing null, and ReturnActsOn
    // then answers false. The select tip therefore appears only if the key would act on something
    // lit.
    if (ReturnActsOn(keysLight ? item : nullptr)) tips.Add(MireGameKeyTip::Select(true, false));
    // Shown under the same condition as the one OnDiceButtonPressed tests, so the tip does not
    // name a key that would do nothing.
    if (data && !data->IsEmpty) tips.Add({GameKey::ZombieRollName, "tip_roll_zombie_name", true, false, true});
    tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips);
}

// A lit button acts while it can be pressed, a lit cell while it takes a press and its button is not greyed: the
// collar's, with a body there. The greyed prepare button's reasons show in its tooltip as it is lit.
bool UIResurrectionWindow::ReturnActsOn(const Ref<GamepadNavigationItem>& item) const {
    if (!item || !item->IsAvailable()) return false;
    const Ref<MireButton> button = item->GetComponent<MireButton>();
    // The cell is tested first because it can carry a button too. Judged by the button alone, a
    // cell that takes no press could be given a select tip.
    if (item->GetComponent<UIItemCell>()) return UIItemCell::TakesAPress(item) && (!button || button->Interactable());
    return button && button->Interactable();
}

// A table beside the player, used as the player would use it.
void UIResurrectionWindow::TestDraw() { StationTestDraw::SpawnAndInteract(std::string(TABLE_ID)); }

void UIResurrectionWindow::TestDrawBody() {
    StationTestDraw::SpawnAndInteract(std::string(TABLE_ID), [](const Ref<WgoData>& table) {
        // If the balance has no such body the table simply stays empty, and the preview shows the
        // window without one.
        if (const Ref<BodyDef> kind = GameBalance::Me()->GetDataOrNull<BodyDef>("body_0_2"))
            table->GetInventory()->AddItemToInventory(kind->GenerateItem());
    });
}

}  // namespace hollowmere
