#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class PlayerAnimation;

// The visible body of the player.
class PlayerView : public Behaviour {
public:
    Ref<PlayerAnimation> GetPlayerAnimation() const { return playerAnimation; }

private:
    Weak<PlayerAnimation> playerAnimation;
};

}  // namespace hollowmere
