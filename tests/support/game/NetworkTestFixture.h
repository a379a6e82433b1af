#pragma once

#include "engine/net/NetworkSession.h"
#include "engine/net/NetworkTransport.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneObject.h"
#include "game/net/MireNetwork.h"
#include "game/net/UNetworkManager.h"
#include "game/net/channels/NetworkMessageChannelManager.h"
#include "game/net/packages/NetworkPackageSystem.h"
#include "game/net/states/ConnectionManager.h"
#include "support/SceneTest.h"

namespace hollowmere {

// The network layer of one machine, started as the game starts it, without a game around it.
class NetworkTestFixture : public SceneTest {
protected:
    static constexpr std::string_view NETWORK_OBJECT = R"(
MireNetwork:
NetworkSession:
NetworkTransport: {port: 0}
UNetworkManager: {networkTransport: .}
ConnectionNotificationManager:
)";

    void SetUp() override {
        network = Spawn(NETWORK_OBJECT);
        StepFrames();
        MireNetwork::Init(network->GetComponent<UNetworkManager>(), New<UNetworkMessageChannelManager>());
    }

    // The network layer stays set up for the rest of a run, so each test ends its run as the game does.
    void TearDown() override {
        SceneTest::TearDown();
        Application::OnStopped();
    }

    Ref<NetworkSession> Session() const { return network->GetComponent<NetworkSession>(); }
    Ref<NetworkTransport> Transport() const { return network->GetComponent<NetworkTransport>(); }
    Ref<UNetworkManager> Manager() const { return network->GetComponent<UNetworkManager>(); }
    static Ref<NetworkPackageSystem> Packages() {
        return MireNetwork::GetConnectionManager()->GetNetworkPackageSystem();
    }

    Ref<SceneObject> network;
};

}  // namespace hollowmere
