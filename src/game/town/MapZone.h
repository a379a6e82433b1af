#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
}  // namespace engine

namespace hollowmere {

// An area of the map that the player learns of by walking into it.
class MapZone : public Behaviour {
public:
    std::string id;

    const std::string& Id() const { return id; }
    // The collider on the same object, looked up on first use.
    Ref<engine::Collider> Collider();

private:
    REFLECTED(MapZone);

    Weak<engine::Collider> collider;
};

}  // namespace hollowmere
