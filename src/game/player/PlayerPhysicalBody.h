#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class NetworkPlayer;

// Carries the player's rigid body.
class PlayerPhysicalBody : public Behaviour {
public:
    void ResetSimulationState();
    void InitNetworkPlayer(const Ref<NetworkPlayer>& networkPlayer);
};

}  // namespace hollowmere
