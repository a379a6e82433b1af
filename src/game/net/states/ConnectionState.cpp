/*
 * Keeps a connection state's destination client ids without duplicates: adding a listed id only
 * logs a warning and leaves the list as it was.
 */
#include "game/net/states/ConnectionState.h"

namespace hollowmere {

void ConnectionState::AddDestinationClient(uint64_t id) {
    if (destinationClients.Contains(id)) {
        Log::Warning("Client [{0}] was already added", id);
        return;
    }
    destinationClients.Add(id);
    Log::Message("Destination client {0} was added", id);
}

void ConnectionState::RemoveDestinationClient(uint64_t id) {
    destinationClients.Remove(id);
    Log::Message("Destination client {0} was removed", id);
}

}  // namespace hollowmere
