#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class RectTransform;
}

namespace hollowmere {

// An interface effect that plays once over a rectangle and removes itself.
class HudFX : public Behaviour {
public:
    // None for a missing rectangle or an unknown id; the latter is logged.
    static Ref<HudFX> Spawn(const Ref<RectTransform>& target, std::string effectId);

private:
    REFLECTED(HudFX);
};

}  // namespace hollowmere
