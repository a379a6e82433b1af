#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class INetworkManager {
public:
    virtual ~INetworkManager() = default;

    virtual bool IsCoopGame() const = 0;
    virtual bool IsHost() const = 0;
};

// The way into the network layer.
class MireNetwork {
public:
    static bool IsInitialized();
    static Ref<INetworkManager> GetNetworkManager();
};

}  // namespace hollowmere
