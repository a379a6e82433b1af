#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;

// Makes a world object draw attackers to itself without taking any harm.
class DecoyComponent : public Behaviour {
public:
    Weak<Wgo> attachedWgo;
    float enemyRetargetRange = 5;  // agents this near choose their target again when the decoy appears

    void Initialize(const Ref<Wgo>& wgo);
};

}  // namespace hollowmere
