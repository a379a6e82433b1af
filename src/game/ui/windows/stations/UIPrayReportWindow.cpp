/*
 * Shows the outcome of a sermon: visitors, happiness spent, faith and money, and on success the
 * bonuses, a buff and reward items. The record rolls the reward items once when it is constructed,
 * so repeated redraws show the same ones. Redraw first hides what an earlier report may have left
 * visible, then fills in the part for success or failure, and last fits the frame to what remains.
 * However often the window is hidden, the record's close callback runs at most once.
 */
#include "game/ui/windows/stations/UIPrayReportWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/SermonDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/items/OutputItems.h"
#include "game/localization/MireLocBase.h"
#include "game/town/SermonResultData.h"
#include "game/town/Trading.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/tooltips/Param.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/windows/character/PerkWidget.h"
#include "game/ui/windows/character/PerkWidgetData.h"
#include "game/ui/windows/inventory/UIFixedTypeItemCell.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {
namespace {

constexpr std::string_view SAMPLE_SERMON = "sermon_plain";

std::string Money(int amount) { return Trading::FormatMoney(amount, false, " ", GameResIconType::MoneyBig); }

std::string Faith(int amount) { return Format("{0}{1}", UIExtensions::FontIcon("faith"), amount); }

}  // namespace

REFLECT(UIPrayReportWindowData, MireWidgetDataBase) {}

void UIPrayReportWindowData::Construct(Ref<hollowmere::SermonResultData> result, Callback<> closed) {
    // The result is copied rather than moved: the order in which arguments are evaluated is not
    // fixed, and RollRewardItems reads the same pointer.
    Construct(result, std::move(closed), RollRewardItems(result));
}

// Takes a ready list and does no roll of its own, for a caller that already has the items.
void UIPrayReportWindowData::Construct(Ref<hollowmere::SermonResultData> result, Callback<> closed,
                                       List<Ref<Item>> rewardItems) {
    SermonResultData = std::move(result);
    OnClosed = std::move(closed);
    RewardItems = std::move(rewardItems);
}

// Emptying the member before the call also covers a callback that hides the window again: the
// second pass finds nothing to run.
void UIPrayReportWindowData::HandleClosingWindow() {
    // Taken, so that only the first way of closing runs it.
    const Callback<> closed = std::exchange(OnClosed, {});
    if (closed) closed();
}

// A failed sermon, a missing definition or one without a reward item gives an empty list, which
// later keeps the item cells hidden.
List<Ref<Item>> UIPrayReportWindowData::RollRewardItems(const Ref<hollowmere::SermonResultData>& result) {
    const Ref<SermonDef> sermon = result ? result->Definition() : nullptr;
    if (!sermon || !result->success || !sermon->successRewardItem) return {};
    const Ref<WorldData> world = MainGame::GetWorldData();
    // Stays null when there is no world, and the output is then made without a box.
    const Ref<WgoData> rewardBox = world ? world->GetWgoData(result->sermonConfigId) : nullptr;
    return OutputItems::MakeOutput(sermon->successRewardItem->MakePreOutput(rewardBox, 0));
}

// The window

REFLECT(UIPrayReportWindow, MireWindowBase) {
    FIELD(okButton);
    FIELD(prayerCell);
    FIELD(topLabel);
    FIELD(visitorsLabel);
    FIELD(happinessSpentLabel);
    FIELD(faithLabel);
    FIELD(moneyLabel);
    FIELD(faithBonusLabel);
    FIELD(moneyBonusLabel);
    FIELD(gameKeyTipLabel);
    FIELD(topLabelSuccessStyle);
    FIELD(topLabelFailStyle);
    FIELD(rewardBlock);
    FIELD(itemsBlock);
    FIELD(givenBuff);
    FIELD(rewardCells);
    METHOD(TestDraw2);
    METHOD(TestDraw3);
    METHOD(TestDrawFail);
}

void UIPrayReportWindow::Init() {
    MireWindow::Init();
    if (const Ref<MireButton> button = okButton) button->onClick.Add(this, [this] { Close(); });
    // The sermon's money is not paid here: it waits in the donation box, whose only hint is a coin bubble.
    for (const Ref<TextLabel>& label : {Ref<TextLabel>(moneyLabel), Ref<TextLabel>(moneyBonusLabel)}) {
        const Ref<SceneObject> line = LineOf(label);
        if (line) UIMouseTooltip::Attach(line, "tt_pray_money", {}, true, true);
    }
}

// The line is the label's grandparent, and null comes back if any step is missing. Moving a label
// to another depth in the scene would make DrawLine hide the wrong object and put the money
// tooltip in the wrong place.
Ref<SceneObject> UIPrayReportWindow::LineOf(const Ref<TextLabel>& label) {
    const Ref<Transform> parent = label ? label->GetTransform()->Parent() : nullptr;
    const Ref<Transform> line = parent ? parent->Parent() : nullptr;
    return line ? line->GetSceneObject() : nullptr;
}

// Hides the whole line, not just the label, for an amount below 1. An amount of 0 leaves the old
// text in place but out of sight, while 3 sets the text and shows the line.
void UIPrayReportWindow::DrawLine(const Weak<TextLabel>& label, int amount, std::string text) {
    const Ref<TextLabel> target = label;
    if (!target) return;
    const bool shown = amount >= 1;
    if (shown) target->SetText(text);
    if (const Ref<SceneObject> line = LineOf(target)) line->SetActive(shown);
}

void UIPrayReportWindow::Redraw() {
    MireWindow::Redraw();
    const Ref<SermonResultData> result = data->SermonResultData;
    if (!result) return;
    if (const Ref<UIFixedTypeItemCell> cell = prayerCell)
        cell->Draw(New<Item>(result->id, 1), ItemRelatedWidgetState::NotSet, true);
    if (const Ref<TextLabel> label = visitorsLabel)
        label->SetText(Format("{0}{1}", UIExtensions::FontIcon("happiness_cross"), result->parishionersCount));
    DrawHappinessSpent();
    DrawParishionersLines();
    // The window is reused, so cells from the previous report are switched off before DrawItems
    // turns on those it needs.
    for (const Weak<UIItemCell>& each : rewardCells) {
        if (const Ref<UIItemCell> cell = each) cell->GetSceneObject()->SetActive(false);
    }
    // Off by default; only DrawSuccess can turn it on again, so a failed sermon never shows it.
    if (const Ref<SceneObject> items = itemsBlock) items->SetActive(false);
    if (result->success) {
        DrawSuccess();
    } else {
        // Undoes what an earlier successful report switched on.
        if (const Ref<SceneObject> block = rewardBlock) block->SetActive(false);
        if (const Ref<TextLabel> label = topLabel) label->SetText(MireLocBase::L("ui_pray_fail_text"));
        if (const Ref<TextLabel> label = topLabel; label && topLabelFailStyle) topLabelFailStyle->ApplyStyle(label);
    }
    UIExtensions::RefreshContentFitter(GetTransform());
    // Has to come after the lines and blocks are shown or hidden, because it measures the height
    // they now need.
    FitFrameToContent();
}

// The frame takes the height of the lines the report shows, so that a sermon without a bonus leaves no empty band.
void UIPrayReportWindow::FitFrameToContent() {
    // Serves only as a starting point: its parent is the content and its grandparent the frame, so
    // this works even while the block itself is hidden.
    const Ref<SceneObject> block = rewardBlock;
    const Ref<RectTransform> content = block ? RectTransform::Of(block->GetTransform()->Parent()) : nullptr;
    const Ref<RectTransform> frame = content ? RectTransform::Of(content->GetTransform()->Parent()) : nullptr;
    // A frame can only be found through the content, so this one check covers both.
    if (!frame) return;
    // Brings the content's size up to date before the margins are measured from it.
    Layout::RebuildNow(content);
    // The part of the frame that is not content keeps its height. A frame of 500 around content of
    // 420 has margins of 80, so a preferred height of 300 gives a frame of 380.
    const float margins = frame->Size().y - content->Size().y;
    frame->SetSize(Axis::Vertical, margins + Layout::PreferredHeight(content));
    Layout::RebuildNow(frame);
}

// Each parishioner came for a point of the village's happiness, which the sermon used up: the HUD's figure drops by
// as much, and the report says why.
void UIPrayReportWindow::DrawHappinessSpent() {
    const Ref<TextLabel> label = happinessSpentLabel;
    if (!label) return;
    const int spent = data->SermonResultData->parishionersCount;
    // Switches the label itself, unlike DrawLine, which switches the line around it. With no
    // visitors it is hidden.
    label->GetSceneObject()->SetActive(spent >= 1);
    if (spent >= 1)
        label->SetText(
            MireLocBase::L("ui_pray_happiness_spent", Format("{0}{1}", UIExtensions::FontIcon("happiness"), spent)));
}

// Drawn for failed sermons as well, since these amounts leave out the bonus, which DrawSuccess
// adds on lines of its own.
void UIPrayReportWindow::DrawParishionersLines() {
    const Ref<SermonResultData> result = data->SermonResultData;
    DrawLine(faithLabel, result->FaithOnlyParishioners(), Faith(result->FaithOnlyParishioners()));
    DrawLine(moneyLabel, result->MoneyOnlyParishioners(), Money(result->MoneyOnlyParishioners()));
}

void UIPrayReportWindow::DrawSuccess() {
    const Ref<SermonResultData> result = data->SermonResultData;
    if (const Ref<SceneObject> block = rewardBlock) block->SetActive(true);
    if (const Ref<TextLabel> label = topLabel) {
        label->SetText(MireLocBase::L("ui_pray_success_text"));
        if (topLabelSuccessStyle) topLabelSuccessStyle->ApplyStyle(label);
    }
    DrawLine(faithBonusLabel, result->FaithOnlyBonus(), Faith(result->FaithOnlyBonus()));
    DrawLine(moneyBonusLabel, result->MoneyOnlyBonus(), Money(result->MoneyOnlyBonus()));
    // DrawBuff and DrawItems only ever raise this flag, so the block shows when either has
    // something and their order does not matter to it.
    bool anyShown = false;
    DrawBuff(anyShown);
    DrawItems(anyShown);
    if (const Ref<SceneObject> items = itemsBlock) items->SetActive(anyShown);
}

void UIPrayReportWindow::DrawBuff(bool& anyShown) {
    const Ref<PerkWidget> buff = givenBuff;
    const Ref<SermonDef> sermon = data->SermonResultData->Definition();
    if (!buff) return;
    const bool hasBuff = sermon && !sermon->successRewardBuff.empty();
    // Set both ways, so a buff from an earlier report disappears when this sermon has none.
    buff->GetSceneObject()->SetActive(hasBuff);
    if (!hasBuff) return;
    buff->Draw(sermon->GetBuffWidgetData());
    anyShown = true;
}

// Reward item i goes into cell i; more items than cells show those that fit.
void UIPrayReportWindow::DrawItems(bool& anyShown) {
    const List<Ref<Item>>& items = data->RewardItems;
    // Four items and three cells give 3; the fourth item is not drawn.
    const int shown = std::min(items.Count(), rewardCells.Count());
    for (int i = 0; i < shown; ++i) {
        const Ref<UIItemCell> cell = rewardCells[i];
        // A missing cell drops its item; the items after it keep their own positions.
        if (!cell) continue;
        cell->GetSceneObject()->SetActive(true);
        cell->Draw(items[i], false, -1, false, 1, false, 0, true);
        anyShown = true;
    }
}

void UIPrayReportWindow::HideWindow() {
    // Runs the close action before the base hides the window, so the action still finds it up. The
    // record can be null if the window is hidden without one.
    if (data) data->HandleClosingWindow();
    MireWindow::HideWindow();
}

bool UIPrayReportWindow::OnSelectPressed() {
    Close();
    return true;
}

GameKeyDelegates UIPrayReportWindow::GetGameKeyDelegates() {
    // Starts from the base window's keys, so that setting Select leaves its other bindings in
    // place.
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Set(GameKey::Select, {this, &UIPrayReportWindow::OnSelectPressed});
    return keys;
}

// The foot names the key that closes the report, at the keyboard as with a pad; the line above it is left empty so
// that a pad's button is not named twice.
void UIPrayReportWindow::PrintTips() {
    if (mireButtonTips) mireButtonTips->Print({MireGameKeyTip{GameKey::Select, "btn_ok", true, false, true}});
    if (const Ref<TextLabel> label = gameKeyTipLabel) label->SetText({});
}

// Previews of the chapel's sermon with sample numbers, without a close action.
void UIPrayReportWindow::OpenSample(int parishioners, bool success, int churchQuality, int graveyardQuality) {
    const Ref<SermonResultData> sample = New<SermonResultData>(std::string(SAMPLE_SERMON), "church_tribune",
                                                               parishioners, success, churchQuality, graveyardQuality);
    // The empty callback makes closing a preview do nothing further. This constructor still rolls
    // the reward items, so a successful sample shows what the sermon's definition yields.
    Open(New<UIPrayReportWindowData>(sample, Callback<>()));
}

void UIPrayReportWindow::TestDraw() { OpenSample(5, true, 6, 4); }

void UIPrayReportWindow::TestDraw2() { OpenSample(12, true, 20, 15); }

// The smallest visible case: one visitor is just enough to show the happiness line.
void UIPrayReportWindow::TestDraw3() { OpenSample(1, true, 1, 0); }

// Has visitors but no success, so it shows the failure text with the reward block hidden.
void UIPrayReportWindow::TestDrawFail() { OpenSample(11, false, 10, 10); }

}  // namespace hollowmere
