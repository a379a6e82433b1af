#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Canvas;
class Image;
class SceneObject;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

// One of the zombie window's two page tabs. The open page's tab is raised above the other and takes no press.
class ZombieWindowTabButton : public Behaviour {
public:
    void Init(Callback<> onPressAction);
    void UpdateText(std::string text);
    void UpdateState(bool isActive, const Ref<Canvas>& windowCanvas);
    void UpdateActionIndicatorStatus(bool value);
    void OnSelect();
    void OnDeselect();

    bool IsActive() const { return isActive; }
    Ref<MireButton> Button() const { return button; }

protected:
    void OnDisable() override;

private:
    REFLECTED(ZombieWindowTabButton);

    void OnClicked();

    Weak<MireButton> button;
    Weak<Canvas> canvas;
    Weak<Canvas> labelCanvas;
    Weak<TextLabel> label;
    Weak<SceneObject> actionIndicator;
    Weak<Image> backgroundImage;
    Ref<Sprite> activeBackSprite;
    Ref<Sprite> inactiveBackSprite;
    Ref<Sprite> inactiveBackSpriteSelected;
    Ref<TextStyle> activeStyle;
    Ref<TextStyle> inactiveStyle;
    Callback<> onPress;
    bool isActive = false;
};

}  // namespace hollowmere
