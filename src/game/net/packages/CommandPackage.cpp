/*
 * Gathers serialized commands up to the network's payload limit. The size is summed afresh from
 * the stored bytes and leaves out the package number.
 */
#include "game/net/packages/CommandPackage.h"

#include "game/net/MireNetwork.h"
#include "game/net/commands/CommandFactory.h"

namespace hollowmere {

bool CommandPackage::TryAddCommand(const Ref<ICommand>& command) {
    std::vector<uint8_t> bytes = CommandFactory::SerializeCommand(command);
    const int limit = MireNetwork::GetNetworkManager()->MaxPayloadSize();
    // This check comes first because such a command would not fit an empty package either, so
    // false, meaning "try the next package", would never come true.
    if (std::cmp_greater(bytes.size(), limit))
        throw InvalidOperationException(Format("Command size is way too large. MaxPayloadSize = {0}", limit));
    if (std::cmp_greater(static_cast<size_t>(PackageSize()) + bytes.size(), limit)) return false;
    serializedCommands.Add(std::move(bytes));
    return true;
}

int CommandPackage::PackageSize() const {
    size_t size = 0;
    for (const std::vector<uint8_t>& command : serializedCommands.Items()) size += command.size();
    return static_cast<int>(size);
}

std::string CommandPackage::ToString() const {
    return Format("[Package #{0}]: commands = {1}; size = {2} bytes", packageId, serializedCommands.Count(),
                  PackageSize());
}

}  // namespace hollowmere
