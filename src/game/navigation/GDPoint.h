#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class GDPointData;

// A named navigation point in a scene.
class GDPoint : public Behaviour {
public:
    void Init(const Ref<GDPointData>& gdPointData);
};

}  // namespace hollowmere
