#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

// Lets the player and the characters speak.
class Bubble : public Behaviour, public IMireGUIElement {
public:
    void Init() override {}
};

}  // namespace hollowmere
