#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
}  // namespace engine

namespace hollowmere {

// An area of the town, known by the name of its object. Its collider's bounds decide what lies inside it.
class TownZone : public Behaviour {
public:
    // Looked up on first use and kept.
    Ref<Collider> GetCollider();

private:
    REFLECTED(TownZone);
    Weak<Collider> collider;
};

// A named part of a town zone.
class TownSubZone : public Behaviour {
public:
    std::string id;

    // Looked up on first use and kept.
    Ref<Collider> GetCollider();

private:
    REFLECTED(TownSubZone);
    Weak<Collider> collider;
};

}  // namespace hollowmere
