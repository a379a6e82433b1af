#pragma once

#include "engine/ui/Geometry.h"
#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace engine {
class VerticalLayoutGroup;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class UIDialogWindowButton;

// What a tutorial is opened with. Its id is also the text id of its header and the name of its page objects.
class UITutorialWindowData : public MireWidgetDataBase {
public:
    void Construct(std::string pageId, Callback<> onComplete = {}, bool canCloseFromAnyPage = false);

    const std::string& Page() const { return page; }
    // Runs after the window has closed.
    const Callback<>& OnCompleteCallback() const { return onCompleteCallback; }
    // Otherwise OK and Back work on the last page only.
    bool CanCloseFromAnyPage() const { return canCloseFromAnyPage; }

private:
    std::string page;
    Callback<> onCompleteCallback;
    bool canCloseFromAnyPage = false;
};

// A page object may name a header of its own.
class UITutorialWindowPageHeaderOverride : public Behaviour {
public:
    const std::string& HeaderLocaleId() const { return headerLocaleId; }

private:
    REFLECTED(UITutorialWindowPageHeaderOverride);
    std::string headerLocaleId;
};

// One tutorial, page by page. Opening it records it as unlocked and viewed.
class UITutorialWindow : public MireWindow<UITutorialWindowData> {
public:
    using MireWindow::Open;

    void Init() override;
    void Open(Ref<UITutorialWindowData> record) override;
    void Close() override;
    bool OnPressedBack() override;
    void PrintTips() override;
    void TestDraw() override { TestOpen("tut_energy_hdr"); }
    void TestOpen(std::string page);

    void ShowNextPage();
    void ShowPrevPage();
    bool OnPressedLeft();
    bool OnPressedRight();
    void UpdateLabels();
    void UpdateButtons();
    void ApplyVerticalLayoutPadding(bool hasArrows);
    static std::string GetHeaderLocaleId(const std::string& defaultHeaderLocaleId, const Ref<SceneObject>& page);

    int CurrentPageIndex() const { return currentPageIndex; }
    int PageCount() const { return currentTutorialPages.Count(); }
    bool IsOkBtnAvailable() const { return isOkBtnAvailable; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UITutorialWindow);

    void HideAllPages();
    void ShowPage(int index);
    void RefitLayout();

    Weak<TextLabel> headerLabel;
    Weak<UIDialogWindowButton> mireButton;
    Weak<MireButton> nextButton;
    Weak<MireButton> prevButton;
    List<Weak<SceneObject>> pages;
    Weak<SceneObject> arrowsObj;
    Weak<VerticalLayoutGroup> verticalLayoutGroup;
    std::optional<Insets> paddingWithArrows;
    std::optional<Insets> paddingWithoutArrows;
    List<Ref<SceneObject>> currentTutorialPages;
    int currentPageIndex = 0;
    UIDialogWindowData::ButtonData btnData;
    bool isOkBtnAvailable = false;
};

}  // namespace hollowmere
