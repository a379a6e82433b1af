#pragma once

#include <optional>

#include "engine/core/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
class Texture;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class UISwitchButton;

// One row of the customization window: the options of a part or a colour slot, stepped through with its buttons or,
// while it has the pad's focus, with the sub-tab keys. Its picture shows the chosen part or the palette's colour.
class UICharacterOptionSwitcher : public Behaviour {
public:
    void Initialize(Callback<void(int)> onChangedCallback, List<std::string> fields, int currentFieldIndex,
                    bool loopNavigation);

    bool IsInteractable() const;
    void SetIsInteractable(bool value);
    void UpdateField(int index);
    int GetCurrentIndex() const;

    void SetSprite(int index);
    void SetSprite(const Ref<Sprite>& sprite);
    // Tints the picture with the mean of the colours; none hides it.
    void SetColorImage(const List<Color32>& texColors);
    void SetColorImage(const Ref<Texture>& texture2D);

    void OnGamepadFocus();
    void OnGamepadUnFocus();

    Ref<UISwitchButton> SwitchButton() const { return uiSwitchButton; }

private:
    REFLECTED(UICharacterOptionSwitcher);

    void ShowPickedImage(bool shown);
    void ApplyLabelStyle(const Ref<TextStyle>& style);

    Ref<TextStyle> switchLabelStyle;
    Ref<TextStyle> switchLabelStyleSelected;
    Weak<TextStyleComponent> switchLabelTextStyleComponent;
    Weak<TextLabel> currentOptionLabel;
    Weak<Image> pickedColorImage;
    List<Ref<Sprite>> spriteFields;
    Weak<SceneObject> notInteractableObj;
    Weak<UISwitchButton> uiSwitchButton;
    std::optional<Color> unlitCaptionColor;  // the caption's colour as the row was made
};

}  // namespace hollowmere
