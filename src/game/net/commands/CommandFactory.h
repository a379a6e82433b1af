#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace engine {
struct FieldInfo;
class TypeInfo;
}  // namespace engine

namespace hollowmere {

class ICommand;

// Gives every command class a number, and turns one command into bytes and back: the class's number (2 bytes), the
// body's length (4 bytes), the body; all little-endian. Host and clients share the same fixed table.
class CommandFactory {
public:
    struct CommandTypeData {
        std::string type;  // the class name
        uint16_t id = 0;
        std::function<Ref<ICommand>()> make;
        List<const FieldInfo*> fields;                // the wire fields that the class marks
        std::map<int, const FieldInfo*> fieldsCache;  // by 1-based position in `fields`
    };

    static constexpr size_t HEADER_BYTES = 6;

    static std::vector<uint8_t> SerializeCommand(const Ref<ICommand>& command);
    // Throws SerializationException for an unknown id, a short header or a body that is shorter or longer than said.
    static Ref<ICommand> DeserializeCommand(std::span<const uint8_t> bytes);

    static const CommandTypeData& GetTypeData(uint16_t id);
    static int RegisteredCount();

private:
    struct Registry;
    static Registry& Types();
};

// The fields of a command class that carry the wire mark, in declaration order.
namespace CommandFieldAttributeHelper {

inline constexpr std::string_view COMMAND_FIELD = "CommandField";

List<const FieldInfo*> GetCommandSerializedFields(const TypeInfo& type);

}  // namespace CommandFieldAttributeHelper

}  // namespace hollowmere
