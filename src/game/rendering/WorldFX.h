#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// A pooled effect that plays once somewhere in the world.
class WorldFX : public Behaviour {
public:
    // A zero size stands for the effect's own.
    static Ref<WorldFX> Spawn(Vector3 position, std::string effectId, Callback<> onFinished = {}, Vector3 size = {});
    // Restarts its particles and animator; `onFinished` follows when they are done.
    void Play(Callback<> action, Callback<> onFinished);
    // Keeps the effect on the target while it plays.
    void Follow(const Ref<Transform>& target);
};

}  // namespace hollowmere
