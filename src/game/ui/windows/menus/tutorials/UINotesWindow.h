#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace engine {
class RectTransform;
class ScrollRect;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class ItemDef;
class UIDialogWindowButton;

class UINotesWindowData : public MireWidgetDataBase {
public:
    void Construct(Ref<ItemDef> noteItem) { this->noteItem = std::move(noteItem); }
    const Ref<ItemDef>& NoteItem() const { return noteItem; }

private:
    Ref<ItemDef> noteItem;
};

// A note that the player found: its title, and its text, which scrolls when it is too long for the window.
class UINotesWindow : public MireWindow<UINotesWindowData> {
public:
    using MireWindow::Draw;

    void Init() override;
    void Draw(Ref<UINotesWindowData> record) override;
    void PrintTips() override;
    // A note only tells: Escape puts it away as OK does.
    bool OnPressedBack() override;
    void TestDraw() override;

    void Fit();
    bool IsScrollEnabled() const { return scrollEnabled; }
    static Vector2 Direction();

protected:
    void OnFrame() override;
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UINotesWindow);

    void ScrollByHeldDirection();
    float WheelStep() const;

    Weak<TextLabel> nameLabel;
    Weak<TextLabel> textLabel;
    Weak<UIDialogWindowButton> mireButton;
    float maxHeightPercent = 0.8f;   // of the root's height
    float aspectRatio = 1.7777778f;  // width over height of the text box
    Weak<RectTransform> root;
    float minHeight = 120;
    Weak<RectTransform> commonParent;
    Weak<ScrollRect> scrollRect;
    float gamepadScrollSpeed = 0.03f;  // share of the range per frame at full speed, by the stick or the keys
    float ySpeed = 0;
    float hSpeed = 0;
    float hPos = 0;
    float vPos = 0;
    bool scrollEnabled = false;
    UIDialogWindowData::ButtonData btnData;
};

}  // namespace hollowmere
