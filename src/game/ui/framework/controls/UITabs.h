#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

// Reports its id when a click selects it. Deselecting the others is up to the owner.
class UITabButton : public Behaviour {
public:
    void Init(Callback<void(std::string)> onClicked) { onButtonClicked = std::move(onClicked); }
    void SetSelected(bool value);
    bool IsSelected() const { return isSelected; }

    std::string id;

private:
    REFLECTED(UITabButton);
    void OnCreate() override;
    void OnAfterFrame() override;
    void OnClicked();

    Weak<MireButton> button;
    Weak<Canvas> canvas;
    Weak<Image> buttonImage;
    Ref<Sprite> unselectedSprite;
    Ref<Sprite> selectedSprite;
    Callback<void(std::string)> onButtonClicked;
    bool isSelected = false;
};

class UITabs : public Behaviour {
public:
    Weak<RectTransform> tabsParent;
};

}  // namespace hollowmere
