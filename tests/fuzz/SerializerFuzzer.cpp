// Whatever the bytes, loading either succeeds or throws SerializationException, within bounded time and memory.

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/math/Vector3.h"
#include "engine/reflect/GraphFormat.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Serializer.h"

namespace engine {
namespace {

struct Crate : Object {
    std::string name;
    Guid id;
    std::optional<double> weight;
    std::array<Vector3, 2> corners;
    OrderedMap<std::string, List<int>> stock;
    OrderedSet<int> marks;
    List<Ref<Crate>> contents;
    Weak<Crate> holder;

    // Every crate of a run, so that the cycles which an input made can be undone.
    static inline List<Ref<Crate>> all;

    Crate() { all.Add(this); }
};

struct LockedCrate : Crate {
    bool isLocked = true;
};

REFLECT(Crate, Object) {
    FIELD(name);
    FIELD(id);
    FIELD(weight);
    FIELD(corners);
    FIELD(stock);
    FIELD(marks);
    FIELD(contents);
    FIELD(holder);
}

REFLECT(LockedCrate, Crate) { FIELD(isLocked); }

std::vector<uint8_t> SamplePayload() {
    const Ref<Crate> outer = New<Crate>();
    const Ref<Crate> inner = New<LockedCrate>();
    outer->contents = {inner, inner, outer};
    outer->stock.Add("nails", {1, -200});
    inner->marks.Add(7);
    inner->weight = 2.5;
    inner->holder = outer;
    const std::vector<uint8_t> bytes = SerializeGraph(outer);
    const std::span<const uint8_t> payload = graph_format::Unseal(bytes);
    return {payload.begin(), payload.end()};
}

// Reads the input as (position, position, value) edits of a sound payload, which reaches deep code from the start.
std::vector<uint8_t> EditedSample(std::span<const uint8_t> edits) {
    static const std::vector<uint8_t> SAMPLE = SamplePayload();
    std::vector<uint8_t> payload = SAMPLE;
    for (; edits.size() >= 3; edits = edits.subspan(3)) payload[(edits[0] << 8 | edits[1]) % payload.size()] = edits[2];
    return payload;
}

void Load(std::span<const uint8_t> bytes) {
    Ref<Crate> crate;
    try {
        crate = DeserializeGraph<Crate>(bytes);
    } catch (const SerializationException&) {
        return;
    }
    DeserializeGraph<Crate>(SerializeGraph(crate));
}

void FreeCrates() {
    for (const Ref<Crate>& crate : std::exchange(Crate::all, {})) crate->contents.Clear();
    FreeUnreferenced();
}

}  // namespace
}  // namespace engine

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace engine;
    Log::SetConsoleEnabled(false);
    const std::span input(data, size);
    Load(input);
    Load(graph_format::Seal(input));
    Load(graph_format::Seal(EditedSample(input)));
    FreeCrates();
    return 0;
}
