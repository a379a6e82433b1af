/*
 * Holds the parts and colours of one tab, wired through reflection, beside the name and callback
 * that Init hands over at run time.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace MirelightTechnology {
class LocalizedLabel;
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

// A tab of a quest tree, with an icon tinted for its state.
class QuestTreeTabButton : public UIBehaviour {
public:
    void Init(std::string tab, const Ref<Sprite>& sprite, std::string langToken,
              Callback<void(Ref<MireButton>)> onPressAction);
    void SetState(bool active);
    void OnSelect();
    void OnDeselect();
    void OnDisable() override;

    // The name given to Init, kept as it is so that the owner can tell its tabs apart.
    const std::string& Tab() const { return tab; }

private:
    REFLECTED(QuestTreeTabButton);

    void OnPressed();

    Weak<MireButton> button;
    Weak<SceneObject> activeStateObj;
    Weak<SceneObject> inactiveStateObj;
    Weak<Image> iconActive;
    Weak<Image> iconInactive;
    Weak<LocalizedLabel> localizedLabel;
    Color activeColor = Color::WHITE;
    Color inactiveColor = Color::WHITE;
    // Colour of the inactive icon between OnSelect and the next OnDeselect.
    Color inactiveColorSelected = Color::WHITE;
    std::string tab;
    // May be empty; OnPressed tests it before the call.
    Callback<void(Ref<MireButton>)> onPress;
};

}  // namespace hollowmere
