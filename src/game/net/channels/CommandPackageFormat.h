#pragma once

#include <cstdint>
#include <vector>

#include "game/Prelude.h"

namespace hollowmere {

class CommandPackage;

// The wire form of a command package: a serialised object graph of one package object that holds its id and a
// growable list of byte arrays. Only that one layout is read back; every record, name and length is checked, and
// anything else throws SerializationException.
namespace CommandPackageFormat {

std::vector<uint8_t> Write(const CommandPackage& package);
Ref<CommandPackage> Read(std::span<const uint8_t> bytes);

}  // namespace CommandPackageFormat

}  // namespace hollowmere
