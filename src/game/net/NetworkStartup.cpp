/*
 * Starts networking on request, from a template object that holds the network manager.
 */
#include "game/net/NetworkStartup.h"

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "game/gameflow/LaunchArguments.h"
#include "game/net/MireNetwork.h"
#include "game/net/UNetworkManager.h"
#include "game/net/channels/NetworkMessageChannelManager.h"

namespace hollowmere {

bool NetworkStartup::IsRequested() { return LaunchArguments::HasArgument(NETWORK_ARGUMENT); }

void NetworkStartup::InitIfRequested() {
    // The second test makes repeated calls harmless: no second network object is created.
    if (!IsRequested() || MireNetwork::IsInitialized()) return;
    const Ref<SceneObject> network = Instantiate(Assets::Load<SceneObject>(std::string(NETWORK_TEMPLATE)));
    // Init's managers must outlive the current scene, so their object does too.
    KeepAcrossScenes(network);
    MireNetwork::Init(network->GetComponent<UNetworkManager>(), New<UNetworkMessageChannelManager>());
}

}  // namespace hollowmere
