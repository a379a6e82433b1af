#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace MirelightTechnology {
class MireButton;
}  // namespace MirelightTechnology

namespace hollowmere {

// A check mark that keeps no state of its own: it always shows what the getter answers.
class ToggleButton : public Behaviour {
public:
    void Init(Callback<bool()> isOn, Callback<> onClick);
    void Refresh();
    void SetInteractable(bool isInteractable);
    Ref<MireButton> GetMireButton() const { return mireButton; }

private:
    REFLECTED(ToggleButton);
    void OnFrame() override { Refresh(); }

    Weak<MireButton> mireButton;
    Weak<Toggle> toggle;
    Callback<bool()> getter;
};

}  // namespace hollowmere
