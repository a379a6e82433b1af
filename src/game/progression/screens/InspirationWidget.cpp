/*
 * Draws a talent branch's inspirations and lets the player buy a completed one with faith. The
 * widget data wraps either a live inspiration or the definition of one bought level, and its
 * getters answer from whichever is set. A redraw takes texts, icon, price and progress from that
 * data and copies its press callback into the widget. A normal press ends the flying reward on the
 * page, locks the button and asks in a dialog; the confirmed callback then reaches the talent
 * system, which takes the faith. The lock holds until a redraw or an explicit unlock.
 */
#include "game/progression/screens/InspirationWidget.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/InspirationDef.h"
#include "game/diagnostics/RuntimeDevApi.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/InspirationData.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentSystemData.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/character/CharInspirationPageWidget.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindow.h"

namespace hollowmere {

REFLECT(InspirationWidgetData, MireWidgetDataBase) {}

REFLECT(InspirationWidgetViewData) {
    FIELD(talentId);
    FIELD(pointIconId);
}

REFLECT(InspirationWidget, MireWidgetBase) {
    FIELD(idLabel);
    FIELD(idStyleComponent);
    FIELD(idStyleCompleted);
    FIELD(idStyleNotCompleted);
    FIELD(descriptionLabel);
    FIELD(buyExp);
    FIELD(icon);
    FIELD(iconFrame);
    FIELD(iconOutlineColor);
    FIELD(priceLabel);
    FIELD(priceLabelStyle);
    FIELD(priceLabelEnoughStyle);
    FIELD(priceLabelNotEnoughStyle);
    FIELD(progressBar);
    FIELD(progressLabel);
    // Ordered by frame number, starting at frame 1 in index 0.
    FIELD(framesSprites);
    FIELD(background);
    FIELD(backCompletedSprite);
    FIELD(backNotCompletedSprite);
    FIELD(expPointTooltipRect);
    FIELD(button);
    // May be left unset: UpdateBuyButton then looks for it among the button's children.
    FIELD(buyLocalizedLabel);
    FIELD(getCenteredLabel);
    FIELD(visualSeparator);
    // Matched by talent id on each redraw to find the point icon shown beside the reward.
    FIELD(viewDatas);
    METHOD(OnPress);
    METHOD(ShowExpTooltip);
    METHOD(HideExpTooltip);
}

REFLECT(InspirationWidgetFinished, MireWidgetBase) {
    FIELD(idLabel);
    FIELD(descriptionLabel);
    FIELD(icon);
    FIELD(iconFrame);
    FIELD(iconOutlineColor);
    FIELD(framesSprites);
}

namespace {

// The lower bound of the automatic font size, as a share of the label's own size: a 24 point label
// may shrink to 18.
constexpr float SMALLEST_FONT_SHARE = 0.75f;

// Shared by the price label and the purchase dialog, so both write a price the same way.
std::string FaithAmount(int price) { return UIExtensions::FontIcon("faith") + Format("{0}", price); }

// The null test covers the object alone. A caller that reaches it through a label or a button must
// test that one first, as the calls below do.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The level's picture, its outline recoloured, in the frame of its level.
void DrawLevelIcon(const Ref<Image>& icon, const Ref<Image>& frame, Color outline, const List<Ref<Sprite>>& frames,
                   const InspirationWidgetData& data) {
    if (icon && data.inspirationDef) {
        icon->SetSprite(data.inspirationDef->Icon());
        icon->SetPreserveAspect(true);
        ImageExtensions::BlueColorReplace(icon, outline);
    }
    // Frame numbers count from 1 and the list from 0, so frame 3 takes index 2. Without a
    // definition the frame number is 0, the index becomes -1, and HasIndex leaves the frame's
    // sprite as it was.
    const int frameIndex = data.CurrentLevelFrame() - 1;
    if (frame && frames.HasIndex(frameIndex)) frame->SetSprite(frames[frameIndex]);
}

}  // namespace

// The inspiration must not be null, since its id and level are read at once to find the
// definition.
void InspirationWidgetData::Construct(Ref<InspirationData> inspiration, std::string talentExpPointIconId) {
    inspirationData = std::move(inspiration);
    TalentExpPointIconId = std::move(talentExpPointIconId);
    // Reads the member and not the parameter, which was moved from above and may be empty by now.
    inspirationDef = InspirationDef::GetDataForLevel(inspirationData->id, inspirationData->curLevel);
    OnPress = {this, &InspirationWidgetData::OnInspirationPress};
}

// Leaves inspirationData and OnPress unset, so a bought level can be drawn but has nothing to buy.
void InspirationWidgetData::Construct(Ref<InspirationDef> levelDef) { inspirationDef = std::move(levelDef); }

// The live inspiration's id carries no level, while a definition's id does; hence the separate
// idWithoutLvl in the second case.
std::string InspirationWidgetData::IdWithoutLevel() const {
    if (inspirationData) return inspirationData->id;
    return inspirationDef ? inspirationDef->idWithoutLvl : std::string();
}

int InspirationWidgetData::CurrentLevel() const {
    if (inspirationData) return inspirationData->curLevel;
    return inspirationDef ? inspirationDef->lvl : 0;
}

// Looks the definition up again on each call, so price and frame follow curLevel after a purchase,
// while inspirationDef stays at the level the data was built with. If the current level has no
// definition, the stored one is used instead.
Ref<InspirationDef> InspirationWidgetData::CurrentLevelDef() const {
    if (!inspirationData) return inspirationDef;
    const Ref<InspirationDef> current = InspirationDef::GetDataForLevel(inspirationData->id, inspirationData->curLevel);
    return current ? current : inspirationDef;
}

int InspirationWidgetData::CurrentLevelFrame() const {
    const Ref<InspirationDef> level = CurrentLevelDef();
    if (!level) return 0;
    // A level may borrow another level's frame through lvlFrame; zero or less means its own
    // number. Level 4 with lvlFrame 2 draws frame 2, and with lvlFrame 0 it draws frame 4.
    return level->lvlFrame > 0 ? level->lvlFrame : level->lvl;
}

int InspirationWidgetData::Price() const {
    const Ref<InspirationDef> level = CurrentLevelDef();
    // Without a definition the price is 0, which UpdateBuyButton treats as free.
    return level ? level->completionPrice : 0;
}

void InspirationWidgetData::OnInspirationPress() {
    const Ref<TalentSystemData> talents = Progression::Talents();
    // Data built from a definition has no live inspiration, and the talent system may be absent;
    // in both cases the press does nothing.
    if (!inspirationData || !talents) return;
    talents->TryPayForInspiration(inspirationData);
}

void InspirationWidget::Init() {
    MireWidget::Init();
    if (!button) return;
    // Clearing first keeps a repeated Init from adding a second listener, which would handle one
    // click twice. It also drops listeners added earlier by others.
    button->onClick.Clear();
    button->onClick.Add(this, &InspirationWidget::OnPress);
}

std::string InspirationWidget::IdWithoutLevel() const { return data ? data->IdWithoutLevel() : std::string(); }

int InspirationWidget::Level() const { return data ? data->CurrentLevel() : 0; }

Ref<RectTransform> InspirationWidget::BuyExpRect() const { return buyExp ? buyExp->GetRectTransform() : nullptr; }

Ref<InspirationData> InspirationWidget::GetInspirationData() const { return data ? data->inspirationData : nullptr; }

// Needs data to be set, as it is used without a test. Running it also ends a purchase lock and
// makes a hidden reward label visible again.
void InspirationWidget::Redraw() {
    MireWidget::Redraw();
    const Ref<InspirationData> inspiration = data->inspirationData;
    const Ref<InspirationDef> level = data->inspirationDef;
    // Must come before the reward text below, because PointsText takes its icon from
    // currentViewData.
    currentViewData = viewDatas.Find(
        [&level](const InspirationWidgetViewData& view) { return level && view.talentId == level->talentId; });
    // Builds the text key from id and level: "woodworker" at level 2 gives "woodworker_2" for the
    // title and "woodworker_2_d" for the description.
    const std::string levelId = Format("{0}_{1}", data->IdWithoutLevel(), data->CurrentLevel());
    if (idLabel) idLabel->SetText(MireLocBase::L(levelId));
    if (descriptionLabel) descriptionLabel->SetText(MireLocBase::L(levelId + "_d"));
    DrawIcon();
    UpdateBuyButton(data->Price());

    // Without a live inspiration both numbers are 0, so the label reads "0/0". A goal of 0 fills
    // the bar, which also avoids dividing by zero. Progress 3 of 12 sets the bar to 0.25, and 15
    // of 12 is held at a full bar and "12/12".
    const int goal = inspiration ? inspiration->completionGoalValue : 0;
    const int progress = inspiration ? inspiration->curProgressValue : 0;
    if (progressBar)
        progressBar->SetValueWithoutNotify(goal > 0 ? std::clamp(float(progress) / float(goal), 0.0f, 1.0f) : 1.0f);
    if (progressLabel) progressLabel->SetText(Format("{0}/{1}", std::min(progress, goal), goal));

    displayedCompletionExp = level ? level->completionExp : 0;
    if (buyExp) {
        buyExp->SetText("+" + PointsText(displayedCompletionExp));
        buyExp->SetAlpha(1);
    }
    // Cleared before the button's state is set, so that CustomUpdate does not keep a redrawn
    // button disabled.
    isBuyLocked = false;
    // Whether the button can be pressed is decided here; whether it is visible is decided apart,
    // in UpdateLowerPart.
    if (button) button->SetInteractable(inspiration && inspiration->IsAvailableToBuy());
    UpdateLowerPart();
    onPress = data->OnPress;

    const bool completed = inspiration && inspiration->IsCompleted();
    if (background) background->SetSprite(completed ? backCompletedSprite : backNotCompletedSprite);
    if (idStyleComponent) idStyleComponent->SetTextStyle(completed ? idStyleCompleted : idStyleNotCompleted);
    if (descriptionLabel) InspirationWidgetFinished::FitLabel(descriptionLabel);
}

void InspirationWidget::DrawIcon() { DrawLevelIcon(icon, iconFrame, iconOutlineColor, framesSprites, *data); }

// The branch's point icon and a count: the bare number where the branch has no icon.
std::string InspirationWidget::PointsText(int exp) const {
    const std::string point =
        currentViewData.pointIconId.empty() ? std::string() : UIExtensions::FontIcon(currentViewData.pointIconId);
    return Format("{0}{1}", point, exp);
}

// A free level shows "get" in place of the price.
void InspirationWidget::UpdateBuyButton(int price) {
    // Searched for once and then kept. Inactive children are included because the label is itself
    // switched off while the level is free.
    if (!buyLocalizedLabel && button)
        buyLocalizedLabel = button->GetComponentInChildren<LocalizedLabel>(Inactive::Include);
    // Zero and negative prices both count as free.
    const bool free = price < 1;
    if (priceLabel) Show(priceLabel->GetSceneObject(), !free);
    Show(visualSeparator, !free);
    if (buyLocalizedLabel) {
        Show(buyLocalizedLabel->GetSceneObject(), !free);
        if (!free) {
            // The token is set again each time the label is shown, then localized, so the text
            // does not depend on what the label held before.
            buyLocalizedLabel->langToken = "ui_insp_btn_buy";
            buyLocalizedLabel->Localize();
        }
    }
    if (getCenteredLabel) {
        Show(getCenteredLabel->GetSceneObject(), free);
        if (free) getCenteredLabel->SetText(MireLocBase::L("action_get"));
    }
    // A free level has no visible price, so there is no amount or style left to set.
    if (free || !priceLabel) return;
    priceLabel->SetText(FaithAmount(price));
    // The style only tells the player whether the faith is enough; the payment itself is left to
    // TryPayForInspiration.
    const bool enough = Progression::PlayerHas("faith", price);
    if (priceLabelStyle) priceLabelStyle->SetTextStyle(enough ? priceLabelEnoughStyle : priceLabelNotEnoughStyle);
}

// A completed inspiration shows its buy button in place of its progress.
void InspirationWidget::UpdateLowerPart() {
    const Ref<InspirationData> inspiration = data ? data->inspirationData : nullptr;
    const bool buyable = inspiration && inspiration->IsCompleted() && !inspiration->isAllLevelsBought;
    if (button) Show(button->GetSceneObject(), buyable);
    // Switches the bar's parent and not the bar alone, so whatever else sits under that parent is
    // shown and hidden with it.
    if (progressBar && progressBar->GetTransform()->Parent()) {
        Show(progressBar->GetTransform()->Parent()->GetSceneObject(), !buyable);
    }
}

void InspirationWidget::CustomUpdate() {
    if (!data) return;
    // Without the held key the lower part is worked out anew on each update, so an inspiration
    // completed while on screen swaps its bar for the button without a redraw.
    if (!RuntimeDevApi::FreeCraftHeld()) {
        UpdateLowerPart();
        return;
    }
    if (!button) return;
    // While the key is held, the button shows for any inspiration, completed or not. The lock
    // still counts, so a press already under way cannot be repeated.
    button->SetInteractable(!isBuyLocked);
    Show(button->GetSceneObject(), true);
    if (progressBar && progressBar->GetTransform()->Parent()) {
        Show(progressBar->GetTransform()->Parent()->GetSceneObject(), false);
    }
}

// The flag is kept beside the button's own state because CustomUpdate sets that state again and
// OnPress tests the flag.
void InspirationWidget::LockBuyButton() {
    isBuyLocked = true;
    if (button) button->SetInteractable(false);
}

void InspirationWidget::UnlockBuyButton() {
    isBuyLocked = false;
    const Ref<InspirationData> inspiration = GetInspirationData();
    // Asks the inspiration again instead of simply enabling the button, since its state may have
    // changed while the lock was held.
    if (button) button->SetInteractable(inspiration && inspiration->IsAvailableToBuy());
}

void InspirationWidget::HideFlyingReward() {
    LockBuyButton();
    // Transparent, not inactive, so the label's rectangle remains available through BuyExpRect.
    // The next redraw sets the alpha back to 1.
    if (buyExp) buyExp->SetAlpha(0);
}

Ref<InspirationWidget> InspirationWidget::FinishFlyAndLock(const Ref<CharInspirationPageWidget>& page,
                                                           const std::string& inspirationId) {
    if (!page) return {};
    // The animation is finished before the widget is looked up, so the lock lands on the one the
    // page shows afterwards. The result is empty if there is no page or the page does not show
    // that id.
    page->CompleteFlyingExpAnimationImmediately();
    const Ref<InspirationWidget> shown = page->FindDisplayedInspiration(inspirationId);
    if (shown) shown->LockBuyButton();
    return shown;
}

void InspirationWidget::OnPress() {
    const Ref<InspirationData> inspiration = GetInspirationData();
    if (!inspiration || isBuyLocked) return;
    const Ref<CharInspirationPageWidget> page = GetComponentInParent<CharInspirationPageWidget>();
    // With the key held, neither the completion test nor the dialog applies, and the callback runs
    // at once.
    if (RuntimeDevApi::FreeCraftHeld()) {
        FinishFlyAndLock(page, inspiration->id);
        if (onPress) onPress();
        return;
    }
    if (!inspiration->IsCompleted() || inspiration->isAllLevelsBought) return;
    // Passes on the widget that was actually locked, which is the one the closing dialog has to
    // unlock.
    ConfirmPurchase(FinishFlyAndLock(page, inspiration->id));
}

// The dialog names the price and the reward; closing it without buying frees the button again.
void InspirationWidget::ConfirmPurchase(const Ref<InspirationWidget>& locked) {
    const int exp = data->inspirationDef ? data->inspirationDef->completionExp : 0;
    std::string text = MireLocBase::L("complete_insp_for", FaithAmount(data->Price()));
    // A level without a reward leaves the second line out.
    if (exp != 0) text += "\n" + MireLocBase::L("complete_insp_you_get", PointsText(exp));
    // Copied, so the dialog keeps the callback it was opened for even if the widget is redrawn
    // with other data meanwhile.
    const Callback<> buy = onPress;
    const Ref<UIDialogWindow> dialog = MireUI::GetWindow<UIDialogWindow>();
    const Callback<> confirm{this, [buy, dialog] {
                                 if (buy) buy();
                                 dialog->Close();
                             }};
    const UIDialogWindowData::ButtonData yes{confirm, MireLocBase::L("btn_yes"), {}, true, GameKey::Select};
    // Weak, because the widget may be gone by the time the dialog closes; then there is nothing to
    // unlock.
    const Weak<InspirationWidget> toUnlock = locked;
    dialog->Open(
        New<UIDialogWindowData>(idLabel ? idLabel->Text() : std::string(), text, UIDialogWindowData::Buttons{yes}),
        {this, [toUnlock](Ref<UIDialogWindowData>) {
             if (toUnlock) toUnlock->UnlockBuyButton();
         }});
}

void InspirationWidget::ShowExpTooltip() {
    const Ref<InspirationData> inspiration = GetInspirationData();
    const Ref<InspirationDef> level = inspiration ? inspiration->CurrentLevelDef() : nullptr;
    // A level found here implies that data is set, since GetInspirationData returns null without
    // it. That is why data can be read in the third test, and why the level is tested first.
    if (!level || level->completionExp == 0 || data->TalentExpPointIconId.empty() || !expPointTooltipRect) return;
    UITooltip::ShowSimpleInfo(Ref<RectTransform>(expPointTooltipRect),
                              MireLocBase::L("hint_insp_reward", UIExtensions::FontIcon(data->TalentExpPointIconId)));
}

void InspirationWidget::HideExpTooltip() {
    // The tooltip is shared, so it is hidden only while it points at this widget's rectangle; one
    // opened by another widget stays.
    if (expPointTooltipRect && UITooltip::IsTooltipShowingAtTarget(Ref<RectTransform>(expPointTooltipRect))) {
        UITooltip::Hide();
    }
}

void InspirationWidget::OnDisable() {
    if (expPointTooltipRect && UITooltip::IsTooltipShowingAtTarget(Ref<RectTransform>(expPointTooltipRect))) {
        // Hides at once because the tooltip's target is being disabled.
        UITooltip::HideImmediately();
    }
}

void InspirationWidgetFinished::Redraw() {
    MireWidget::Redraw();
    if (!data || !data->inspirationDef) return;
    // A bought level's id already contains its number, so it serves as the text key without being
    // put together.
    const std::string& id = data->inspirationDef->id;
    if (idLabel) idLabel->SetText(MireLocBase::L(id));
    if (descriptionLabel) descriptionLabel->SetText(MireLocBase::L(id + "_d"));
    DrawLevelIcon(icon, iconFrame, iconOutlineColor, framesSprites, *data);
    if (idLabel) FitLabel(idLabel);
    if (descriptionLabel) FitLabel(descriptionLabel);
}

void InspirationWidgetFinished::FitLabel(const Ref<TextLabel>& label) {
    // Redraws call this repeatedly. Once automatic sizing is on, the bounds from the first call
    // stay, instead of being worked out again from a size that may have shrunk.
    if (label->AutoSize()) return;
    label->SetFontSizeMax(label->FontSize());
    label->SetFontSizeMin(label->FontSize() * SMALLEST_FONT_SHARE);
    label->SetAutoSize(true);
}

std::string InspirationWidgetFinished::IdWithoutLevel() const {
    return data && data->inspirationDef ? data->inspirationDef->idWithoutLvl : std::string();
}

int InspirationWidgetFinished::Level() const { return data && data->inspirationDef ? data->inspirationDef->lvl : 0; }

}  // namespace hollowmere
