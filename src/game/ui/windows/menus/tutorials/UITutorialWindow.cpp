/*
 * Shows a tutorial made of one or more prebuilt pages, with arrows to turn them and an OK to
 * leave. Open gathers the pages whose name matches the record and shows the first; after that each
 * turn goes through ShowPage, which swaps the page and then renews labels, buttons and layout in
 * that order. UpdateButtons sets isOkBtnAvailable, and the OK button, the back key, the tips and
 * the choice of the lit item all follow it. Closing ends with the caller's completion callback,
 * which may open another window.
 */
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {
namespace {

// Without a running game or a save nothing is recorded, and the window opens all the same.
void RecordAsViewed(const std::string& page) {
    const Ref<MainGame> game = MainGame::Instance();
    if (!game || !game->gameSave || !game->gameSave->knowledgeSystem) return;
    game->gameSave->knowledgeSystem->UnlockTutorial(page);
    game->gameSave->knowledgeSystem->AddViewedTutorial(page);
}

}  // namespace

REFLECT(UITutorialWindowData, MireWidgetDataBase) {}

void UITutorialWindowData::Construct(std::string pageId, Callback<> onComplete, bool canClose) {
    page = std::move(pageId);
    onCompleteCallback = std::move(onComplete);
    canCloseFromAnyPage = canClose;
}

// An optional part of a page: where it is present, its id replaces the tutorial's own as the
// header.
REFLECT(UITutorialWindowPageHeaderOverride, Behaviour) { FIELD(headerLocaleId); }

REFLECT(UITutorialWindow, MireWindowBase) {
    FIELD(headerLabel);
    FIELD(mireButton);
    FIELD(nextButton);
    FIELD(prevButton);
    FIELD(pages);
    FIELD(arrowsObj);
    FIELD(verticalLayoutGroup);
    FIELD(paddingWithArrows);
    FIELD(paddingWithoutArrows);
}

void UITutorialWindow::Init() {
    MireWindow::Init();
    // The handlers are added without clearing earlier ones, so this has to run once per window; a
    // second run would turn two pages with one click.
    nextButton->onClick.Add(this, &UITutorialWindow::ShowNextPage);
    prevButton->onClick.Add(this, &UITutorialWindow::ShowPrevPage);
    nextButton->SetCallbacksIntoGamepadNavigationItem();
    prevButton->SetCallbacksIntoGamepadNavigationItem();
}

void UITutorialWindow::TestOpen(std::string page) { Open(New<UITutorialWindowData>(std::move(page))); }

void UITutorialWindow::Open(Ref<UITutorialWindowData> record) {
    RecordAsViewed(record->Page());
    // The window is used again for other tutorials, so the arrows and pages of the last one are
    // put away before anything new shows.
    nextButton->GetSceneObject()->SetActive(false);
    prevButton->GetSceneObject()->SetActive(false);
    currentTutorialPages.Clear();
    currentPageIndex = 0;
    HideAllPages();
    // The condition is a function, not a value, because isOkBtnAvailable is settled only later, in
    // UpdateButtons, and changes as pages turn.
    btnData = UIDialogWindowData::ButtonData({this, &UITutorialWindow::Close}, MireLocBase::L("btn_ok"),
                                             {this, [this] { return isOkBtnAvailable; }}, true, GameKey::Select);
    // Comes before the label and button updates, which read the record through data.
    MireWindow::Open(record);

    for (const Weak<SceneObject>& page : pages) {
        // Pages that share a name make up one tutorial, in the order of the pages list: with pages
        // named a, b, b and c, a record for b gets two pages.
        if (page && page->Name() == record->Page()) currentTutorialPages.Add(page);
    }
    HideAllPages();
    // The code below needs at least one page. Close still runs the completion callback, so a
    // caller waiting for it, such as the tutorial list, comes back.
    if (currentTutorialPages.IsEmpty()) {
        Log::Error("UITutorialWindow:Cannot find tutorial page  [{0}].", record->Page());
        Close();
        return;
    }
    UpdateLabels();
    currentTutorialPages.First()->SetActive(true);
    UpdateButtons();
    RefitLayout();
    // Last, because the item to light depends on isOkBtnAvailable, which UpdateButtons has just
    // set.
    LightPreferredItem();
}

// OK where the tutorial may close, else the arrow to the next page.
Ref<GamepadNavigationItem> UITutorialWindow::GetFocusedNavigationItem() {
    if (isOkBtnAvailable && mireButton) return mireButton->NavigationItem();
    return nextButton ? nextButton->GetComponent<GamepadNavigationItem>() : Ref<GamepadNavigationItem>();
}

void UITutorialWindow::HideAllPages() {
    for (const Weak<SceneObject>& page : pages) {
        if (page) page->SetActive(false);
    }
}

void UITutorialWindow::RefitLayout() { UIExtensions::RefreshContentFitter(GetTransform()); }

// Looks at the page first and falls back to the default id, so one page of a tutorial can carry
// its own title while the others share the common one.
std::string UITutorialWindow::GetHeaderLocaleId(const std::string& defaultHeaderLocaleId,
                                                const Ref<SceneObject>& page) {
    const Ref<UITutorialWindowPageHeaderOverride> header =
        page ? page->GetComponent<UITutorialWindowPageHeaderOverride>() : nullptr;
    return header ? header->HeaderLocaleId() : defaultHeaderLocaleId;
}

void UITutorialWindow::UpdateLabels() {
    const Ref<SceneObject> page = currentTutorialPages[currentPageIndex];
    headerLabel->SetText(MireLocBase::L(GetHeaderLocaleId(data->Page(), page)));
    // Inactive labels are included because Open calls this before it switches the first page on.
    for (const Ref<LocalizedLabel>& label : page->GetComponentsInChildren<LocalizedLabel>(Inactive::Include)) {
        label->Localize();
        // The style is applied after the text is set, so that it works on the localized text.
        if (const Ref<TextStyleComponent> style = label->GetComponent<TextStyleComponent>()) style->ApplyStyle();
    }
}

// With three pages that may not be closed early, the first has only the next arrow usable, the
// second both, and the third only the previous one, together with the OK.
void UITutorialWindow::UpdateButtons() {
    const int count = currentTutorialPages.Count();
    const bool onLastPage = currentPageIndex + 1 == count;
    if (count <= 1) {
        // A single page can always be closed, whatever CanCloseFromAnyPage says, as there is no
        // later page to free the OK.
        isOkBtnAvailable = true;
        nextButton->SetInteractable(false);
        prevButton->SetInteractable(false);
        nextButton->GetSceneObject()->SetActive(false);
        prevButton->GetSceneObject()->SetActive(false);
        arrowsObj->SetActive(false);
    } else {
        arrowsObj->SetActive(true);
        nextButton->GetSceneObject()->SetActive(true);
        prevButton->GetSceneObject()->SetActive(true);
        isOkBtnAvailable = data->CanCloseFromAnyPage() || onLastPage;
        nextButton->SetInteractable(!onLastPage);
        prevButton->SetInteractable(currentPageIndex > 0);
    }
    ApplyVerticalLayoutPadding(arrowsObj->IsActiveSelf());
    // Drawn again on each turn, since the OK's condition may have just changed.
    mireButton->Draw(btnData);
    if (MireInput::IsGamepadActive()) GetGamepadNavigationController()->ReinitItems(true);
    // A page turned at the keyboard may gray an arrow or free the OK, and the foot follows.
    PrintTips();
    FitFootToItsTips();
}

// Padding that is not set leaves the layout group as it was.
void UITutorialWindow::ApplyVerticalLayoutPadding(bool hasArrows) {
    const std::optional<Insets>& padding = hasArrows ? paddingWithArrows : paddingWithoutArrows;
    if (verticalLayoutGroup && padding) verticalLayoutGroup->SetPadding(*padding);
}

// Does not check the index: callers must pass one from 0 to the page count less one. The old page
// is hidden first, while currentPageIndex still points to it.
void UITutorialWindow::ShowPage(int index) {
    currentTutorialPages[currentPageIndex]->SetActive(false);
    currentPageIndex = index;
    currentTutorialPages[currentPageIndex]->SetActive(true);
    UpdateLabels();
    UpdateButtons();
    RefitLayout();
}

void UITutorialWindow::ShowNextPage() {
    // The keys call this directly, past the arrow's interactable state, so the end is checked here
    // too: on the second of two pages, 1 + 1 reaches 2 and nothing turns.
    if (currentTutorialPages.Count() < 2 || currentPageIndex + 1 >= currentTutorialPages.Count()) return;
    ShowPage(currentPageIndex + 1);
}

void UITutorialWindow::ShowPrevPage() {
    if (currentTutorialPages.Count() < 2 || currentPageIndex == 0) return;
    ShowPage(currentPageIndex - 1);
}

void UITutorialWindow::Close() {
    // A copy: the completion may open this window again with another tutorial.
    const Callback<> onComplete = data ? data->OnCompleteCallback() : Callback<>();
    MireWindow::Close();
    // Kept last because the callback may open this window anew, and a step after it would act on
    // the new tutorial.
    onComplete();
}

bool UITutorialWindow::OnPressedBack() {
    // Until the OK is free, the back key closes nothing, so a tutorial that can't be closed early
    // has to be paged to its end.
    if (!isOkBtnAvailable) return false;
    Close();
    return true;
}

// Returns true even when no page was turned, as on the first page; OnPressedRight does the same on
// the last.
bool UITutorialWindow::OnPressedLeft() {
    ShowPrevPage();
    return true;
}

bool UITutorialWindow::OnPressedRight() {
    ShowNextPage();
    return true;
}

GameKeyDelegates UITutorialWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Add(GameKey::Select, {this, [this] { return LightFirstItemWithKeyboard(); }});
    keys.Add(GameKey::DpadRight, {this, &UITutorialWindow::OnPressedRight});
    keys.Add(GameKey::Right, {this, &UITutorialWindow::OnPressedRight});
    keys.Add(GameKey::DpadLeft, {this, &UITutorialWindow::OnPressedLeft});
    keys.Add(GameKey::Left, {this, &UITutorialWindow::OnPressedLeft});
    return keys;
}

// A hidden arrow gets no tip, while a visible one that can't be pressed keeps its tip with the
// flag off, so the foot holds its entries as pages turn.
void UITutorialWindow::PrintTips() {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    // The arrows turn the pages, as the arrows between them show, so the keyboard's tips name them.
    if (nextButton->GetSceneObject()->IsActiveSelf())
        tips.Add(MireGameKeyTip::StepRight(GameKey::DpadRight, "tip_next", nextButton->Interactable()));
    if (prevButton->GetSceneObject()->IsActiveSelf())
        tips.Add(MireGameKeyTip::StepLeft(GameKey::DpadLeft, "tip_prev", prevButton->Interactable()));
    // Return presses the lit OK or arrow.
    tips.Add(MireGameKeyTip::Select(true, false));
    // Uses the same flag as OnPressedBack, so the tip and the key agree.
    tips.Add(MireGameKeyTip::Back(isOkBtnAvailable, false));
    mireButtonTips->Print(tips);
}

}  // namespace hollowmere
