#pragma once

#include <cstdint>

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

enum class OrderMessageType : int32_t { RequestPackages = 0, ForceStartGame = 1, ConfirmGameSave = 2 };

// An order of the lobby, which runs where it arrives.
class OrderMessage : public Object {
public:
    OrderMessageType messageType = OrderMessageType::RequestPackages;
    int32_t lastPackageIdReceived = 0;  // for RequestPackages: the last package the client ran

    void Construct(OrderMessageType type) { messageType = type; }

    // Only the orders this machine may take, from a sender that may give them: the host takes RequestPackages and
    // ConfirmGameSave from its clients, and a client takes ForceStartGame from its host.
    static bool IsAcceptedFrom(OrderMessageType type, uint64_t senderClientId);

    void Execute(uint64_t senderClientId);

private:
    REFLECTED(OrderMessage);
};

}  // namespace hollowmere
