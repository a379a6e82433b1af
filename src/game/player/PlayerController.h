#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class PlayerView;

// The player character.
class PlayerController : public Behaviour {
public:
    Ref<PlayerView> View() const;
};

}  // namespace hollowmere
