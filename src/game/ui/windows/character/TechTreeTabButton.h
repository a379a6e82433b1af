#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Canvas;
class Image;
class Material;
class SceneObject;
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
class LocalizedLabel;
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

enum class TechTreeTab;

// One tab of the tech page: an icon that stands out while its tab is shown and is dimmed while it is not.
class TechTreeTabButton : public Behaviour {
public:
    void Init(TechTreeTab tab, Ref<Sprite> sprite, std::string langToken,
              Callback<void(Ref<TechTreeTabButton>)> onPress);
    void SetState(bool active);
    void Select();
    void Deselect();

    TechTreeTab Tab() const { return techTreeTab; }
    Ref<MireButton> Button() const { return button; }
    bool IsActive() const { return isActive; }

private:
    REFLECTED(TechTreeTabButton);

    void OnDisable() override;
    void OnClicked();
    static void SetShown(const Weak<SceneObject>& object, bool shown);

    Weak<MireButton> button;
    Weak<SceneObject> activeLook;
    Weak<SceneObject> inactiveLook;
    Weak<Image> iconActive;
    Weak<Image> iconInactive;
    Weak<LocalizedLabel> localizedLabel;
    Weak<Image> frameImageInactive;
    Ref<Sprite> inactiveFrame;
    Ref<Sprite> inactiveFrameSelected;
    Weak<SceneObject> inactiveOver;
    Weak<Canvas> canvas;
    Ref<Material> inactiveIconMaterial;
    TechTreeTab techTreeTab{};
    Callback<void(Ref<TechTreeTabButton>)> onPressed;
    bool isActive = false;
};

}  // namespace hollowmere
