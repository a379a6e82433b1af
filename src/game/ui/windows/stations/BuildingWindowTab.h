/*
 * Declares a tab that owns its id, press callback and active flag, and refers weakly to the
 * button, canvas and images it paints.
 */
#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace engine {
class Canvas;
class Image;
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}

namespace hollowmere {

// One tab button of the build desk window; its id is also the stem of its icon's sprite names.
class BuildingWindowTab : public UIBehaviour {
public:
    void Init(std::string tabId, Callback<void(Ref<BuildingWindowTab>)> onPressAction);
    void UpdateState(bool active, const Ref<Canvas>& parentCanvas);
    // Can be called alone when the parent's order changes, since it uses the active flag kept from
    // the last UpdateState; without either canvas it does nothing.
    void UpdateSorting(const Ref<Canvas>& parentCanvas);
    void HandlePress();
    void OnSelect();
    void OnDeselect();

    const std::string& TabId() const { return tabId; }
    bool IsActive() const { return isActive; }
    Ref<MireButton> Button() const { return button; }

protected:
    void OnDisable() override;

private:
    REFLECTED(BuildingWindowTab);

    // The suffix is joined to the tab id to name the sprite: id "walls" with "_active" looks up
    // "walls_active".
    void SetIcons(std::string_view suffix);
    void SetBackgrounds(const Ref<Sprite>& sprite);

    Weak<MireButton> button;
    Weak<Canvas> canvas;
    Weak<SceneObject> activeObject;
    Weak<SceneObject> inactiveObject;
    List<Weak<Image>> imageIcons;
    List<Weak<Image>> backgroundImages;
    Ref<Sprite> activeBackSprite;
    Ref<Sprite> inactiveBackSprite;
    Ref<Sprite> inactiveBackSpriteSelected;
    Callback<void(Ref<BuildingWindowTab>)> onPressAction;
    bool isActive = false;
    std::string tabId;
    bool isInitialized = false;
};

}  // namespace hollowmere
