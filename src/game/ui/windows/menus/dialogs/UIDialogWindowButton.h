#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/Pool.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class MireButton;
class MireWidgetBase;
}  // namespace MirelightTechnology

namespace hollowmere {

// A button drawn from a record. One that stands for a game key shows that key's tip with a pad, names the key on its
// face with the keyboard, and fires on that key while its window is on top.
class UIDialogWindowButton : public Behaviour, public IPoolable {
public:
    void Draw(const UIDialogWindowData::ButtonData& buttonData);
    void UpdateGamepadDependentState();
    // Back in the pool: forgets its window.
    void OnPoolableObjReleased() override;

    Ref<MireButton> GetMireButton() const { return mireButton; }
    bool ReplaceForGamepad() const { return replaceForGamepad; }
    GameKey KeyToReplace() const { return keyToReplace; }
    // Where the keys and the pad light this button.
    Ref<GamepadNavigationItem> NavigationItem() const;
    // The answer that loses nothing, lit when a row of these opens: the one that stands for Back (No, Cancel), else
    // the first. None where the row is empty.
    static Ref<GamepadNavigationItem> SafeChoiceOf(const List<Ref<UIDialogWindowButton>>& buttons);

private:
    REFLECTED(UIDialogWindowButton);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SubscribeToInputChanges(bool subscribe);
    void FindOwnerWindow();
    void HandleWindowBecameVisible(Ref<MireWidgetBase> window);
    void HandleWindowBecameHidden(Ref<MireWidgetBase> window);
    void ShowKeyTipFace();
    void ShowMouseFace();
    bool NamesKeyOnKeyboard() const;
    bool FiresOnKeyboard() const;
    bool TakeConfirmOnFocus();

    Weak<MireButton> mireButton;
    Weak<TextLabel> label;
    bool replaceForGamepad = false;
    Weak<SceneObject> mouseObj;
    Weak<SceneObject> gamepadObj;
    Weak<TextLabel> gamepadTip;
    GameKey keyToReplace = GameKey::None;
    Weak<MireWidgetBase> ownerWindow;
    bool canProcessHotkey = false;
    bool isSubscribedToInputChanges = false;
    std::string text;
    std::string textGamepad;
};

}  // namespace hollowmere
