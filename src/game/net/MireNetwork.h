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
    // Set for good by the first start of the layer; nothing starts it yet, so every game is played alone.
    static bool IsInitialized() { return isInitialized; }
    static Ref<INetworkManager> GetNetworkManager();

private:
    static inline bool isInitialized = false;
};

}  // namespace hollowmere
