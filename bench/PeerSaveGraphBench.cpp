#include <cereal/archives/binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <sstream>

#include "PeerRatio.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Serializer.h"

// A synthetic save of the size and shape of ten thousand world objects: each holder has an id, a position, a
// shared kind, a map of resources and a list of twenty small parts of two classes. That makes 210,100 objects,
// about as many as the game's save of 10,000 world objects holds.
namespace peer_graph {

constexpr int HOLDERS = 10'000;
constexpr int PARTS_PER_HOLDER = 20;
constexpr int KINDS = 100;

struct Kind {
    std::string id;
    float weight = 0;
    template <class Archive>
    void serialize(Archive& archive) {
        archive(id, weight);
    }
};

struct Part {
    virtual ~Part() = default;
    int amount = 0;
    template <class Archive>
    void serialize(Archive& archive) {
        archive(amount);
    }
};

struct NumberPart : Part {
    float value = 0;
    template <class Archive>
    void serialize(Archive& archive) {
        archive(cereal::base_class<Part>(this), value);
    }
};

struct TextPart : Part {
    std::string label;
    template <class Archive>
    void serialize(Archive& archive) {
        archive(cereal::base_class<Part>(this), label);
    }
};

struct Holder {
    std::string id;
    float x = 0, y = 0, z = 0;
    std::shared_ptr<Kind> kind;
    std::map<std::string, float> resources;
    std::vector<std::shared_ptr<Part>> parts;
    template <class Archive>
    void serialize(Archive& archive) {
        archive(id, x, y, z, kind, resources, parts);
    }
};

using Graph = std::vector<std::shared_ptr<Holder>>;

}  // namespace peer_graph

CEREAL_REGISTER_TYPE(peer_graph::NumberPart)
CEREAL_REGISTER_TYPE(peer_graph::TextPart)

namespace engine {
namespace {

using hollowmere::PeerTimer;

struct SavedKind : Object {
    std::string id;
    float weight = 0;
};
REFLECT(SavedKind, Object) {
    FIELD(id);
    FIELD(weight);
}

struct SavedPart : Object {
    int amount = 0;
};
REFLECT(SavedPart, Object) { FIELD(amount); }

struct SavedNumberPart : SavedPart {
    float value = 0;
};
REFLECT(SavedNumberPart, SavedPart) { FIELD(value); }

struct SavedTextPart : SavedPart {
    std::string label;
};
REFLECT(SavedTextPart, SavedPart) { FIELD(label); }

struct SavedHolder : Object {
    std::string id;
    Vector3 position;
    Ref<SavedKind> kind;
    OrderedMap<std::string, float> resources;
    List<Ref<SavedPart>> parts;
};
REFLECT(SavedHolder, Object) {
    FIELD(id);
    FIELD(position);
    FIELD(kind);
    FIELD(resources);
    FIELD(parts);
}

using namespace peer_graph;

Ref<SavedPart> MakePart(int holder, int index) {
    if (index % 2 == 0) {
        const auto part = New<SavedNumberPart>();
        part->value = static_cast<float>(index) * 0.5f;
        part->amount = holder % 50;
        return part;
    }
    const auto part = New<SavedTextPart>();
    part->label = "part_" + std::to_string(index);
    part->amount = index;
    return part;
}

List<Ref<SavedHolder>> MakeOurGraph() {
    List<Ref<SavedKind>> kinds;
    for (int i = 0; i < KINDS; ++i) {
        kinds.Add(New<SavedKind>());
        kinds.Last()->id = "kind_" + std::to_string(i);
        kinds.Last()->weight = static_cast<float>(i);
    }
    List<Ref<SavedHolder>> holders;
    for (int i = 0; i < HOLDERS; ++i) {
        const auto holder = New<SavedHolder>();
        holder->id = "holder_" + std::to_string(i);
        holder->position = Vector3(static_cast<float>(i % 100), 0, static_cast<float>(i / 100));
        holder->kind = kinds[i % KINDS];
        holder->resources.Set("growth", static_cast<float>(i % 7));
        holder->resources.Set("wood", 12);
        holder->resources.Set("durability", 1);
        for (int part = 0; part < PARTS_PER_HOLDER; ++part) holder->parts.Add(MakePart(i, part));
        holders.Add(holder);
    }
    return holders;
}

std::shared_ptr<Part> CopyPart(const Ref<SavedPart>& ours) {
    if (const auto number = As<SavedNumberPart>(ours)) {
        auto part = std::make_shared<NumberPart>();
        part->value = number->value;
        part->amount = number->amount;
        return part;
    }
    auto part = std::make_shared<TextPart>();
    part->label = As<SavedTextPart>(ours)->label;
    part->amount = ours->amount;
    return part;
}

// The peer's graph is a copy of ours, with the kinds shared just as often.
Graph CopyForPeer(const List<Ref<SavedHolder>>& ours) {
    std::map<const SavedKind*, std::shared_ptr<Kind>> kinds;
    Graph graph;
    for (const Ref<SavedHolder>& source : ours.Items()) {
        auto holder = std::make_shared<Holder>();
        holder->id = source->id;
        holder->x = source->position.x;
        holder->y = source->position.y;
        holder->z = source->position.z;
        auto& kind = kinds[source->kind.Get()];
        if (!kind) kind = std::make_shared<Kind>(Kind{source->kind->id, source->kind->weight});
        holder->kind = kind;
        for (int i = 0; i < source->resources.Count(); ++i) {
            holder->resources[source->resources.KeyAt(i)] = source->resources.ValueAt(i);
        }
        for (const Ref<SavedPart>& part : source->parts.Items()) holder->parts.push_back(CopyPart(part));
        graph.push_back(holder);
    }
    return graph;
}

struct BothGraphs {
    List<Ref<SavedHolder>> ours = MakeOurGraph();
    Graph peer = CopyForPeer(ours);
};

const BothGraphs& Graphs() {
    static const BothGraphs* graphs = new BothGraphs;
    return *graphs;
}

std::string WriteWithPeer(const Graph& graph) {
    std::ostringstream stream;
    {
        cereal::BinaryOutputArchive archive(stream);
        archive(graph);
    }
    return std::move(stream).str();
}

void PeerSaveGraphWriteCereal(benchmark::State& state) {
    const Graph& graph = Graphs().peer;
    size_t length = 0;
    PeerTimer timer(state);
    for (auto _ : state) length = WriteWithPeer(graph).size();
    timer.KeepAsPeer("save/write");
    state.counters["bytes"] = static_cast<double>(length);
}
BENCHMARK(PeerSaveGraphWriteCereal)->Unit(benchmark::kMillisecond);

void PeerSaveGraphReadCereal(benchmark::State& state) {
    const std::string bytes = WriteWithPeer(Graphs().peer);
    PeerTimer timer(state);
    for (auto _ : state) {
        std::istringstream stream(bytes);
        cereal::BinaryInputArchive archive(stream);
        Graph graph;
        archive(graph);
        benchmark::DoNotOptimize(graph);
    }
    timer.KeepAsPeer("save/read");
}
BENCHMARK(PeerSaveGraphReadCereal)->Unit(benchmark::kMillisecond);

void PeerSaveGraphWriteOurs(benchmark::State& state) {
    const List<Ref<SavedHolder>>& graph = Graphs().ours;
    size_t length = 0;
    PeerTimer timer(state);
    for (auto _ : state) length = SerializeGraph(graph).size();
    timer.ReportRatio("save/write");
    state.counters["bytes"] = static_cast<double>(length);
}
BENCHMARK(PeerSaveGraphWriteOurs)->Unit(benchmark::kMillisecond);

// Freeing the graph read before is counted, as the peer's graph is freed at the end of each iteration.
void PeerSaveGraphReadOurs(benchmark::State& state) {
    const std::vector<uint8_t> bytes = SerializeGraph(Graphs().ours);
    PeerTimer timer(state);
    for (auto _ : state) {
        List<Ref<SavedHolder>> graph;
        DeserializeGraphInto(bytes, graph);
        benchmark::DoNotOptimize(graph);
        graph = {};
        FreeUnreferenced();
    }
    timer.ReportRatio("save/read");
}
BENCHMARK(PeerSaveGraphReadOurs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
