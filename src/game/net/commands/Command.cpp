/*
 * Turns a command's reflected fields into bytes and back, and passes a filled command on to the
 * current connection state.
 */
#include "game/net/commands/Command.h"

#include "engine/reflect/Reflect.h"
#include "game/net/MireNetwork.h"
#include "game/net/states/ConnectionManager.h"
#include "game/net/states/ConnectionState.h"
#include "game/saves/files/MireSerializer.h"

namespace hollowmere {

REFLECT(Command, Object) {}

std::vector<uint8_t> Command::Serialize() { return MireSerializer::Serialize(*this); }

void Command::Deserialize(std::span<const uint8_t> bytes) {
    // The view refers to this object, so the fields are filled in place. A false result becomes an
    // exception, which keeps callers from running an unfilled command.
    ValueView view(static_cast<Object&>(*this));
    if (!MireSerializer::DeserializeInto(view, bytes)) throw SerializationException("A command without a body");
}

void Command::HandleCommand(Ref<Command> command) {
    const Ref<ConnectionManager> connections = MireNetwork::GetConnectionManager();
    // Without a connection manager the command is dropped silently.
    if (connections) connections->CurrentState()->SendNetworkData(command);
}

}  // namespace hollowmere
