#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace engine {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class Pool;
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class GenericWindowLayout;
class UIDialogWindowButton;
class UIItemCell;

// The modal question of the whole game. It serves one question at a time: a new one replaces the texts and buttons.
class UIDialogWindow : public MireWindow<UIDialogWindowData> {
public:
    using MireWindow::Open;

    void Init() override;
    void Open(Ref<UIDialogWindowData> record) override;
    void Hide() override;
    bool OnPressedBack() override;
    void UpdateGamepadDependentStuff() override;
    void PrintTips() override;
    void TestDraw() override;
    void TestDrawItemCell();

    void OnCloseButtonClicked();
    const List<Ref<UIDialogWindowButton>>& ActiveButtons() const { return activeButtons; }
    // The buttons of every dialog window, lent also to popups that show dialog buttons of their own.
    static Ref<Pool> ButtonPool();

protected:
    void InitCloseButton(Ref<MireButton> button) override;
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UIDialogWindow);

    void ReleaseButtons();
    void DrawButtons();
    void DrawItem();
    void DrawAltVersion();
    bool HasButtonStandingForBack() const;

    Weak<TextLabel> header;
    Weak<TextLabel> information;
    Weak<UIDialogWindowButton> buttonTemplate;
    Weak<UIItemCell> itemCell;
    Weak<GenericWindowLayout> genericWindowLayout;
    Weak<SceneObject> itemIconWithBackgroundParent;
    Weak<Image> itemIcon;
    Weak<TextLabel> itemIconText;
    Weak<TextLabel> itemCounterText;
    Weak<TextStyleComponent> itemCounterStyleComponent;
    Ref<TextStyle> itemCounterEnough;
    Ref<TextStyle> itemCounterNotEnough;
    Weak<TextLabel> informationBotText;
    Color toReplace{1, 1, 1, 0};
    Weak<RectTransform> buttonsContent;
    List<Ref<UIDialogWindowButton>> activeButtons;

    static inline Ref<Pool> pool;  // shared by every dialog window
};

}  // namespace hollowmere
