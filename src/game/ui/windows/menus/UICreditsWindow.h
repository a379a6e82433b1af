#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/ui/Geometry.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Tween;
}  // namespace engine

namespace hollowmere {

class UICreditsWindowElement;
class UIDialogWindowButton;

// The credits: one long column that scrolls by itself and then hands over, to the main menu or, after the end of the
// story, back to the script that showed them.
class UICreditsWindow : public MireWindow<MireWidgetDataBase> {
public:
    using MireWindow::Open;

    static constexpr int EndGameSortingOrder = 30000;

    // A row is (left, right): a name with its roles, a centred name when the right is empty, a space when both are.
    using Row = std::pair<std::string, std::string>;
    using Group = List<Row>;
    static const List<Group>& CreditsGroups();
    static const List<std::string>& CreditsHeadings();
    // A line of the tables in the current language, where the language has a text for it; names of people and firms
    // have none and stand as they are.
    static std::string Translated(const std::string& line);
    // "credits_" and the line's words, in small letters, joined by underscores.
    static std::string TextIdOf(const std::string& line);

    void Open(Ref<MireWidgetDataBase> record) override;
    void Close() override;
    bool OnPressedBack() override;
    void PrintTips() override;
    void TestDraw() override {}

    void OpenAfterGameComplete(bool shouldGoToMenuOnReturn, Callback<> onClosed);
    void OnPressBtn();
    void ShowBackButton();
    void HideBackButton();
    void ReturnToMainMenu();

    Ref<RectTransform> CameraTrackRect() const { return firstElementRect; }
    bool IsBackButtonShown() const { return isBackButtonShown; }
    float TweenTime() const { return tweenTime; }
    float CalculateTweenTime();

private:
    REFLECTED(UICreditsWindow);

    bool CreateContentIfNeeded();
    bool HasAllTemplates();
    void AddGroup(const Group& group);
    Ref<UICreditsWindowElement> AddLine();
    void AddSpace();
    void DestroyContent();
    void StartScroll();
    void StopScroll();
    void FadeIn();
    void DrawBackButton();
    void RaiseAboveEverything();
    void RestoreSorting();
    void ApplyEndGameInsets();
    void RestoreEndGameInsets();
    void PadContentToViewport();
    Ref<RectTransform> Viewport() const;

    Weak<ScrollRect> scrollRect;
    Weak<UICreditsWindowElement> elementTemplate;
    Weak<SceneObject> spaceTemplate;
    Weak<RectTransform> content;
    Weak<CanvasGroup> canvasGroup;
    Weak<UIDialogWindowButton> mireButton;
    Weak<Image> backgroundImage;
    // Hidden while the lines run over the whole window.
    Weak<SceneObject> title;
    float scrollSpeed = 12;  // units per second
    float fadeTime = 0.5f;   // seconds
    float tweenTime = 165;   // seconds
    Ref<Tween> tween;
    UIDialogWindowData::ButtonData btnData;
    bool isContentCreated = false;
    std::string contentLanguage;  // the language the lines were made in, so that a change makes them again
    bool shouldGoToMenuOnReturn = false;
    bool openAfterGameComplete = false;
    bool creditsCameraEnabled = false;
    bool isSortingOrderCached = false;
    bool cachedOverrideSorting = false;
    bool isBackButtonShown = false;
    int cachedSortingOrder = 0;
    bool isScrollRectInsetsCached = false;
    bool endGameScrollRectInsetsApplied = false;
    Vector2 cachedScrollOffsetMin;
    Vector2 cachedScrollOffsetMax;
    Insets cachedContentPadding;
    Weak<RectTransform> firstElementRect;
};

}  // namespace hollowmere
