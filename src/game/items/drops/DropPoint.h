#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Marks where an object lets its drops land.
class DropPoint : public Behaviour {
public:
    Vector3 DropPos() const { return GetTransform()->Position(); }
};

}  // namespace hollowmere
