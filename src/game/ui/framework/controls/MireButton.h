#pragma once

#include "engine/ui/controls/Button.h"
#include "game/ui/framework/windows/MireUIElementManager.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {

class TextStyle;

using MireUIEvent = AuthoredEvent<>;

// A state without a sprite leaves the image as it is.
struct IconTransition {
    Weak<Image> targetImage;
    Ref<Sprite> defaultSprite;
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;
};

// A state without a style leaves the label as it is.
struct TextTransition {
    Weak<TextLabel> targetLabel;
    Ref<TextStyle> defaultStyle;
    Ref<TextStyle> highlightedStyle;
    Ref<TextStyle> pressedStyle;
    Ref<TextStyle> selectedStyle;
    Ref<TextStyle> disabledStyle;
};

// The button of the whole interface, with an event and a sound for everything that a pointer does to it.
class MireButton : public Button, public IMireUIElementWithId {
public:
    const std::string& MireUIElementId() const override { return id; }
    Ref<Component> GetElementComponent() const override { return this; }

    // A press let go within the frame that saw it counts as held for that frame, so that a quick click steps once.
    bool IsPointerHeld() const;
    bool WasPointerPressedThisFrame() const;
    void SetKeepPressed(bool value);
    void RefreshTextTransitions();
    static void RefreshAll();

    // As if a pointer did it.
    void ForceOnEnter();
    // Not while the pointer rests on the button: it keeps the hover that the keys give up.
    void ForceOnExit();
    void ForceOnClick();
    void SetCallbacksIntoGamepadNavigationItem();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    List<IconTransition> iconTransitions;
    List<TextTransition> textTransitions;

    MireUIEvent onDown;
    MireUIEvent onNotInteractableDown;
    MireUIEvent onUp;
    MireUIEvent onNotInteractableUp;
    MireUIEvent onEnter;
    MireUIEvent onNotInteractableEnter;
    MireUIEvent onExit;
    MireUIEvent onNotInteractableExit;
    MireUIEvent onNotInteractableClick;

    std::string onDownSound;
    std::string onNotInteractableDownSound;
    std::string onUpSound;
    std::string onNotInteractableUpSound;
    std::string onEnterSound;
    std::string onNotInteractableEnterSound;
    std::string onExitSound;
    std::string onNotInteractableExitSound;
    std::string onClickSound;
    std::string onNotInteractableClickSound;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    bool IsUnderThePointer() const;
    REFLECTED(MireButton);

    void ApplyIconTransitions(SelectionState state);
    void ApplyTextTransitions(SelectionState state);

    std::string id;
    bool keepPressed = false;
    bool pointerHeld = false;
    int pointerDownFrame = -1;
};

}  // namespace MirelightTechnology
