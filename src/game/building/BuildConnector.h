#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

// A socket of a built object where a conveyor or a wall joins another.
class BuildConnector : public Behaviour {
public:
    void TryDisconnect(const Ref<WgoData>& wgoData);

private:
    REFLECTED(BuildConnector);
};

}  // namespace hollowmere
