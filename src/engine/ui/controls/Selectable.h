#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/PointerEvent.h"

namespace engine {

class Graphic;
class Sprite;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// A tint multiplies the graphic's colour.
struct StateColors {
    Color normal = Color::WHITE;
    Color highlighted{0.9f, 0.9f, 0.9f};
    Color pressed{0.75f, 0.75f, 0.75f};
    Color selected = Color::WHITE;
    Color disabled{0.6f, 0.6f, 0.6f, 0.7f};
};

// A state without a sprite shows the image's own.
struct StateSprites {
    Ref<Sprite> highlighted;
    Ref<Sprite> pressed;
    Ref<Sprite> selected;
    Ref<Sprite> disabled;
};

enum class StateTransition { None, ColorTint, SpriteSwap };

// A control that shows its state on a graphic. It gets pointer events even while it is not interactable.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler {
public:
    // Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Its own flag and the groups above it.
    bool IsUsable() const;

    // The graphic of its own object unless another is set.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(const Ref<Graphic>& value);

    // Until it is set: sprite swapping if any state has a sprite, else tinting.
    StateTransition Transition() const;
    const StateColors& Colors() const { return colors; }
    const StateSprites& Sprites() const { return sprites; }
    void SetSprites(const StateSprites& value);

    SelectionState CurrentSelectionState() const;
    void RefreshState();
    void Select();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    // The toolkit's own transitions are always instant.
    virtual void DoStateTransition(SelectionState state, bool instant);

    // The event is one of the left button, and the control is active and usable.
    bool Accepts(const PointerEvent& event) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { RefreshState(); }

private:
    REFLECTED(Selectable);

    bool interactable = true;
    Weak<Graphic> targetGraphic;
    std::optional<StateTransition> transition;
    StateColors colors;
    StateSprites sprites;

    bool isHovered = false;
    bool isPressed = false;
    bool isSelected = false;
};

}  // namespace engine
