/*
 * Shows one talent branch: its experience bar, the faith count, the open and bought inspirations,
 * and the level-ups to purchase. SetData hooks the page to the record's events, Redraw rebuilds
 * everything and marks the page as shown, and Hide takes both back. A bought inspiration arrives
 * as an event and either rebuilds the list at once or starts the flying points, which leave
 * pendingInspirationsRedraw set until they are done. The list widgets are borrowed from a shared
 * pooler, so each rebuild first returns the old ones. Much of the code depends on isShown, which
 * therefore has to change before the steps that read it.
 */
#include "game/ui/windows/character/CharInspirationPageWidget.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/InspirationDef.h"
#include "game/definitions/TalentLevelUpDef.h"
#include "game/foundation/Pool.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/progression/InspirationData.h"
#include "game/progression/Progression.h"
#include "game/progression/TalentData.h"
#include "game/progression/TalentSystemData.h"
#include "game/progression/screens/InspirationWidget.h"
#include "game/progression/screens/TalentExpProgressWidget.h"
#include "game/progression/screens/TalentLevelUpWidget.h"
#include "game/progression/screens/TalentLevelUpsWidget.h"
#include "game/progression/screens/TalentTabButtonsContainer.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/input/TabKeyHint.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/character/FlyingInspirationExpPoint.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"

namespace hollowmere {

REFLECT(CharInspirationPageWidget, MireWidgetBase) {
    FIELD(canvas);
    FIELD(talentTabButtonsContainer);
    FIELD(talentExpProgressWidget);
    FIELD(faithCell);
    FIELD(nextSubTabGamepadHelper);
    FIELD(prevSubTabGamepadHelper);
    FIELD(inspirationWidgetTemplate);
    FIELD(inspirationWidgetsParent);
    FIELD(inspirationWidgetsFinishedParent);
    FIELD(finishedSeparator);
    FIELD(scrollRect);
    FIELD(autoScroll);
    FIELD(talentLevelUpsWidget);
    FIELD(flyingExpPointTemplate);
    FIELD(flyingExpPointDuration);
    FIELD(canBuyTalentLevelUpEffect);
}

namespace {

constexpr float DEFAULT_WHEEL_STEP = 48;
constexpr float FINISHED_CELL_EXTRA_HEIGHT = 8;
constexpr float FINISHED_MIN_SPACING = 5;

int PriceOfCurrentLevel(const InspirationData& inspiration) {
    // A level without a definition counts as price 0 and so sorts to the front of its group.
    const Ref<InspirationDef> level = InspirationDef::GetDataForLevel(inspiration.id, inspiration.curLevel);
    return level ? level->completionPrice : 0;
}

Vector3 CentreOf(const Ref<RectTransform>& rect) {
    // Taken in world space, because the reward and the flying points have different parents. An
    // area at x 100 with width 40 gives 120.
    const Rect area = rect->WorldRect();
    return {area.x + area.width / 2, area.y + area.height / 2, 0};
}

}  // namespace

void CharInspirationPageWidget::Init() {
    MireWidget::Init();
    if (inspirationWidgetsFinishedParent) {
        if (const Ref<GridLayoutGroup> grid = inspirationWidgetsFinishedParent->GetComponent<GridLayoutGroup>()) {
            // Added to whatever size the grid has, so Init has to run once per page; a second run
            // would add the 8 again.
            grid->SetCellSize(grid->CellSize() + Vector2{0, FINISHED_CELL_EXTRA_HEIGHT});
            // Raises a narrow vertical gap and leaves a wide one: 3 becomes 5, while 12 stays 12.
            grid->SetSpacing({grid->Spacing().x, std::max(grid->Spacing().y, FINISHED_MIN_SPACING)});
        }
    }
    if (scrollRect) {
        const Ref<GridLayoutGroup> grid =
            inspirationWidgetsParent ? inspirationWidgetsParent->GetComponent<GridLayoutGroup>() : nullptr;
        // One wheel step is half a row, gap included: cells 100 high with a gap of 10 give 55, so
        // two steps pass a full row.
        const float step = grid ? (grid->CellSize().y + grid->Spacing().y) / 2 : DEFAULT_WHEEL_STEP;
        SmoothMouseWheelScroll::EnsureForItem(Ref<ScrollRect>(scrollRect), step);
    }
    if (talentTabButtonsContainer) {
        talentTabButtonsContainer->Init({this, &CharInspirationPageWidget::OnTalentSelected}, Ref<Canvas>(canvas));
    }
    if (inspirationWidgetTemplate) inspirationWidgetTemplate->GetSceneObject()->SetActive(false);
    // Has to come before the pool, which takes the overlay as its parent.
    EnsureFlyingExpOverlay();
    // Without an authored point the pool stays empty here, and EnsureFlyingExpPool builds it from
    // a reward label at the first flight.
    if (flyingExpPointTemplate) {
        flyingExpPointTemplate->GetSceneObject()->SetActive(false);
        flyingExpPool =
            New<Pool>(Ref<Component>(flyingExpPointTemplate), flyingExpOverlay, 1, Pool::PoolType::ImmediateActivation);
    }
}

void CharInspirationPageWidget::OnTalentSelected(std::string talentId) {
    // The tab does not change this page's data directly; the window is asked to set the page up
    // for the chosen talent.
    if (const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>()) {
        window->SetInspirationPageWithSpecificTalent(talentId);
    }
}

void CharInspirationPageWidget::SetData(Ref<CharInspirationPageWidgetData> record) {
    MireWidget::SetData(record);
    if (!record) return;
    // This event is left without a handler on purpose: the page redraws the bar itself at the
    // moments that suit the flying points.
    record->onTalentExpChanged = {};
    record->onInspirationProgressChanged = {this, &CharInspirationPageWidget::OnInspirationProgressChanged};
    record->onInspirationCompleted = {this, &CharInspirationPageWidget::OnInspirationCompleted};
    record->onTalentLevelPurchased = {this, &CharInspirationPageWidget::OnTalentLevelPurchased};
    record->onInspirationPurchased = {this, &CharInspirationPageWidget::OnInspirationPurchased};
}

// Empty until a record is set, and also when the record has no talent; callers test for that.
Ref<TalentData> CharInspirationPageWidget::Branch() const { return data ? data->talentData : nullptr; }

void CharInspirationPageWidget::Redraw() {
    MireWidget::Redraw();
    // Cleared before the cancel, which would otherwise rebuild the list of a shown page just
    // before it is drawn again below.
    pendingInspirationsRedraw = false;
    CancelFlyingExpAnimation();
    // The level-up effect further down reads this flag, so it would stay off on the first draw if
    // this came later.
    isShown = true;
    RedrawFaith();
    if (talentExpProgressWidget && Branch()) {
        talentExpProgressWidget->Draw(New<TalentExpProgressWidgetData>(Branch()));
    }
    DrawInspirations();
    RedrawTalentLevelUpsWidget();
    UpdateCanBuyTalentLevelUpEffect();
    RedrawTabs(true);
    // Comes after the tabs are drawn, because it moves the two key hints back to the ends of the
    // row.
    UpdateGamepadDependentStuff();
}

// Faith counts with the bags, and the cell shows its count even at none.
void CharInspirationPageWidget::RedrawFaith() {
    if (!faithCell) return;
    const Ref<PlayerData> player = Progression::Player();
    // With no player the cell still gets drawn, with a count of 0.
    const int faith = player ? player->inventory->Data()->GetTotalCountInInventory("faith") : 0;
    faithCell->Draw(New<Item>("faith", faith), false, -1, false, 1, false, 0, true, true, true,
                    ItemRelatedWidgetState::NotSet);
}

void CharInspirationPageWidget::DrawInspirations() {
    // Returns the old widgets first, so the pooler can hand the same ones out again below. If
    // there is no branch or pooler, both lists simply stay empty.
    HideInspirations();
    const Ref<TalentData> branch = Branch();
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!branch || !pooler) return;
    const std::string pointIcon = talentExpProgressWidget ? talentExpProgressWidget->PointIconId() : std::string();
    for (const Ref<InspirationData>& inspiration : branch->activeInspirations) {
        // An inspiration with every level bought appears only among the finished ones further
        // down.
        if (inspiration->isAllLevelsBought || inspiration->IsHidden()) continue;
        const Ref<InspirationWidget> widget = pooler->GetElementFromPool<InspirationWidget>(inspirationWidgetsParent);
        if (!widget) continue;
        widget->Init();
        widget->Draw(New<InspirationWidgetData>(inspiration, pointIcon));
        displayedInspirations.Add(widget);
    }
    // Sorting reads each widget's inspiration, so it has to follow the Draw calls that supply it.
    SortDisplayedInspirations();
    for (const Ref<InspirationData>& inspiration : branch->activeInspirations) {
        // One finished widget per bought level. An inspiration with levels 1 and 2 bought and 3
        // still open shows twice here and once in the open list.
        for (const Ref<InspirationDef>& level : inspiration->PurchasedInspirations()) {
            const Ref<InspirationWidgetFinished> finished =
                pooler->GetElementFromPool<InspirationWidgetFinished>(inspirationWidgetsFinishedParent);
            if (!finished) continue;
            finished->Init();
            finished->Draw(New<InspirationWidgetData>(level));
            displayedInspirationsFinished.Add(finished);
        }
    }
    // The grid lays its children out by sibling order, and pooled widgets can come back in any
    // order, so the sorted order has to be written to the hierarchy.
    for (int i = 0; i < displayedInspirations.Count(); ++i)
        displayedInspirations[i]->GetTransform()->SetSiblingIndex(i);
    for (int i = 0; i < displayedInspirationsFinished.Count(); ++i) {
        displayedInspirationsFinished[i]->GetTransform()->SetSiblingIndex(i);
    }
    if (finishedSeparator) {
        // The line only makes sense between two groups, so it is off when either is empty.
        finishedSeparator->SetActive(!displayedInspirations.IsEmpty() && !displayedInspirationsFinished.IsEmpty());
    }
}

// Those ready to buy come first, the cheaper before the dearer.
void CharInspirationPageWidget::SortDisplayedInspirations() {
    // Completion outweighs price: completed at 30, completed at 10 and unfinished at 5 come out as
    // 10, 30, 5. Both widgets must hold inspiration data, as it is read without a check.
    const auto comesBefore = [](const Ref<InspirationWidget>& first, const Ref<InspirationWidget>& second) {
        const Ref<InspirationData> a = first->GetInspirationData();
        const Ref<InspirationData> b = second->GetInspirationData();
        if (a->IsCompleted() != b->IsCompleted()) return a->IsCompleted();
        return PriceOfCurrentLevel(*a) < PriceOfCurrentLevel(*b);
    };
    displayedInspirations.Sort(comesBefore);
}

void CharInspirationPageWidget::HideInspirations() {
    // If there is no pooler, the widgets are merely dropped from the lists, which end up empty
    // either way.
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<InspirationWidget>& widget : displayedInspirations) {
        if (pooler) pooler->ReleaseElementToPool(widget);
    }
    for (const Ref<InspirationWidgetFinished>& widget : displayedInspirationsFinished) {
        if (pooler) pooler->ReleaseElementToPool(widget);
    }
    displayedInspirations.Clear();
    displayedInspirationsFinished.Clear();
}

void CharInspirationPageWidget::RedrawTalentLevelUpsWidget() {
    if (!Branch()) return;
    // Kept in a member and not just passed on, because OnTalentLevelPurchased later forwards the
    // event through this record's callback.
    talentLevelUpsWidgetData = New<TalentLevelUpsWidgetData>(Branch());
    if (talentLevelUpsWidget) talentLevelUpsWidget->Draw(talentLevelUpsWidgetData);
}

void CharInspirationPageWidget::RedrawTalentExpProgressWidget() {
    // During a flight the bar fills point by point, and a plain draw would jump to the final
    // value. FinishFlyingExpAnimation clears the flag before it calls this.
    if (isPlayingExpFlyAnimation || !talentExpProgressWidget || !Branch()) return;
    talentExpProgressWidget->Draw(New<TalentExpProgressWidgetData>(Branch()));
}

void CharInspirationPageWidget::RedrawTabs(bool block) {
    if (talentTabButtonsContainer && Branch()) talentTabButtonsContainer->Draw(Branch()->id, block);
    // The window's indicator is refreshed even if the page has no branch or tabs to draw.
    if (const Ref<CharacterWindow> window = MireUI::GetWindow<CharacterWindow>()) {
        window->RefreshInspirationPageActionIndicatorStatus();
    }
}

void CharInspirationPageWidget::UpdateCanBuyTalentLevelUpEffect() {
    if (!canBuyTalentLevelUpEffect) return;
    // Hide clears isShown and then calls this, which is how the effect gets switched off with the
    // page.
    canBuyTalentLevelUpEffect->SetActive(isShown && Branch() && Branch()->HasAvailableTalentLevelUpToPurchase());
}

void CharInspirationPageWidget::RefreshLayout() { UIExtensions::RefreshContentFitter(GetTransform()); }

void CharInspirationPageWidget::UpdateGamepadDependentStuff() {
    ShowTabKeyHint(nextSubTabGamepadHelper, GameKey::NextSubTab);
    ShowTabKeyHint(prevSubTabGamepadHelper, GameKey::PrevSubTab);
    // The branches' tabs are added to the row after its two keys, which stand at its ends.
    if (prevSubTabGamepadHelper) prevSubTabGamepadHelper->GetTransform()->SetAsFirstSibling();
    if (nextSubTabGamepadHelper) nextSubTabGamepadHelper->GetTransform()->SetAsLastSibling();
}

bool CharInspirationPageWidget::OnPressedPrevTechTab(const Ref<GamepadNavigationController>& controller) {
    if (talentTabButtonsContainer)
        talentTabButtonsContainer->OnPressedPrevTechTab(controller, Ref<AutoScroll>(autoScroll));
    // The result is true even when there are no tabs to move between.
    return true;
}

bool CharInspirationPageWidget::OnPressedNextTechTab(const Ref<GamepadNavigationController>& controller) {
    if (talentTabButtonsContainer)
        talentTabButtonsContainer->OnPressedNextTechTab(controller, Ref<AutoScroll>(autoScroll));
    return true;
}

Ref<InspirationWidget> CharInspirationPageWidget::FindDisplayedInspiration(const std::string& id) const {
    // Callers pass a cleared id to mean no inspiration, and that must not match a widget.
    if (id.empty()) return {};
    return displayedInspirations.Find(
        [&id](const Ref<InspirationWidget>& widget) { return widget->IdWithoutLevel() == id; });
}

void CharInspirationPageWidget::OnInspirationProgressChanged(std::string id) {
    const Ref<TalentData> branch = Branch();
    if (!branch) return;
    const Ref<InspirationData> inspiration =
        branch->activeInspirations.Find([&id](const Ref<InspirationData>& candidate) { return candidate->id == id; });
    if (!inspiration) return;
    for (const Ref<InspirationWidget>& widget : displayedInspirations) {
        // Only the widget at the inspiration's current level is refreshed. It is redrawn where it
        // stands, without sorting the list again.
        if (widget->IdWithoutLevel() == id && widget->Level() == inspiration->curLevel) widget->Redraw();
    }
}

void CharInspirationPageWidget::OnInspirationCompleted(std::string) {
    // Completion changes only the tabs and the window's indicator here; the list keeps its order
    // until the next rebuild.
    if (isShown) RedrawTabs(true);
}

void CharInspirationPageWidget::OnTalentLevelPurchased(std::string talentId, std::string levelId) {
    // The event may name a talent other than the one on display, and then nothing here has
    // changed.
    if (!Branch() || talentId != Branch()->id) return;
    // The level-ups are told through their record's callback and not drawn again by the page.
    if (talentLevelUpsWidgetData && talentLevelUpsWidgetData->onTalentLevelPurchased) {
        talentLevelUpsWidgetData->onTalentLevelPurchased(talentId, levelId);
    }
    RedrawTalentExpProgressWidget();
    UpdateCanBuyTalentLevelUpEffect();
    RedrawTabs(true);
    RefreshLayout();
}

void CharInspirationPageWidget::OnInspirationPurchased(std::string id) {
    // Handling a purchase redraws much of the page and may open a window, so the event could come
    // in again before it is done; the nested one is ignored.
    if (!isShown || isHandlingInspirationPurchase) return;
    isHandlingInspirationPurchase = true;
    try {
        HandleInspirationPurchase(id);
    } catch (...) {
        isHandlingInspirationPurchase = false;
        throw;
    }
    isHandlingInspirationPurchase = false;
}

// The bought level's experience flies into the bar; the list is rebuilt once it has landed.
void CharInspirationPageWidget::HandleInspirationPurchase(const std::string& id) {
    // All that is needed from the bought widget is read up front, because a rebuild of the list
    // returns it to the pool. If it is not on display, the values stay empty and the purchase
    // takes the path without a flight.
    const Ref<InspirationWidget> source = FindDisplayedInspiration(id);
    // Has to see the list as it was when the player bought, since it stores the widget's index.
    RegisterGamepadFocusAfterPurchase(id, source);
    const int reward = source ? source->DisplayedCompletionExp() : 0;
    const Ref<TextLabel> sourceLabel = source ? source->BuyExpLabel() : nullptr;
    const Ref<RectTransform> rewardRect = source ? source->BuyExpRect() : nullptr;
    const Vector3 start = rewardRect ? CentreOf(rewardRect) : Vector3{};
    const std::string icon = source ? source->PointIconId() : std::string();
    // Hidden only after its position has been measured.
    if (source) source->HideFlyingReward();
    RedrawTalentLevelUpsWidget();
    UpdateCanBuyTalentLevelUpEffect();
    RedrawTabs(true);
    RedrawFaith();

    Vector3 target;
    // A flight needs a reward to split into points, an icon, a target on the bar, and a label that
    // can be copied if the page has no authored point.
    if (reward > 0 && !icon.empty() && sourceLabel && talentExpProgressWidget &&
        talentExpProgressWidget->TryGetFlyTarget(target)) {
        // Tells FinishFlyingExpAnimation to rebuild the list, draw the layout and restore the
        // focus, the steps done directly below when nothing flies.
        pendingInspirationsRedraw = true;
        PlayFlyingExpAnimation(start, target, reward, UIExtensions::FontIcon(icon), sourceLabel);
        return;
    }
    DrawInspirations();
    RefreshLayout();
    // Follows the layout refresh, as it scrolls to the focused item and needs its new position.
    RestoreGamepadFocusAfterPurchaseIfPending();
    RedrawTalentExpProgressWidget();
    TryShowInspirationTalentsTutorial();
}

void CharInspirationPageWidget::RedrawInspirationsIfPending() {
    // The flag is cleared as it is read, so one purchase leads to one rebuild even if several
    // paths get here.
    if (!std::exchange(pendingInspirationsRedraw, false)) return;
    // Must precede DrawInspirations: afterwards the focused widget may be back in the pool or
    // stand for another inspiration.
    UpdatePendingGamepadFocusFromCurrentFocus();
    DrawInspirations();
    RefreshLayout();
    RestoreGamepadFocusAfterPurchaseIfPending();
}

void CharInspirationPageWidget::TryShowInspirationTalentsTutorial() {
    const Ref<PlayerData> player = Progression::Player();
    if (!isShown || !player || player->sawInspirationTalentsTutorialOnce) return;
    // Leaves the tutorial unseen until the branch has points to spend, so a later call can still
    // show it.
    if (!Branch() || Branch()->talentExpPoints <= 0) return;
    // Marked before the window opens, so a call made during the opening does not open it again.
    player->sawInspirationTalentsTutorialOnce = true;
    MireUI::GetWindow<UITutorialWindow>()->Open(New<UITutorialWindowData>("tut_insp_talents_hdr_new"));
}

void CharInspirationPageWidget::OnEnable() {
    MireWidget::OnEnable();
    // Makes up for a rebuild that CancelFlyingExpAnimation left pending because the page was
    // disabled.
    if (isShown) RedrawInspirationsIfPending();
}

void CharInspirationPageWidget::OnDisable() {
    CancelFlyingExpAnimation();
    MireWidget::OnDisable();
}

void CharInspirationPageWidget::Hide() {
    if (isShown) {
        // Set before the cancel, which then drops the pending rebuild; with the flag still true it
        // could fill the list once more on the way out.
        isShown = false;
        pendingInspirationsRedraw = false;
        // Stops listening for focus changes before the widgets are returned, so their removal is
        // not taken for a move.
        ClearPendingGamepadFocus();
        CancelFlyingExpAnimation();
        if (talentExpProgressWidget) talentExpProgressWidget->Hide();
        HideInspirations();
        if (talentLevelUpsWidget) talentLevelUpsWidget->Hide();
        UpdateCanBuyTalentLevelUpEffect();
        // The record may outlive the page's display, and its events must not reach a hidden page.
        // SetData has to hook them up again.
        if (data) {
            data->UnsubscribeEvents();
            data->onTalentExpChanged = {};
            data->onInspirationProgressChanged = {};
            data->onInspirationCompleted = {};
            data->onTalentLevelPurchased = {};
            data->onInspirationPurchased = {};
        }
    }
    // Runs even if the page was not shown, so the base class always gets its own Hide.
    MireWidget::Hide();
}

List<MireGameKeyTip> CharInspirationPageWidget::GetTips(Ref<GamepadNavigationItem> item) {
    List<MireGameKeyTip> tips;
    if (!item) return tips;
    if (const Ref<InspirationWidget> widget = item->GetComponentInParent<InspirationWidget>()) {
        const Ref<InspirationData> inspiration = widget->GetInspirationData();
        if (inspiration) {
            const bool buyable =
                !widget->IsBuyLocked() && inspiration->IsAvailableToBuy() && inspiration->IsCompleted();
            tips.Add(MireGameKeyTip::Select(buyable, false));
        }
    }
    const Ref<TalentLevelUpWidget> levelUp = item->GetComponentInParent<TalentLevelUpWidget>();
    const Ref<TalentSystemData> talents = Progression::Talents();
    // The item may belong to an inspiration, to a level-up, or to neither, in which case the list
    // of tips stays empty.
    if (levelUp && levelUp->Data() && talents && levelUp->Data()->Def) {
        Ref<TalentData> branch;
        tips.Add(MireGameKeyTip::Select(talents->CanPurchaseLevel(levelUp->Data()->Def->id, branch), false));
    }
    return tips;
}

void CharInspirationPageWidget::TestDraw() {
    // Makes its own record from the current talents, so the page can be drawn without the window
    // supplying one.
    Draw(New<CharInspirationPageWidgetData>(Progression::Talents(), std::string()));
}

}  // namespace hollowmere
