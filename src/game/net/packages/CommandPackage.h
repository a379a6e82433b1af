#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace hollowmere {

class ICommand;

// The commands of a frame, each in its one-command byte form, under the number the sending machine gave them.
class CommandPackage : public Object {
public:
    uint64_t packageId = 0;
    List<std::vector<uint8_t>> serializedCommands;

    void Construct(uint64_t id) { packageId = id; }

    // False when the command would take the package above the payload limit; throws for a command above the limit.
    bool TryAddCommand(const Ref<ICommand>& command);
    int PackageSize() const;
    std::string ToString() const;
};

}  // namespace hollowmere
