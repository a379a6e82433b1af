/*
 * Declares the list of viewed tutorials, its rows and the data record of each. The list's record
 * remembers where it was opened from, which decides what closing it leads to. A row's record holds
 * a tutorial id and the callback to call with it, so a row needs to know nothing of the window
 * around it.
 */
#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class TextLabel;
}  // namespace engine

namespace hollowmere {

// Decides what follows a plain close: a list from PauseWindow opens the pause window again, one
// from HUD opens nothing.
enum class UITutorialListOpenSource { HUD, PauseWindow };

class UITutorialListWindowData : public MireWidgetDataBase {
public:
    void Construct(UITutorialListOpenSource source) { openSource = source; }
    UITutorialListOpenSource OpenSource() const { return openSource; }

private:
    UITutorialListOpenSource openSource = UITutorialListOpenSource::HUD;
};

class UITutorialListItemWidgetData : public MireWidgetDataBase {
public:
    // The callback is called with this same tutorialId, so one handler can serve all the rows.
    void Construct(std::string tutorialId, Callback<void(std::string)> onPressed);
    const std::string& TutorialId() const { return tutorialId; }
    const Callback<void(std::string)>& OnPressed() const { return onPressed; }

private:
    std::string tutorialId;
    Callback<void(std::string)> onPressed;
};

// One seen tutorial in the list.
class UITutorialListItemWidget : public MireWidget<UITutorialListItemWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override {}
    void OnPressed();
    void OnOver();
    void OnOut();

private:
    REFLECTED(UITutorialListItemWidget);

    void OnCreate() override;
    void OnDisable() override;

    Weak<TextLabel> label;
    Weak<Image> selectionFrame;  // may be missing
    Weak<MireButton> button;     // may be missing
};

// Every tutorial seen so far, in the order of first viewing; any of them opens again from here.
class UITutorialListWindow : public MireWindow<UITutorialListWindowData> {
public:
    using MireWindow::Open;
    void Open(Ref<UITutorialListWindowData> record) override;
    void Init() override;
    void Redraw() override;
    void Hide() override;
    void Close() override;
    void PrintTips() override;
    void TestDraw() override;

    void DrawItems();
    void HideDisplayedItems();
    void OpenTutorial(std::string tutorialId);
    void ReturnToTutorialList();
    const List<Ref<UITutorialListItemWidget>>& DisplayedItems() const { return displayedItems; }

private:
    REFLECTED(UITutorialListWindow);

    Weak<RectTransform> itemsContainer;
    Weak<ScrollRect> scrollRect;
    // Holds the rows taken from the pool until HideDisplayedItems gives them back; a row dropped
    // from here in another way would never be released.
    List<Ref<UITutorialListItemWidget>> displayedItems;
    // Set by OpenTutorial, read by Close and reset by Hide, so it lasts for one closing only.
    bool openingTutorial = false;
};

}  // namespace hollowmere
