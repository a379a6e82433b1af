#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class GraphModifier;
}

namespace hollowmere {

// What a game scene adds to the navigation graphs, applied again once the scene has started.
class GameSceneLinksCollection : public Behaviour {
public:
    List<Weak<GraphModifier>> links;

    void RefreshLinks();
};

}  // namespace hollowmere
