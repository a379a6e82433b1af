#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Holds managers. Outside the main scene it removes itself with everything under it.
class SystemsContainer : public Behaviour {
public:
    static bool TryDestroyManagerIfNotOnMainScene(const Ref<Component>& component);

private:
    void OnCreate() override { TryDestroyManagerIfNotOnMainScene(this); }
};

// An authoring aid that removes itself, but not its object, in play.
class SceneHelper : public Behaviour {
    void OnCreate() override { Destroy(this); }
};

}  // namespace hollowmere
