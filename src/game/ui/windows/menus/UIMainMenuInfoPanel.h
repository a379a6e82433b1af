#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// The version and the makers' names.
class UIMainMenuInfoPanel : public Behaviour {
public:
    void ShowFullPanel();
    void ShowVersionInGameIfNeeded();
    void Hide();
};

}  // namespace hollowmere
