#pragma once

#include "engine/scene/AuthoredEvent.h"
#include "game/Prelude.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace hollowmere {

// One state as it is authored on the template of a part.
class WgoPartState : public Object {
public:
    std::string variationId;
    int rotationIndex = 0;
    Weak<SceneObject> gameObject;  // the piece of the template that this state shows
    bool mirror = false;
    bool isDefault = false;
    Weak<Transform> customBubblePoint;
    List<AuthoredEvent<>> customEvents;  // fired on entering the state
};

}  // namespace hollowmere
