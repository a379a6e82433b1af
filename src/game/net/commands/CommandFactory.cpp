/*
 * Builds a table of command classes on first use and frames commands with it. Sending looks a
 * class up by its reflected name and writes its number, the body length and the body. Receiving
 * checks the length, looks the number up, makes an empty command and lets it read its own body. A
 * new class therefore needs an entry in the Registry constructor before it can travel in either
 * direction.
 */
#include "game/net/commands/CommandFactory.h"

#include "engine/reflect/Reflect.h"
#include "engine/reflect/Serializer.h"
#include "game/net/commands/DropCommand.h"
#include "game/net/commands/GameCommands.h"
#include "game/net/commands/WeatherCommand.h"

namespace hollowmere {

namespace {

constexpr size_t BODY_LENGTH_OFFSET = 2;

template <class T>
CommandFactory::CommandTypeData TypeDataOf(std::string name, uint16_t id) {
    CommandFactory::CommandTypeData data;
    data.type = std::move(name);
    data.id = id;
    data.make = [] { return Ref<ICommand>(New<T>()); };
    data.fields = CommandFieldAttributeHelper::GetCommandSerializedFields(TypeOf<T>());
    // Positions start at 1: for CharMoveCommand, playerId is at 1 and animState at 4. A class
    // without marked fields gets an empty list and cache.
    for (int position = 1; position <= data.fields.Count(); ++position)
        data.fieldsCache[position] = data.fields[position - 1];
    return data;
}

// The caller must have checked that offset + count lies within the bytes, and count may be at most
// 4. Each byte is widened to unsigned before the shift, so a high top byte does not overflow a
// signed int.
uint32_t ReadUint(std::span<const uint8_t> bytes, size_t offset, int count) {
    uint32_t value = 0;
    for (int index = 0; index < count; ++index) value |= uint32_t{bytes[offset + index]} << (8 * index);
    return value;
}

// Writes the lowest byte first, the order ReadUint expects: a length of 300 in 4 bytes becomes 2C
// 01 00 00.
void WriteUint(std::vector<uint8_t>& bytes, uint32_t value, int count) {
    for (int index = 0; index < count; ++index) bytes.push_back(static_cast<uint8_t>(value >> (8 * index)));
}

}  // namespace

// The table is fixed: both ends of a connection are the same program and number the classes alike.
struct CommandFactory::Registry {
    std::map<std::string, CommandTypeData, std::less<>> types;
    std::map<uint16_t, const CommandTypeData*> typesById;

    Registry() {
        // The name must equal the class's reflected name, because SerializeCommand searches by
        // that. The numbers travel on the wire and must differ, since a repeated one would take
        // over the earlier entry in typesById.
        Add(TypeDataOf<CharacterControllerCommand>("CharacterControllerCommand", 1));
        Add(TypeDataOf<CharMoveCommand>("CharMoveCommand", 2));
        Add(TypeDataOf<WgoDataCommand>("WgoDataCommand", 3));
        Add(TypeDataOf<WorldDataCommand>("WorldDataCommand", 4));
        Add(TypeDataOf<DropCommand>("DropCommand", 5));
        Add(TypeDataOf<WeatherCommand>("WeatherCommand", 6));
        Log::Message("Command types registered count: {0}", static_cast<int>(types.size()));
    }

    void Add(CommandTypeData data) {
        // Copied first because data is moved into the map, while the name is still needed for the
        // key and the error text.
        const std::string name = data.type;
        const auto [entry, isNew] = types.emplace(name, std::move(data));
        if (!isNew) throw InvalidOperationException(Format("The command class {0} is registered twice", name));
        // The address stays valid because std::map does not move its nodes when others are added.
        typesById[entry->second.id] = &entry->second;
    }
};

CommandFactory::Registry& CommandFactory::Types() {
    static Registry registry;
    return registry;
}

int CommandFactory::RegisteredCount() { return static_cast<int>(Types().types.size()); }

const CommandFactory::CommandTypeData& CommandFactory::GetTypeData(uint16_t id) {
    const auto found = Types().typesById.find(id);
    if (found == Types().typesById.end()) throw SerializationException(Format("Unknown command id {0}", id));
    return *found->second;
}

std::vector<uint8_t> CommandFactory::SerializeCommand(const Ref<ICommand>& command) {
    const std::string name = TypeOf(*command.AsObject()).Name();
    const auto found = Types().types.find(name);
    // A class missing here is a mistake in this program, hence a different exception from the one
    // for an unknown id in received bytes.
    if (found == Types().types.end()) throw InvalidOperationException(Format("Unregistered command class {0}", name));
    const std::vector<uint8_t> body = command->Serialize();
    std::vector<uint8_t> bytes;
    bytes.reserve(HEADER_BYTES + body.size());
    WriteUint(bytes, found->second.id, 2);
    WriteUint(bytes, static_cast<uint32_t>(body.size()), 4);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

Ref<ICommand> CommandFactory::DeserializeCommand(std::span<const uint8_t> bytes) {
    if (bytes.size() < HEADER_BYTES) throw SerializationException("A command shorter than its header");
    const auto id = static_cast<uint16_t>(ReadUint(bytes, 0, 2));
    const uint32_t bodyLength = ReadUint(bytes, BODY_LENGTH_OFFSET, 4);
    // The header check above keeps this subtraction from wrapping below zero. With 306 bytes in
    // hand, the stated length must be exactly 300.
    if (bodyLength != bytes.size() - HEADER_BYTES)
        throw SerializationException(
            Format("A command body of {0} bytes where {1} were said", bytes.size() - HEADER_BYTES, bodyLength));
    const Ref<ICommand> command = GetTypeData(id).make();
    command->Deserialize(bytes.subspan(HEADER_BYTES));
    return command;
}

List<const FieldInfo*> CommandFieldAttributeHelper::GetCommandSerializedFields(const TypeInfo& type) {
    List<const FieldInfo*> marked;
    for (const FieldInfo& field : type.Fields()) {
        // The list holds addresses and not copies, so the type's field records must outlive it.
        if (field.HasMarker(COMMAND_FIELD)) marked.Add(&field);
    }
    return marked;
}

}  // namespace hollowmere
