#pragma once

#include "game/net/lobby/UINetworkAddressWindow.h"

namespace hollowmere {

// Starts hosting a networked game on an address and a port.
class UIStartHostGameWindow : public UINetworkAddressWindow {
protected:
    bool StartNetwork(std::string ip, uint16_t port) override;
    std::string_view PreferencePrefix() const override { return "NetworkHost"; }
    void OnNetworkStarted() override;

private:
    REFLECTED(UIStartHostGameWindow);
};

}  // namespace hollowmere
