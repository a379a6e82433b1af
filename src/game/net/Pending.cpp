#include "game/net/MireNetwork.h"

namespace hollowmere {

bool MireNetwork::IsInitialized() {
    PENDING();
    return {};
}

Ref<INetworkManager> MireNetwork::GetNetworkManager() {
    PENDING();
    return {};
}

}  // namespace hollowmere
