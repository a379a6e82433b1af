/*
 * Shows a station that is loaded with resources, works for a number of days and can be raised a
 * level. The window decides nothing about loading or upgrading: its data carries the texts, the
 * flags and the two actions, and presses are passed on to those actions. Redraw paints everything
 * from that data, then sets the pad's focus, the key tips and the layout. HasUpgrade says whether
 * a further level exists and CanUpgrade whether it can be taken now; the drawing keeps the two
 * apart throughout.
 */
#include "game/ui/windows/stations/UIPanicReductionMachineWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentSystemData.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/StationTestDraw.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UIPanicReductionMachineWindow, MireWindowBase) {
    FIELD(infoWidget);
    FIELD(topDescriptionLabel);
    FIELD(bottomDescriptionLabel);
    FIELD(upgradeDescriptionLabel);
    FIELD(requirementLabel);
    FIELD(requirementLabelGamepad);
    FIELD(loadCell);
    FIELD(plusMarker);
    FIELD(workingImage);
    FIELD(upgradeButton);
    FIELD(upgradeGamepadHint);
    FIELD(upgradeGamepadHintParent);
    FIELD(upgradeArrow);
    FIELD(upgradeArrowGamepad);
    FIELD(arrowAvailableSprite);
    FIELD(arrowUnavailableSprite);
    FIELD(topAvailableStyle);
    FIELD(topNotAvailableStyle);
    FIELD(bottomStyle);
    FIELD(bottomCounterStyle);
    FIELD(upgradeDescriptionStyle);
    FIELD(upgradeCounterStyle);
    FIELD(enoughQualityStyle);
    FIELD(notEnoughQualityStyle);
    FIELD(toReplace);
}

void UIPanicReductionMachineWindow::Init() {
    MireWindow::Init();
    const Ref<MireButton> button = upgradeButton;
    if (!button) return;
    // Clearing first keeps a single handler on the button, so one press cannot upgrade twice
    // should Init run again.
    button->onClick.Clear();
    button->onClick.Add(this, &UIPanicReductionMachineWindow::OnUpgradePressed);
    button->SetCallbacksIntoGamepadNavigationItem();
}

// An absent label is skipped, and an absent style leaves the label's present look while the text
// still changes.
void UIPanicReductionMachineWindow::SetStyledText(const Weak<TextLabel>& label, const std::string& text,
                                                  const Ref<TextStyle>& style) {
    const Ref<TextLabel> target = label;
    if (!target) return;
    if (style) style->ApplyStyle(target);
    target->SetText(text);
}

// Drawing

// Opened by the keys, the load cell is lit, as the pad finds it.
void UIPanicReductionMachineWindow::Open(Ref<UIPanicReductionMachineWindowData> record) {
    MireWindow::Open(std::move(record));
    // Comes after the base Open, which receives the record; the record has been moved from and
    // must not be used here.
    LightFirstItemWithKeyboard();
}

Ref<GamepadNavigationItem> UIPanicReductionMachineWindow::GetFocusedNavigationItem() {
    const Ref<UIItemCell> cell = loadCell;
    return cell ? cell->GetGamepadNavigationItem() : nullptr;
}

void UIPanicReductionMachineWindow::Redraw() {
    MireWindow::Redraw();
    if (!data) return;
    if (const Ref<UIInfoWidget> info = infoWidget)
        info->Draw(New<UIInfoWidgetData>(data->WgoData, std::string(), true));
    DrawTexts();
    DrawUpgradeArrows();
    DrawUpgradeViews();
    DrawLoadCell();
    if (MireInput::IsGamepadActive()) {
        const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController();
        // The draws above switch objects on and off, so the navigation items are gathered again
        // before the focus is put on the load cell.
        navigation->ReinitItems(false);
        if (const Ref<UIItemCell> cell = loadCell) navigation->SetFocusedItem(cell->GetGamepadNavigationItem());
    }
    PrintTips();
    // Last, because the new texts and the shown or hidden objects change the sizes that the layout
    // works from.
    if (const Ref<RectTransform> root = GetRectTransform()) Layout::RebuildNow(root);
}

void UIPanicReductionMachineWindow::DrawTexts() {
    SetStyledText(topDescriptionLabel, data->LoadDescriptionText,
                  data->CanLoadResources ? topAvailableStyle : topNotAvailableStyle);
    // Only the number takes the counter style: with 3 days left, LeftDaysText is followed by a
    // styled 3, and the whole line then gets bottomStyle.
    const std::string days = std::to_string(data->LeftDays);
    SetStyledText(bottomDescriptionLabel,
                  data->LeftDaysText + (bottomCounterStyle ? bottomCounterStyle->ApplyStyleToString(days) : days),
                  bottomStyle);
    // The cost goes to both labels, the pad's and the other, so switching the input device needs
    // no new text.
    const Ref<TextStyle> costStyle = data->CanUpgrade ? enoughQualityStyle : notEnoughQualityStyle;
    SetStyledText(requirementLabel, data->UpgradeCostText, costStyle);
    SetStyledText(requirementLabelGamepad, data->UpgradeCostText, costStyle);
    std::string upgrade = data->UpgradeText;
    // At the top level there is no next limit to name, so UpgradeText stands alone.
    if (data->HasUpgrade) {
        const std::string limit = std::to_string(data->UpgradedLimitValue);
        upgrade += upgradeCounterStyle ? upgradeCounterStyle->ApplyStyleToString(limit) : limit;
    }
    SetStyledText(upgradeDescriptionLabel, upgrade, upgradeDescriptionStyle);
}

// At the top level there is nothing to point up to, so the arrows go with the button.
void UIPanicReductionMachineWindow::DrawUpgradeArrows() {
    const Ref<Sprite> arrow = data->CanUpgrade ? arrowAvailableSprite : arrowUnavailableSprite;
    for (const Weak<Image>& each : {upgradeArrow, upgradeArrowGamepad}) {
        const Ref<Image> image = each;
        if (!image) continue;
        image->SetSprite(arrow);
        // An upgrade that exists but cannot be taken now keeps its arrows, with the unavailable
        // sprite; the arrows vanish only when no level is left.
        image->GetSceneObject()->SetActive(data->HasUpgrade);
    }
    // More than a look: OnUpgradeKey reads this flag, so the key and the click obey the same
    // condition.
    if (const Ref<MireButton> button = upgradeButton) button->SetInteractable(data->CanUpgrade);
}

// The hint shows the alchemy key's icon while the survey key acts: both are one button of the pad.
void UIPanicReductionMachineWindow::DrawUpgradeViews() {
    // Checked here as well as in Redraw, because UpdateGamepadDependentStuff calls this directly,
    // without testing for data.
    if (!data) return;
    const bool pad = MireInput::IsGamepadActive();
    // The button and the pad's hint exclude each other: with an upgrade left exactly one of them
    // is switched on, and without one both are off.
    if (const Ref<MireButton> button = upgradeButton) button->GetSceneObject()->SetActive(data->HasUpgrade && !pad);
    if (const Ref<SceneObject> hint = upgradeGamepadHintParent) hint->SetActive(data->HasUpgrade && pad);
    if (const Ref<TextLabel> hint = upgradeGamepadHint; hint && pad)
        hint->SetText(ControllerIconLibrary::GetIconId(GameKey::AlchemyStart));
}

void UIPanicReductionMachineWindow::DrawLoadCell() {
    const Ref<UIItemCell> cell = loadCell;
    if (cell) {
        if (data->CanLoadResources) {
            cell->DrawEmptyInteractable();
            cell->OnItemCellPress.Add(this, &UIPanicReductionMachineWindow::OnLoadCellPressed);
            // Assigned in both branches, so a redraw that finds the cell opened or shut also swaps
            // which explanation it gives.
            cell->CustomTooltipShowAction = {this, &UIPanicReductionMachineWindow::ShowWhatALoadTakes};
        } else {
            cell->DrawEmptyWithState(ItemRelatedWidgetState::Disabled, true);
            cell->CustomTooltipShowAction = {this, &UIPanicReductionMachineWindow::ShowWhyNoLoad};
        }
    }
    // The plus and the working picture take turns: at 0 days left the plus shows, and from 1 day
    // on the picture does.
    if (const Ref<SceneObject> plus = plusMarker) plus->SetActive(data->LeftDays < 1);
    const Ref<Image> working = workingImage;
    if (!working) return;
    working->GetSceneObject()->SetActive(data->LeftDays > 0);
    if (data->LeftDays <= 0) return;
    // The sprite's name is built from the level, so a WgoLevel of "2" asks for
    // "i_reduce_panic_2_hypno_news". A new level needs a sprite named to this pattern.
    working->SetSprite(
        EasySpritesCollection::Instance()->GetSprite("i_reduce_panic_" + data->WgoLevel + "_hypno_news"));
    ImageExtensions::BlueColorReplace(working, toReplace);
    if (cell) {
        // The cell was drawn as an empty one above, so the count has to follow: with 3 days left
        // it carries a 3.
        cell->SetValue(data->LeftDays);
        cell->DrawCount(data->LeftDays, true);
    }
}

void UIPanicReductionMachineWindow::UpdateGamepadDependentStuff() {
    MireWindow::UpdateGamepadDependentStuff();
    // A change of input device alters which upgrade view stands, not the data, so the texts and
    // the load cell are left alone.
    DrawUpgradeViews();
}

// The keyboard's foot names Return and Escape as the pad's names its buttons, and the key that upgrades while
// there is a level left to reach; the pad shows that key beside the cost instead.
void UIPanicReductionMachineWindow::PrintTips() {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips{MireGameKeyTip::Select(true, false)};
    // The tip stays listed while the upgrade cannot be taken now; CanUpgrade is passed along to
    // tell the two cases apart.
    if (data && data->HasUpgrade && !MireInput::IsGamepadActive())
        tips.Add({GameKey::SurveyStart, "ui_pr_machine_upgrade", data->CanUpgrade, false});
    // Without a close button the window offers no way back in its tips.
    if (closeButton) tips.Add(MireGameKeyTip::Back(true, false));
    mireButtonTips->Print(tips, "  ");
}

void UIPanicReductionMachineWindow::Hide() {
    // The info widget is hidden by hand before the window itself, as it was drawn by hand in
    // Redraw.
    if (const Ref<UIInfoWidget> info = infoWidget) info->Hide();
    MireWindow::Hide();
}

// Presses and keys

void UIPanicReductionMachineWindow::OnUpgradePressed() {
    // The action may be unset, in which case a press does nothing.
    if (data && data->OnUpgradePressedAction) data->OnUpgradePressedAction();
}

// Returns true only when the press was passed on. The button is asked even while a pad is active
// and its object is hidden, since its interactable flag still mirrors CanUpgrade.
bool UIPanicReductionMachineWindow::OnUpgradeKey() {
    const Ref<MireButton> button = upgradeButton;
    if (!button || !button->Interactable()) return false;
    OnUpgradePressed();
    return true;
}

// The shut cell tells, under the pointer or the pad's focus, on which day it opens.
void UIPanicReductionMachineWindow::ShowWhyNoLoad(Ref<UIItemCell> cell) {
    if (data) UITooltip::ShowSimpleInfo(cell, data->LoadDescriptionText);
}

// The open cell tells, under the pointer or the keys' light, what it is loaded with.
void UIPanicReductionMachineWindow::ShowWhatALoadTakes(Ref<UIItemCell> cell) {
    if (data) UITooltip::ShowSimpleInfo(cell, data->WhatALoadTakes());
}

// Subscribed only when resources can be loaded, so the flag is not asked again; which cell was
// pressed does not matter, as there is just one.
void UIPanicReductionMachineWindow::OnLoadCellPressed(Ref<UIItemCell>) {
    if (data && data->OnLoadResourcesPressedAction) data->OnLoadResourcesPressedAction();
}

GameKeyDelegates UIPanicReductionMachineWindow::GetGameKeyDelegates() {
    // Starts from the base window's keys and adds the upgrade key, so the common ones keep
    // working.
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::SurveyStart, {this, &UIPanicReductionMachineWindow::OnUpgradeKey});
    return keys;
}

// Developer preview: as the survey window's, a table and things to study beside the player.
void UIPanicReductionMachineWindow::TestDraw() {
    StationTestDraw::SpawnAndInteract("survey_wgo");
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // Without a player the station has still been spawned, but no items or talent points are
    // handed out.
    if (!player) return;
    for (const char* itemId : {"faith", "red_mushroom", "marsh_herb", "water", "calm_potion"})
        player->GetInventory()->AddItemToInventory(New<Item>(itemId, 15));
    Progression::Talents()->AddTalentValue("talent_yellow", 5);
}

}  // namespace hollowmere
