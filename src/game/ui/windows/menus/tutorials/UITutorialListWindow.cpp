/*
 * Fills a scrolling list with one pooled row for each tutorial the save records as viewed. A press
 * travels from the row through the callback in its data to OpenTutorial, which closes the list and
 * opens the tutorial with a callback that brings the list back. The openingTutorial flag tells
 * Close that the list is only stepping aside, so that the pause window is not opened in between.
 * Rows go back to the pool both before a redraw and when the list hides.
 */
#include "game/ui/windows/menus/tutorials/UITutorialListWindow.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UITemplatesPooler.h"
#include "game/ui/windows/menus/UIGamePauseWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"

namespace hollowmere {
namespace {

constexpr float WHEEL_STEP = 44;

// Points into the live save instead of copying, so use the result at once and don't keep it. It is
// null while there is no game, save or knowledge system.
const KnowledgeSystem::Ids* ViewedTutorials() {
    const Ref<MainGame> game = MainGame::Instance();
    if (!game || !game->gameSave || !game->gameSave->knowledgeSystem) return nullptr;
    return &game->gameSave->knowledgeSystem->viewedTutorials;
}

}  // namespace

REFLECT(UITutorialListWindowData, MireWidgetDataBase) {}

REFLECT(UITutorialListItemWidgetData, MireWidgetDataBase) {}

void UITutorialListItemWidgetData::Construct(std::string id, Callback<void(std::string)> pressed) {
    tutorialId = std::move(id);
    onPressed = std::move(pressed);
}

REFLECT(UITutorialListItemWidget, MireWidgetBase) {
    FIELD(label);
    FIELD(selectionFrame);
    FIELD(button);
}

// Rows are pooled, so old listeners are cleared before these are added and one press makes one
// call. The callbacks go to the navigation item last, when all three are in place.
void UITutorialListItemWidget::OnCreate() {
    if (!button) return;
    button->onClick.Clear();
    button->onEnter.Clear();
    button->onExit.Clear();
    button->onClick.Add(this, &UITutorialListItemWidget::OnPressed);
    button->onEnter.Add(this, &UITutorialListItemWidget::OnOver);
    button->onExit.Add(this, &UITutorialListItemWidget::OnOut);
    button->SetCallbacksIntoGamepadNavigationItem();
}

// A row can be switched off while the pointer is still on it; dropping the frame here keeps it
// from coming out of the pool already lit.
void UITutorialListItemWidget::OnDisable() { OnOut(); }

void UITutorialListItemWidget::Redraw() { label->SetText(MireLocBase::L(data->TutorialId())); }

void UITutorialListItemWidget::OnPressed() {
    // The id is passed by value, which matters because the press closes the list and gives up this
    // row while the call is still running.
    if (data) data->OnPressed()(data->TutorialId());
}

void UITutorialListItemWidget::OnOver() {
    if (selectionFrame) selectionFrame->GetSceneObject()->SetActive(true);
}

void UITutorialListItemWidget::OnOut() {
    if (selectionFrame) selectionFrame->GetSceneObject()->SetActive(false);
}

REFLECT(UITutorialListWindow, MireWindowBase) {
    FIELD(itemsContainer);
    FIELD(scrollRect);
}

void UITutorialListWindow::Init() {
    MireWindow::Init();
    GetGamepadNavigationController()->loopVerticalNavigation = true;
    SmoothMouseWheelScroll::EnsureForItem(scrollRect, WHEEL_STEP);
}

void UITutorialListWindow::TestDraw() { Open(New<UITutorialListWindowData>(UITutorialListOpenSource::HUD)); }

// Opened by the keys, the first row is lit, so the first Return reads its tutorial; back from one, the list is lit
// again.
void UITutorialListWindow::Open(Ref<UITutorialListWindowData> record) {
    MireWindow::Open(record);
    LightFirstItemWithKeyboard();
}

void UITutorialListWindow::Redraw() {
    MireWindow::Redraw();
    DrawItems();
    // Must follow DrawItems, so that the pad's navigation takes in the new rows and not the
    // released ones.
    if (MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
    // A scroll animation still running would pull the list away from the position that is reset
    // next.
    Tweens::Kill(Ref<ScrollRect>(scrollRect));
    UIExtensions::ResetPosition(scrollRect);
}

void UITutorialListWindow::DrawItems() {
    // Runs before the checks below, so a missing save leaves an empty list instead of old rows.
    // Without it, redrawing three rows would show six.
    HideDisplayedItems();
    const KnowledgeSystem::Ids* viewed = ViewedTutorials();
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    if (!viewed || !itemsContainer || !pooler) return;
    for (const std::string& id : *viewed) {
        const Ref<UITutorialListItemWidget> item = pooler->GetElementFromPool<UITutorialListItemWidget>(itemsContainer);
        if (!item) continue;
        // Listed before it is set up, because HideDisplayedItems returns to the pool only what is
        // in this list.
        displayedItems.Add(item);
        item->Init();
        item->Draw(New<UITutorialListItemWidgetData>(
            id, Callback<void(std::string)>{this, &UITutorialListWindow::OpenTutorial}));
    }
}

// May be called twice in a row: the list is emptied at the end, so the second call finds nothing
// to release. Without a pooler the rows are still hidden and let go.
void UITutorialListWindow::HideDisplayedItems() {
    const Ref<UITemplatesPooler> pooler = UITemplatesPooler::Instance();
    for (const Ref<UITutorialListItemWidget>& item : displayedItems) {
        item->DeInit();
        item->Hide();
        if (pooler) pooler->ReleaseElementToPool(item);
    }
    displayedItems.Clear();
}

void UITutorialListWindow::OpenTutorial(std::string tutorialId) {
    // Set before Close, which reads it; otherwise a list that came from the pause window would
    // open that window along with the tutorial.
    openingTutorial = true;
    Close();
    // The last argument lets the player leave from any page, so a longer tutorial read again need
    // not be paged to its end.
    MireUI::GetWindow<UITutorialWindow>()->Open(New<UITutorialWindowData>(
        std::move(tutorialId), Callback<>{this, &UITutorialListWindow::ReturnToTutorialList}, true));
}

// Hands the list its own record again, so one opened from the pause window still leads back there
// after a tutorial.
void UITutorialListWindow::ReturnToTutorialList() { Open(data); }

void UITutorialListWindow::Close() {
    // Both answers are taken before the base class closes, since Hide resets openingTutorial and
    // may run as part of that.
    const bool fromPause = data && data->OpenSource() == UITutorialListOpenSource::PauseWindow;
    const bool toTutorial = openingTutorial;
    MireWindow::Close();
    if (fromPause && !toTutorial) MireUI::GetWindow<UIGamePauseWindow>()->Open(nullptr);
}

void UITutorialListWindow::Hide() {
    HideDisplayedItems();
    openingTutorial = false;
    MireWindow::Hide();
}

// The keyboard's foot names Return and Escape as the pad's names its buttons.
void UITutorialListWindow::PrintTips() {
    if (mireButtonTips) mireButtonTips->Print({MireGameKeyTip::Select(true, false), MireGameKeyTip::Back(true, false)});
}

}  // namespace hollowmere
