// Whatever a peer sends, reading a command, a command package or an order either succeeds or throws
// SerializationException, within bounded time and memory.

#include "engine/core/Log.h"
#include "engine/reflect/Serializer.h"
#include "game/net/channels/CommandPackageFormat.h"
#include "game/net/channels/OrderMessage.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/CommandFactory.h"
#include "game/net/commands/GameCommands.h"
#include "game/net/packages/CommandPackage.h"
#include "game/saves/files/MireSerializer.h"

namespace hollowmere {
namespace {

std::vector<uint8_t> SamplePackage() {
    const Ref<CommandPackage> package = New<CommandPackage>(uint64_t{42});
    const Ref<CharMoveCommand> move = New<CharMoveCommand>();
    move->position = {1, 2, 3};
    const Ref<WorldDataCommand> add = New<WorldDataCommand>();
    add->operation = WorldDataCommand::Operation::AddWgoToScene;
    add->wgoId = "net_signpost";
    package->serializedCommands.Add(CommandFactory::SerializeCommand(move));
    package->serializedCommands.Add(CommandFactory::SerializeCommand(add));
    return CommandPackageFormat::Write(*package);
}

// Reads the input as (position, position, value) edits of a sound package, which reaches deep code from the start.
std::vector<uint8_t> EditedSample(std::span<const uint8_t> edits) {
    static const std::vector<uint8_t> SAMPLE = SamplePackage();
    std::vector<uint8_t> bytes = SAMPLE;
    for (; edits.size() >= 3; edits = edits.subspan(3)) bytes[(edits[0] << 8 | edits[1]) % bytes.size()] = edits[2];
    return bytes;
}

template <class Read>
void Attempt(Read read) {
    try {
        read();
    } catch (const SerializationException&) {
    }
}

void ReadPackage(std::span<const uint8_t> bytes) {
    Attempt([&] {
        const Ref<CommandPackage> package = CommandPackageFormat::Read(bytes);
        for (const std::vector<uint8_t>& command : package->serializedCommands.Items())
            Attempt([&] { CommandFactory::DeserializeCommand(command); });
    });
}

}  // namespace
}  // namespace hollowmere

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hollowmere;
    Log::SetConsoleEnabled(false);
    const std::span input(data, size);
    ReadPackage(input);
    ReadPackage(EditedSample(input));
    Attempt([&] { CommandFactory::DeserializeCommand(input); });
    Attempt([&] { MireSerializer::Deserialize<OrderMessage>(input); });
    FreeUnreferenced();
    return 0;
}
