#pragma once

#include "game/net/lobby/UINetworkAddressWindow.h"

namespace hollowmere {

// Joins a networked game at a host's address and port.
class UIConnectToHostGameWindow : public UINetworkAddressWindow {
protected:
    bool StartNetwork(std::string ip, uint16_t port) override;
    std::string_view PreferencePrefix() const override { return "NetworkJoin"; }
    void OnNetworkStarted() override;

private:
    REFLECTED(UIConnectToHostGameWindow);
};

}  // namespace hollowmere
