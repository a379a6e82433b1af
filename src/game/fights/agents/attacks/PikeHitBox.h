#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// The striking end of a pike: it hits what it touches while a thrust is out.
class PikeHitBox : public Behaviour {
    REFLECTED(PikeHitBox);
};

}  // namespace hollowmere
