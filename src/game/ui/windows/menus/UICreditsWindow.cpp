/*
 * Builds the credits column from tables of groups and headings, scrolls it at a steady speed and
 * closes when it reaches the end. Open and OpenAfterGameComplete both create the lines first, then
 * measure them and start one tween, whose completion leaves through ReturnToMainMenu, as the back
 * button does. The end-game way also raises the canvas, hides the button and, when it leads to the
 * menu, widens the view and turns on the credits camera. Close stops the tween, gives back
 * sorting, insets and camera, and destroys the lines, so the next opening builds them afresh.
 */
#include "game/ui/windows/menus/UICreditsWindow.h"

#include <cctype>

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/gameflow/MainGame.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/camera/CreditsCameraController.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UICreditsWindowElement.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {
namespace {

constexpr float END_GAME_BACKDROP_ALPHA_OVER_GAME = 0.5f;
// Takes the place of a zero or negative scrollSpeed in the division: a distance of 5 units then
// takes 500 seconds.
constexpr float MIN_SCROLL_SPEED = 0.01f;

}  // namespace

REFLECT(UICreditsWindow, MireWindowBase) {
    FIELD(scrollRect);
    FIELD(elementTemplate);
    FIELD(spaceTemplate);
    FIELD(content);
    FIELD(canvasGroup);
    FIELD(mireButton);
    FIELD(backgroundImage);
    FIELD(title);
    FIELD(scrollSpeed);
    FIELD(fadeTime);
}

void UICreditsWindow::Open(Ref<MireWidgetDataBase> record) {
    MireWindow::Open(record);
    // The insets go back before StartScroll, which works out its time from the viewport's size.
    RestoreEndGameInsets();
    DrawBackButton();
    FadeIn();
    if (CreateContentIfNeeded()) StartScroll();
}

// The steps after Open keep an order: the insets widen the view, the padding takes its height from
// that view, and StartScroll measures the padded column. When the game stays underneath
// (goToMenuOnReturn is false), insets, padding and camera are skipped and the backdrop is half
// opaque.
void UICreditsWindow::OpenAfterGameComplete(bool goToMenuOnReturn, Callback<> onClosed) {
    Open(nullptr, {Unowned, [onClosed](Ref<MireWidgetDataBase>) { onClosed(); }});
    shouldGoToMenuOnReturn = goToMenuOnReturn;
    openAfterGameComplete = true;
    RaiseAboveEverything();
    if (shouldGoToMenuOnReturn) ApplyEndGameInsets();
    HideBackButton();
    if (backgroundImage) {
        backgroundImage->SetAlpha(shouldGoToMenuOnReturn ? 0 : END_GAME_BACKDROP_ALPHA_OVER_GAME);
    }
    FadeIn();
    if (!CreateContentIfNeeded()) return;
    if (shouldGoToMenuOnReturn) PadContentToViewport();
    if (shouldGoToMenuOnReturn) {
        // CreateContentIfNeeded has set the first line by now, so CameraTrackRect has something to
        // hand out.
        CreditsCameraController::TryEnable(this);
        creditsCameraEnabled = true;
    }
    StartScroll();
}

void UICreditsWindow::FadeIn() {
    if (!canvasGroup) return;
    // An earlier fade is killed first, so that two tweens don't drive the same alpha.
    Tweens::Kill(Ref<CanvasGroup>(canvasGroup));
    canvasGroup->SetAlpha(0);
    Tweens::Fade(Ref<CanvasGroup>(canvasGroup), 1, fadeTime)->SetUnscaled();
}

void UICreditsWindow::DrawBackButton() {
    btnData = UIDialogWindowData::ButtonData({this, &UICreditsWindow::OnPressBtn}, MireLocBase::L("tip_back"), {}, true,
                                             GameKey::Back);
    mireButton->GetSceneObject()->SetActive(true);
    mireButton->Draw(btnData);
    isBackButtonShown = true;
}

void UICreditsWindow::ShowBackButton() {
    if (!isBackButtonShown) DrawBackButton();
}

void UICreditsWindow::HideBackButton() {
    if (!isBackButtonShown) return;
    mireButton->GetSceneObject()->SetActive(false);
    isBackButtonShown = false;
}

bool UICreditsWindow::HasAllTemplates() {
    // Where no content is wired, the scroll rect's own content is used.
    if (!content && scrollRect) content = scrollRect->Content();
    const std::pair<bool, const char*> parts[] = {
        {static_cast<bool>(content), "content"},
        {static_cast<bool>(elementTemplate), "element template"},
        {static_cast<bool>(spaceTemplate), "space template"},
    };
    for (const auto& [present, name] : parts) {
        if (present) continue;
        Log::Error("UICreditsWindow: the {0} is missing", name);
        return false;
    }
    return true;
}

// True means that the lines stand in the current language. A second call during the same opening
// returns at once; after a change of language the old lines go and all are built again. A missing
// template fails before anything is destroyed.
bool UICreditsWindow::CreateContentIfNeeded() {
    if (isContentCreated && contentLanguage == MireLocBase::CurrentLang()) return true;
    if (!HasAllTemplates()) return false;
    DestroyContent();
    contentLanguage = MireLocBase::CurrentLang();

    const List<Group>& groups = CreditsGroups();
    const List<std::string>& headings = CreditsHeadings();
    for (int index = 0; index < groups.Count(); ++index) {
        if (index > 0) {
            AddSpace();
            // Headings stand between groups: the first group has none, groups[2] follows
            // headings[1], and n groups need at least n - 1 headings.
            AddLine()->DrawCenter(Translated(headings[index - 1]));
            AddSpace();
        }
        AddGroup(groups[index]);
    }
    UIExtensions::RefreshContentFitterAndDisable(Ref<RectTransform>(content));
    isContentCreated = true;
    return true;
}

void UICreditsWindow::AddGroup(const Group& group) {
    for (const auto& [left, right] : group) {
        if (left.empty() && right.empty()) {
            AddSpace();
        } else {
            AddLine()->DrawRow(Translated(left), Translated(right));
        }
    }
}

Ref<UICreditsWindowElement> UICreditsWindow::AddLine() {
    const Ref<UICreditsWindowElement> line = Instantiate(Ref<UICreditsWindowElement>(elementTemplate), content);
    line->GetSceneObject()->SetActive(true);
    // Keeps the first line made since the last DestroyContent; spaces don't count.
    if (!firstElementRect) firstElementRect = RectTransform::Of(line);
    return line;
}

// A run of other characters makes one underscore at most, and only when a word follows: "Art &
// Sound:" gives "credits_art_sound". A line without letters or digits gives plain "credits".
std::string UICreditsWindow::TextIdOf(const std::string& line) {
    std::string id = "credits";
    bool wordEnded = true;
    for (const char letter : line) {
        // The cast matters for bytes above 127, since isalnum and tolower are undefined for
        // negative values other than EOF.
        const bool inWord = std::isalnum(static_cast<unsigned char>(letter));
        if (inWord && wordEnded) id += '_';
        if (inWord) id += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        wordEnded = !inWord;
    }
    return id;
}

std::string UICreditsWindow::Translated(const std::string& line) {
    const std::string id = TextIdOf(line);
    if (!MireLocBase::HasL(id)) return line;
    // A heading and a row of the same words share their text; the heading keeps its colon.
    std::string text = MireLocBase::L(id);
    if (line.ends_with(':') && !text.ends_with(':')) text += ':';
    return text;
}

void UICreditsWindow::AddSpace() { Instantiate(Ref<SceneObject>(spaceTemplate), content)->SetActive(true); }

void UICreditsWindow::DestroyContent() {
    if (!content) return;
    // Counting down keeps the indices still to visit valid if a child leaves the list at once.
    for (int index = content->ChildCount() - 1; index >= 0; --index)
        Destroy(content->GetChild(index)->GetSceneObject());
    firstElementRect = {};
    isContentCreated = false;
}

Ref<RectTransform> UICreditsWindow::Viewport() const {
    const Ref<RectTransform> viewport = scrollRect->Viewport();
    return viewport ? viewport : RectTransform::Of(scrollRect);
}

// Time is the hidden part of the column divided by the speed: a height of 2980 in a viewport of
// 1000 leaves 1980 units, which at 12 per second take 165 seconds. A column that fits gives 0.
float UICreditsWindow::CalculateTweenTime() {
    // Canvas and layout are brought up to date first, because lines made in this same call may not
    // have their sizes yet.
    Canvas::ForceUpdateCanvases();
    Layout::RebuildNow(content);
    const float height = std::max(content->Size().y, Layout::PreferredHeight(content));
    const float distance = std::max(0.0f, height - Viewport()->Size().y);
    if (distance == 0) return 0;
    return distance / std::max(scrollSpeed, MIN_SCROLL_SPEED);
}

void UICreditsWindow::StartScroll() {
    StopScroll();
    scrollRect->StopMovement();
    scrollRect->SetVerticalNormalizedPosition(1);
    tweenTime = CalculateTweenTime();
    // With nothing to scroll there is no tween, and so no completion that would close the window.
    if (tweenTime <= 0) {
        Log::Warning("UICreditsWindow scroll distance is zero. Credits auto-scroll was not started.");
        return;
    }
    tween = Tweens::ScrollVertically(Ref<ScrollRect>(scrollRect), 0, tweenTime);
    // Linear easing holds the speed constant over the whole time.
    tween->SetEase(Ease::Linear);
    tween->SetUnscaled();
    tween->OnComplete({this, &UICreditsWindow::ReturnToMainMenu});
}

void UICreditsWindow::StopScroll() {
    // The member is emptied before Kill, so a further call finds nothing to stop.
    if (const Ref<Tween> running = std::exchange(tween, {})) running->Kill();
}

// While the button is hidden, as after OpenAfterGameComplete, back is refused with false and the
// credits roll on; ShowBackButton lets it work again.
bool UICreditsWindow::OnPressedBack() {
    if (!mireButton || !mireButton->GetSceneObject()->IsActiveSelf() || !isBackButtonShown) return false;
    StopScroll();
    ReturnToMainMenu();
    return true;
}

void UICreditsWindow::OnPressBtn() { OnPressedBack(); }

void UICreditsWindow::ReturnToMainMenu() {
    if (!openAfterGameComplete) {
        MainGame::Instance()->SetMainMenuInfoPanelEnabled(true);
        MireUI::GetWindow<UIMainMenuWindow>()->Open(nullptr);
        Close();
        return;
    }
    // Both flags are used up here, so they don't carry over to the next opening. Close leaves
    // shouldGoToMenuOnReturn alone, which is why it can still be read after it.
    openAfterGameComplete = false;
    Close();
    if (std::exchange(shouldGoToMenuOnReturn, false)) MainGame::Instance()->GoToMenu({}, true, FadeFlag::All);
}

void UICreditsWindow::Close() {
    StopScroll();
    if (std::exchange(creditsCameraEnabled, false)) CreditsCameraController::TryDisable();
    RestoreSorting();
    RestoreEndGameInsets();
    MireWindow::Close();
    // The lines go last, because RestoreEndGameInsets still refreshes the column while they exist.
    DestroyContent();
}

void UICreditsWindow::PrintTips() {
    if (mireButtonTips) mireButtonTips->Clear();
}

void UICreditsWindow::RaiseAboveEverything() {
    // The canvas's own values are stored once until RestoreSorting; a second call would otherwise
    // store the raised order as the one to return to.
    if (!isSortingOrderCached) {
        cachedOverrideSorting = canvas->OverrideSorting();
        cachedSortingOrder = canvas->SortingOrder();
        isSortingOrderCached = true;
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(EndGameSortingOrder);
}

void UICreditsWindow::RestoreSorting() {
    if (!isSortingOrderCached) return;
    canvas->SetOverrideSorting(cachedOverrideSorting);
    canvas->SetSortingOrder(cachedSortingOrder);
    isSortingOrderCached = false;
}

// The view fills the whole window, so that the world shows around the lines.
void UICreditsWindow::ApplyEndGameInsets() {
    const Ref<RectTransform> scrollArea = RectTransform::Of(scrollRect);
    if (!isScrollRectInsetsCached) {
        cachedScrollOffsetMin = scrollArea->OffsetMin();
        cachedScrollOffsetMax = scrollArea->OffsetMax();
        if (const Ref<VerticalLayoutGroup> layout = content ? content->GetComponent<VerticalLayoutGroup>() : nullptr) {
            cachedContentPadding = layout->Padding();
        }
        isScrollRectInsetsCached = true;
    }
    scrollArea->SetOffsets({0, 0}, {0, 0});
    if (title) title->SetActive(false);
    endGameScrollRectInsetsApplied = true;
}

void UICreditsWindow::RestoreEndGameInsets() {
    if (!endGameScrollRectInsetsApplied) return;
    if (title) title->SetActive(true);
    if (isScrollRectInsetsCached)
        RectTransform::Of(scrollRect)->SetOffsets(cachedScrollOffsetMin, cachedScrollOffsetMax);
    if (const Ref<VerticalLayoutGroup> layout = content ? content->GetComponent<VerticalLayoutGroup>() : nullptr) {
        layout->SetPadding(cachedContentPadding);
    }
    // The padding has changed the column's height, so its fitter has to run again.
    if (isContentCreated) UIExtensions::RefreshContentFitterAndDisable(Ref<RectTransform>(content));
    endGameScrollRectInsetsApplied = false;
}

// The first line comes in at the lower edge, and the last leaves through the upper one before the scroll ends.
void UICreditsWindow::PadContentToViewport() {
    const Ref<VerticalLayoutGroup> layout = content->GetComponent<VerticalLayoutGroup>();
    if (!layout) return;
    // One viewport height is added above and below the lines: with 1080 and 3000 units of lines
    // the column is 5160 high, and the scroll covers 4080.
    const float viewportHeight = Math::Round(Viewport()->Size().y);
    layout->SetPadding({0, viewportHeight, 0, viewportHeight});
    UIExtensions::RefreshContentFitterAndDisable(Ref<RectTransform>(content));
}

}  // namespace hollowmere
