/*
 * Draws the prayer stand's window and turns its presses into calls on the UIPrayWindowData record
 * it was opened with. Redraw paints the counts, then either the chosen sermon or the empty slot,
 * and CheckCraftCanStart settles last whether the start button can be pressed. A press on the slot
 * goes to the record, which asks for a new Redraw once a sermon is picked. The button and the key
 * both start through OnStartButtonPress, which hands the record the visitors and the chance last
 * drawn.
 */
#include "game/ui/windows/stations/UIPrayWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/SermonDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftStatusInfoWidget.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

constexpr Vector2 TOOLTIP_OFFSET{0, -2};

// A weak reference turns into an empty Ref once its object is gone, so this helper and the ones
// below do nothing for a missing label.
void AttachTooltip(const Weak<TextLabel>& label, std::string textId) {
    if (const Ref<TextLabel> target = label)
        UIMouseTooltip::Attach(target->GetSceneObject(), std::move(textId), {}, true, false, {}, TOOLTIP_OFFSET);
}

void SetText(const Weak<TextLabel>& label, const std::string& text) {
    if (const Ref<TextLabel> target = label) target->SetText(text);
}

void SetShown(const Weak<TextLabel>& label, bool shown) {
    if (const Ref<TextLabel> target = label) target->GetSceneObject()->SetActive(shown);
}

// Needs both the style and the label; with no style set, the label keeps the look it has.
void ApplyStyle(const Ref<TextStyle>& style, const Weak<TextLabel>& label) {
    if (const Ref<TextLabel> target = label; style && target) style->ApplyStyle(target);
}

std::string IconAndNumber(std::string_view icon, int number) {
    return Format("{0}{1}", UIExtensions::FontIcon(icon), number);
}

}  // namespace

REFLECT(UIPrayWindow, MireWindowBase) {
    FIELD(prayInsertionCell);
    FIELD(churchQualityLabel);
    FIELD(smilesCountLabel);
    FIELD(resultVisitorsLabel);
    FIELD(successChanceLabel);
    FIELD(notEnoughParishionersLabel);
    FIELD(howToGetParishionersLabel);
    FIELD(topLabel);
    FIELD(pickHintLabel);
    FIELD(gameKeyTipLabel);
    FIELD(activateWhenNoPray);
    FIELD(activateWhenYesPray);
    FIELD(topLabelStyleActive);
    FIELD(topLabelStyleInactive);
    FIELD(notEnoughParishionersStyle);
    FIELD(startButton);
}

void UIPrayWindow::Init() {
    MireWindow::Init();
    if (const Ref<MireButton> button = startButton) {
        button->onDown.Add(this, &UIPrayWindow::OnStartButtonPress);
        // The lambda drops the bool that ExplainRefusedPreaching returns for the key handler's
        // sake.
        button->onNotInteractableEnter.Add(this, [this] { ExplainRefusedPreaching(); });
        button->onNotInteractableExit.Add(this, &UIPrayWindow::HideRefusalExplanation);
    }
    AttachTooltip(churchQualityLabel, "tt_pray_1");
    AttachTooltip(smilesCountLabel, "tt_town_happiness");
    AttachTooltip(resultVisitorsLabel, "tt_pray_3");
}

void UIPrayWindow::Open(Ref<UIPrayWindowData> record) {
    MireWindow::Open(record);
    LightPreferredItem();
}

Ref<GamepadNavigationItem> UIPrayWindow::GetFocusedNavigationItem() {
    const Ref<UIFixedTypeItemCell> slot = prayInsertionCell;
    return slot ? slot->GetGamepadNavigationItem() : nullptr;
}

// Drawing

void UIPrayWindow::Redraw() {
    DrawCounts();
    if (data->SermonDef) {
        DrawChosenSermon();
    } else {
        DrawNoSermon();
    }
    const Ref<UIFixedTypeItemCell> slot = prayInsertionCell;
    if (const Ref<UIItemCell> cell = slot ? slot->ItemCell() : nullptr) {
        // Redraw runs again after a sermon is picked, so the old handler is cleared first;
        // otherwise one press would call HandlePraySlotPress once for every redraw so far.
        cell->OnItemCellPress.Clear();
        cell->OnItemCellPress.Add(this, &UIPrayWindow::HandlePraySlotPress);
    }
    // Has to follow the drawing above: DrawWhyTooFew hides the reason label when enough
    // parishioners come, and this call may show it again with another reason.
    CheckCraftCanStart();
    MireWindow::Redraw();
}

void UIPrayWindow::DrawCounts() {
    SetText(churchQualityLabel, IconAndNumber("cross", data->ChurchQuality));
    SetText(smilesCountLabel, IconAndNumber("happiness", data->Happiness));
    SetText(resultVisitorsLabel, IconAndNumber("happiness_cross", data->ResultVisitors));
}

void UIPrayWindow::DrawChosenSermon() {
    const Ref<SermonDef> sermon = data->SermonDef;
    // Kept in the field because OnStartButtonPress passes it to StartCraft, so the sermon is
    // rolled against the same percentage the player saw.
    chance = UIPrayWindowData::SuccessChance(data->ResultVisitors, sermon->sermonDifficulty);
    SetText(successChanceLabel, Format("{0}: {1}%", MireLocBase::L("ui_success_chance"), chance));
    if (const Ref<UIFixedTypeItemCell> slot = prayInsertionCell)
        slot->Draw(New<Item>(sermon->id, 1), ItemRelatedWidgetState::NotSet, true);
    // A sermon without an item definition of the same id still gets a title, from the text stored
    // under its id.
    const Ref<ItemDef> item = GameBalance::Me()->GetDataOrNull<ItemDef>(sermon->id);
    SetText(topLabel, item ? item->GetHeader() : MireLocBase::L(sermon->id));
    ApplyStyle(topLabelStyleActive, topLabel);
    SetAllActive(activateWhenNoPray, false);
    SetAllActive(activateWhenYesPray, true);
    // The chance and the shortage line exclude each other: with too few parishioners the sermon
    // cannot start, so its chance is hidden though already computed.
    const bool enough = data->EnoughParishioners();
    SetShown(successChanceLabel, enough);
    SetShown(notEnoughParishionersLabel, !enough);
    SetText(notEnoughParishionersLabel, Format("{0}: {1}{2}", MireLocBase::L("ui_not_enough_parishioners"),
                                               UIExtensions::FontIcon("happiness_cross"), sermon->minParishioners));
    ApplyStyle(notEnoughParishionersStyle, notEnoughParishionersLabel);
    DrawWhyTooFew(enough);
}

// Parishioners come for the village's happiness, but no more than the chapel holds: the reason says which of the two
// falls short, and how to raise it.
void UIPrayWindow::DrawWhyTooFew(bool enough) {
    SetShown(howToGetParishionersLabel, !enough);
    if (!enough) SetText(howToGetParishionersLabel, WhyTooFew());
}

// Needs a chosen sermon, which both callers make sure of. The visitors are the smaller of
// happiness and church quality, so when they fall short at least one test holds. With a minimum of
// 8, happiness 5 and quality 10 give only the happiness sentence; happiness 5 and quality 6 give
// both, joined by a space.
std::string UIPrayWindow::WhyTooFew() const {
    const bool chapelTooSmall = data->ChurchQuality < data->SermonDef->minParishioners;
    const bool villageTooGlum = data->Happiness < data->SermonDef->minParishioners;
    std::string why;
    if (villageTooGlum) why = MireLocBase::L("ui_parishioners_come_for_happiness");
    if (chapelTooSmall) why += (why.empty() ? "" : " ") + MireLocBase::L("ui_parishioners_need_room");
    return why;
}

void UIPrayWindow::DrawNoSermon() {
    // Both shortage lines may still be showing from a sermon drawn earlier, and nothing else on
    // this path hides them.
    SetShown(notEnoughParishionersLabel, false);
    SetShown(howToGetParishionersLabel, false);
    SetText(topLabel, MireLocBase::L("ui_choose_pray"));
    ApplyStyle(topLabelStyleInactive, topLabel);
    if (const Ref<UIFixedTypeItemCell> slot = prayInsertionCell) slot->DrawEmptyInteractable();
    SetAllActive(activateWhenNoPray, true);
    SetAllActive(activateWhenYesPray, false);
}

void UIPrayWindow::SetAllActive(const List<Weak<SceneObject>>& objects, bool active) {
    for (const Weak<SceneObject>& each : objects) {
        if (const Ref<SceneObject> object = each) object->SetActive(active);
    }
}

void UIPrayWindow::CheckCraftCanStart() {
    // Set before PrintTips below, which reads the button's state to decide whether the key is
    // shown as usable.
    if (const Ref<MireButton> button = startButton) button->SetInteractable(data && data->CanStartCraft());
    // With too few parishioners the shared reason label already holds the text from WhyTooFew, so
    // it is left alone here.
    if (data && data->SermonDef && data->EnoughParishioners()) DrawWhySermonCannotStart();
    PrintTips();
}

// Enough parishioners would come, but the sermon still asks for something: the line under the chance says what.
void UIPrayWindow::DrawWhySermonCannotStart() {
    const CraftStatus status = data->SermonStartStatus();
    const bool refused = status != CraftStatus::OK;
    SetShown(howToGetParishionersLabel, refused);
    if (refused) SetText(howToGetParishionersLabel, WhyPreachingIsRefused());
}

// Goes from the most basic obstacle to the most specific: no sermon, too few parishioners, then
// the craft's own status. An empty answer means that nothing stands in the way.
std::string UIPrayWindow::WhyPreachingIsRefused() const {
    if (!data || !data->SermonDef) return MireLocBase::L("ui_choose_pray");
    if (!data->EnoughParishioners()) {
        const std::string why = WhyTooFew();
        const std::string header = MireLocBase::L("ui_not_enough_parishioners");
        return why.empty() ? header : header + "\n\n" + why;
    }
    const CraftStatus status = data->SermonStartStatus();
    if (status == CraftStatus::OK) return {};
    // SermonStartStatus also answers Other when the stand has no craft component or no craft was
    // made, so there is nothing more precise to describe.
    if (status == CraftStatus::Other) return MireLocBase::L("sign_cannot_start");
    const Ref<CraftDefBase> sermon = data->CraftQueueElement ? data->CraftQueueElement->Def() : nullptr;
    return UICraftStatusInfoWidgetData::DescribeStatusFor(status, data->PrayingStand, sermon);
}

// The grey Preach button says why it is grey, under the pointer and to a refused key alike.
bool UIPrayWindow::ExplainRefusedPreaching() {
    const Ref<MireButton> button = startButton;
    const std::string why = WhyPreachingIsRefused();
    // False tells the caller that no tooltip was shown, either because the button is gone or
    // because there is no reason to give.
    if (!button || why.empty()) return false;
    UITooltip::ShowSimpleInfo(button, why);
    return true;
}

void UIPrayWindow::HideRefusalExplanation() {
    const Ref<MireButton> button = startButton;
    // Checks the target first, so that leaving the button does not close a tooltip that belongs to
    // something else.
    if (button && UITooltip::IsTooltipShowingAtTarget(button->GetRectTransform())) UITooltip::Hide();
}

// Choosing and starting

void UIPrayWindow::HandlePraySlotPress(Ref<UIItemCell>) {
    if (data && data->OnPraySlotPress) data->OnPraySlotPress();
}

void UIPrayWindow::OnStartButtonPress() {
    // Asked again at the moment of the press, since the button's state dates from the last
    // CheckCraftCanStart.
    if (!data || !data->CanStartCraft()) return;
    // Starting comes before closing: Hide erases a craft that has not started, and this one must
    // be under way by then.
    data->StartCraft(data->ResultVisitors, chance);
    Close();
}

bool UIPrayWindow::OnPrayStartPress() {
    const Ref<MireButton> button = startButton;
    if (!button) return false;
    // A refused key gets the same tooltip as the pointer, and the result says whether there was
    // one to show.
    if (!button->Interactable()) return ExplainRefusedPreaching();
    OnStartButtonPress();
    return true;
}

GameKeyDelegates UIPrayWindow::GetGameKeyDelegates() {
    // Starts from the base window's keys, so adding the preaching key does not lose them.
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::PrayStart, {this, &UIPrayWindow::OnPrayStartPress});
    return keys;
}

// The keyboard's foot names Return and Escape as the pad's names its buttons, and the key that preaches: the chosen
// sermon's tooltip can lie over the Preach button and its own key tip.
void UIPrayWindow::PrintTips() {
    const Ref<MireButton> button = startButton;
    // Taken from the button rather than from the record, so that the tips and the button agree.
    const bool canStart = button && button->Interactable();
    if (mireButtonTips) {
        mireButtonTips->Print({MireGameKeyTip::Select(true, false),
                               MireGameKeyTip{GameKey::PrayStart, "ui_pray_start", canStart, false, true},
                               MireGameKeyTip::Back(true, false)});
    }
    SetText(gameKeyTipLabel, MireGameKeyTip::Get(GameKey::PrayStart, "ui_pray_start", canStart, false, true));
    // The key that opens the empty slot follows the device in use.
    SetText(pickHintLabel, MireLocBase::L("ui_pray_pick_hint", MireGameKeyTip::KeyName(GameKey::Select)));
}

void UIPrayWindow::Hide() {
    // A sermon chosen but not preached is already queued on the stand, so it is taken off when the
    // window goes. The record may be absent if nothing was opened.
    if (data) data->EraseNonStartedCraft();
    MireWindow::Hide();
}

void UIPrayWindow::TestDraw() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<WorldData> world = MainGame::GetWorldData();
    const Ref<WgoData> tribune = world ? world->GetWgoData("church_tribune") : nullptr;
    const Ref<SermonConfigDef> config = GameBalance::Me()->GetDataOrNull<SermonConfigDef>("church_tribune");
    if (!player || !tribune) return;
    // The numbers are stand quality 10, church quality 10 and happiness 5, so the sample shows 5
    // visitors, the smaller of the last two. Without a config the reward box id is empty.
    Open(New<UIPrayWindowData>(player, tribune, 10, 10, 5, config ? config->rewardBoxId : std::string()));
}

}  // namespace hollowmere
