#include "engine/reflect/Reflect.h"
#include "game/saves/files/MireSerializer.h"

namespace hollowmere {
namespace {

struct Message : Object {
    int a = 0;
    std::string text;
    Quaternion turn;
    std::optional<float> share;
    List<uint8_t> bytes;
    List<Ref<Message>> replies;
};

REFLECT(Message, Object) {
    FIELD(a);
    FIELD(text);
    FIELD(turn);
    FIELD(share);
    FIELD(bytes);
    FIELD(replies);
}

std::vector<uint8_t> SoundPayload() {
    const Ref<Message> message = New<Message>();
    message->text = "hello";
    message->bytes = {1, 2};
    message->replies = {New<Message>()};
    return MireSerializer::Serialize(*message);
}

void TryToRead(std::span<const uint8_t> bytes) {
    try {
        MireSerializer::Deserialize<Message>(bytes);
    } catch (const SerializationException&) {
        // A refusal is a sound answer.
    }
}

}  // namespace
}  // namespace hollowmere

// The input is read as it is, and as (place, value) pairs that spoil a sound payload, since field hashes can't be
// guessed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetConsoleEnabled(false);
    hollowmere::TryToRead({data, size});

    std::vector<uint8_t> spoiled = hollowmere::SoundPayload();
    for (size_t i = 0; i + 1 < size; i += 2) spoiled[data[i] % spoiled.size()] = data[i + 1];
    hollowmere::TryToRead(spoiled);
    engine::FreeUnreferenced();
    return 0;
}
