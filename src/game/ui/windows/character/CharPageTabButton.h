#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

// One tab of the character window's row: its label, the marker of the open page and an action dot.
class CharPageTabButton : public Behaviour {
public:
    void Init(std::string name, Callback<> onPressAction, bool isLastTab);
    void SetLabel();
    void UpdateActionIndicatorStatus(bool hasAction);
    void UpdateState(bool isActive);
    void OnEnter();
    void OnExit();

    Weak<MireButton> button;
    Weak<TextLabel> label;
    Ref<TextStyle> normalLabelStyle;
    Ref<TextStyle> selectedLabelStyle;
    Weak<SceneObject> actionIndicator;
    Weak<SceneObject> activeMarker;
    Weak<SceneObject> rightSeparator;
    Weak<SceneObject> selection;
    std::string tabName;

private:
    REFLECTED(CharPageTabButton);
    void OnEnable() override;
    void OnDisable() override;
    void ApplyLabelStyle(const Ref<TextStyle>& style);
    static void SetShown(const Weak<SceneObject>& object, bool shown);
};

}  // namespace hollowmere
