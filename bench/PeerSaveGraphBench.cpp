/*
 * Measures writing and reading one synthetic save with the engine's graph serializer and with
 * cereal. The peer's graph is computed from object indices and then copied, object by object, into
 * reflected types; both graphs stay in memory for the write and read benchmarks to share. Every
 * struct is thus described twice, by a serialize function for cereal and by a REFLECT block for
 * the engine. A field added on one side has to be added on the other, and in the copy functions,
 * or the two sides stop doing equal work.
 */
#include <cereal/archives/binary.hpp>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <sstream>

#include "PeerRatio.h"
#include "PeerSaveGraph.h"
#include "engine/reflect/Reflect.h"
#include "engine/reflect/Serializer.h"

// How the serialization library is told about each struct: one function per type, as its users write them.
namespace peer_graph {

// cereal's binary archive stores no field names, so the order of the arguments is the format. The
// same function serves writing and reading, which keeps both orders equal.
template <class Archive>
void serialize(Archive& archive, Kind& kind) {
    archive(kind.id, kind.weight);
}

template <class Archive>
void serialize(Archive& archive, Component& component) {
    archive(component.state);
}

// Going through base_class stores the shared `state` ahead of the fields declared here. It also
// tells cereal that this type derives from Component, which it must know to save and load it
// through a shared_ptr<Component>.
template <class Archive>
void serialize(Archive& archive, HealthComponent& health) {
    archive(cereal::base_class<Component>(&health), health.hp, health.maxHp);
}

template <class Archive>
void serialize(Archive& archive, MotionComponent& motion) {
    archive(cereal::base_class<Component>(&motion), motion.x, motion.y, motion.z, motion.speed);
}

template <class Archive>
void serialize(Archive& archive, CraftComponent& craft) {
    archive(cereal::base_class<Component>(&craft), craft.craftId, craft.progress, craft.queued);
}

template <class Archive>
void serialize(Archive& archive, DockPoint& dock) {
    archive(dock.occupant, dock.forZombie);
}

template <class Archive>
void serialize(Archive& archive, Item& item) {
    archive(item.id, item.count);
}

template <class Archive>
void serialize(Archive& archive, Inventory& inventory) {
    archive(inventory.name, inventory.items);
}

template <class Archive>
void serialize(Archive& archive, Value& value) {
    archive(value.text, value.number);
}

template <class Archive>
void serialize(Archive& archive, WorldObject& object) {
    archive(object.id, object.customTag, object.x, object.y, object.z, object.variation, object.isActive);
    // cereal tracks shared pointers: the first object to reach a kind stores its contents, and
    // later ones store only its number. After reading, objects that shared a kind share one again.
    archive(object.kind, object.resources, object.components, object.dockPoints, object.inventories, object.values);
}

}  // namespace peer_graph

// A component is saved through a pointer to its base, so cereal needs a registered name to find
// the real type again when reading; an unregistered derived type makes it throw. The archive
// headers must be included above these lines, as registration binds the types to the archives
// known here. Plain Component needs no entry, because there the pointer's type and the object's
// type are the same.
CEREAL_REGISTER_TYPE(peer_graph::HealthComponent)
CEREAL_REGISTER_TYPE(peer_graph::MotionComponent)
CEREAL_REGISTER_TYPE(peer_graph::CraftComponent)

namespace engine {
namespace {

using hollowmere::SideBySide;

// Each world object brings 21 objects: itself, 6 components, 7 dock points, 2 inventories with an
// item each, and 3 values. With the 100 shared kinds that makes 210,100 objects in the graph.
constexpr int WORLD_OBJECTS = 10'000;
// Object i takes kind i % 100, so 100 world objects share each kind and the serializers have to
// keep that sharing.
constexpr int KINDS = 100;
constexpr int DOCK_POINTS = 7;
constexpr int VALUES = 3;

// Our side: the same structs as reflected objects, each described once.
struct SavedKind : Object {
    std::string id;
    float weight = 0;
};
REFLECT(SavedKind, Object) {
    FIELD(id);
    FIELD(weight);
}

struct SavedComponent : Object {
    int state = 0;
};
REFLECT(SavedComponent, Object) { FIELD(state); }

struct SavedHealth : SavedComponent {
    float hp = 0;
    float maxHp = 0;
};
REFLECT(SavedHealth, SavedComponent) {
    FIELD(hp);
    FIELD(maxHp);
}

struct SavedMotion : SavedComponent {
    // Holds what the peer keeps as separate x, y and z.
    Vector3 target;
    float speed = 0;
};
REFLECT(SavedMotion, SavedComponent) {
    FIELD(target);
    FIELD(speed);
}

struct SavedCraft : SavedComponent {
    std::string craftId;
    float progress = 0;
    int queued = 0;
};
REFLECT(SavedCraft, SavedComponent) {
    FIELD(craftId);
    FIELD(progress);
    FIELD(queued);
}

struct SavedDockPoint : Object {
    int64_t occupant = 0;
    bool forZombie = false;
};
REFLECT(SavedDockPoint, Object) {
    FIELD(occupant);
    FIELD(forZombie);
}

struct SavedItem : Object {
    std::string id;
    int count = 0;
};
REFLECT(SavedItem, Object) {
    FIELD(id);
    FIELD(count);
}

struct SavedInventory : Object {
    std::string name;
    List<Ref<SavedItem>> items;
};
REFLECT(SavedInventory, Object) {
    FIELD(name);
    FIELD(items);
}

struct SavedValue : Object {
    std::string text;
    float number = 0;
};
REFLECT(SavedValue, Object) {
    FIELD(text);
    FIELD(number);
}

struct SavedWorldObject : Object {
    std::string id;
    std::string customTag;
    Vector3 position;
    int variation = 0;
    bool isActive = true;
    Ref<SavedKind> kind;
    OrderedMap<std::string, float> resources;
    // The list is typed by the base, while its elements may be any of the derived components, so
    // our side has to restore the real types just as the peer does.
    List<Ref<SavedComponent>> components;
    List<Ref<SavedDockPoint>> dockPoints;
    List<Ref<SavedInventory>> inventories;
    List<Ref<SavedValue>> values;
};
REFLECT(SavedWorldObject, Object) {
    FIELD(id);
    FIELD(customTag);
    FIELD(position);
    FIELD(variation);
    FIELD(isActive);
    FIELD(kind);
    FIELD(resources);
    FIELD(components);
    FIELD(dockPoints);
    FIELD(inventories);
    FIELD(values);
}

using namespace peer_graph;

// Gives each object one of every derived component and three plain ones, six in all. Only hp and
// craftId depend on the index: object 250 gets hp 50 and, being a multiple of ten, the craft
// "plank".
std::vector<std::shared_ptr<Component>> MakeComponents(int index) {
    auto health = std::make_shared<HealthComponent>();
    health->hp = static_cast<float>(index % 100);
    health->maxHp = 100;
    auto motion = std::make_shared<MotionComponent>();
    motion->speed = 1.5f;
    auto craft = std::make_shared<CraftComponent>();
    craft->craftId = index % 10 == 0 ? "plank" : "";
    craft->progress = 0.25f;
    return {health,
            motion,
            craft,
            std::make_shared<Component>(),
            std::make_shared<Component>(),
            std::make_shared<Component>()};
}

std::shared_ptr<Inventory> MakeInventory(const std::string& name, const std::string& item, int count) {
    auto inventory = std::make_shared<Inventory>();
    inventory->name = name;
    inventory->items.push_back(std::make_shared<Item>(Item{item, count}));
    return inventory;
}

// Derives everything from the index, so each run builds the same graph. Object 1234 stands at x =
// 34 * 2 = 68 and z = 12 * 2 = 24, with variation 1, kind 34 and growth 2. `kinds` must not be
// empty, since its size is the divisor that picks the kind.
std::shared_ptr<WorldObject> MakeWorldObject(int index, const std::vector<std::shared_ptr<Kind>>& kinds) {
    auto object = std::make_shared<WorldObject>();
    object->id = index % 10 == 0 ? "bench" : "tree";
    object->x = static_cast<float>(index % 100) * 2;
    // The division is meant to be whole: it gives the row, and only then becomes a float.
    object->z = static_cast<float>(index / 100) * 2;
    object->variation = index % 3;
    object->kind = kinds[index % kinds.size()];
    object->resources["growth"] = static_cast<float>(index % 7);
    object->components = MakeComponents(index);
    for (int i = 0; i < DOCK_POINTS; ++i) object->dockPoints.push_back(std::make_shared<DockPoint>());
    object->inventories = {MakeInventory("inventory", "wood", 12), MakeInventory("craftInventory", "empty", 0)};
    for (int i = 0; i < VALUES; ++i)
        object->values.push_back(std::make_shared<Value>(Value{"", static_cast<float>(i)}));
    return object;
}

// The local list of kinds goes away on return; the world objects' shared pointers keep the kinds
// alive.
Graph MakePeerGraph() {
    std::vector<std::shared_ptr<Kind>> kinds;
    for (int i = 0; i < KINDS; ++i) kinds.push_back(std::make_shared<Kind>(Kind{"kind_" + std::to_string(i), 1}));
    Graph graph;
    for (int i = 0; i < WORLD_OBJECTS; ++i) graph.push_back(MakeWorldObject(i, kinds));
    return graph;
}

// Finds the real type by casting. The three derived types are siblings, so the order of the tests
// does not matter. A component type without a branch here would end up as a plain SavedComponent
// and lose its own fields without any error.
Ref<SavedComponent> CopyComponent(const Component& peer) {
    Ref<SavedComponent> ours;
    if (const auto* health = dynamic_cast<const HealthComponent*>(&peer)) {
        const auto copy = New<SavedHealth>();
        copy->hp = health->hp;
        copy->maxHp = health->maxHp;
        ours = copy;
    } else if (const auto* motion = dynamic_cast<const MotionComponent*>(&peer)) {
        const auto copy = New<SavedMotion>();
        copy->target = Vector3(motion->x, motion->y, motion->z);
        copy->speed = motion->speed;
        ours = copy;
    } else if (const auto* craft = dynamic_cast<const CraftComponent*>(&peer)) {
        const auto copy = New<SavedCraft>();
        copy->craftId = craft->craftId;
        copy->progress = craft->progress;
        copy->queued = craft->queued;
        ours = copy;
    } else {
        ours = New<SavedComponent>();
    }
    // The base's field is copied once here for all four cases.
    ours->state = peer.state;
    return ours;
}

Ref<SavedInventory> CopyInventory(const Inventory& peer) {
    const auto ours = New<SavedInventory>();
    ours->name = peer.name;
    for (const auto& item : peer.items) {
        ours->items.Add(New<SavedItem>());
        ours->items.Last()->id = item->id;
        ours->items.Last()->count = item->count;
    }
    return ours;
}

// Kinds that the peer's objects share are shared by ours too.
class OurGraphCopy {
public:
    Ref<SavedWorldObject> Copy(const WorldObject& peer) {
        const auto ours = New<SavedWorldObject>();
        ours->id = peer.id;
        ours->customTag = peer.customTag;
        ours->position = Vector3(peer.x, peer.y, peer.z);
        ours->variation = peer.variation;
        ours->isActive = peer.isActive;
        // Every peer object must have a kind, as the pointer is followed without a test.
        ours->kind = KindOf(*peer.kind);
        for (const auto& [name, amount] : peer.resources) ours->resources.Set(name, amount);
        for (const auto& component : peer.components) ours->components.Add(CopyComponent(*component));
        for (const auto& dock : peer.dockPoints) {
            ours->dockPoints.Add(New<SavedDockPoint>());
            ours->dockPoints.Last()->occupant = dock->occupant;
            ours->dockPoints.Last()->forZombie = dock->forZombie;
        }
        for (const auto& inventory : peer.inventories) ours->inventories.Add(CopyInventory(*inventory));
        for (const auto& value : peer.values) {
            ours->values.Add(New<SavedValue>());
            ours->values.Last()->text = value->text;
            ours->values.Last()->number = value->number;
        }
        return ours;
    }

private:
    // Looks a kind up by its address, so two peer kinds with equal contents still become two of
    // ours. The lookup inserts an empty Ref for a new address, and `ours` refers to that entry, so
    // assigning to it fills the map. The addresses identify kinds only while the peer's graph is
    // alive.
    Ref<SavedKind> KindOf(const Kind& peer) {
        Ref<SavedKind>& ours = kinds[&peer];
        if (!ours) {
            ours = New<SavedKind>();
            ours->id = peer.id;
            ours->weight = peer.weight;
        }
        return ours;
    }

    std::map<const Kind*, Ref<SavedKind>> kinds;
};

List<Ref<SavedWorldObject>> CopyForUs(const Graph& peer) {
    // One copier serves the whole graph; one per object would forget the kinds seen before and
    // give each object a kind of its own.
    OurGraphCopy copy;
    List<Ref<SavedWorldObject>> ours;
    for (const auto& object : peer) ours.Add(copy.Copy(*object));
    return ours;
}

// Built once, then copied, so that both sides hold the very same contents.
struct BothGraphs {
    // Has to stay declared before `ours`: members are initialized in the order of declaration, and
    // the copy reads this graph.
    Graph peer = MakePeerGraph();
    List<Ref<SavedWorldObject>> ours = CopyForUs(peer);
};

// The first call builds both graphs, so the benchmarks call it before their timed loops. The
// graphs are deliberately never deleted, so no teardown of them runs at program exit.
const BothGraphs& Graphs() {
    static const BothGraphs* graphs = new BothGraphs;
    return *graphs;
}

std::string WriteWithPeer(const Graph& graph) {
    std::ostringstream stream;
    {
        // The archive lives in a scope of its own because cereal promises finished output only
        // once the archive is destroyed; the string is taken after that.
        cereal::BinaryOutputArchive archive(stream);
        archive(graph);
    }
    return std::move(stream).str();
}

// One write of each side per turn.
void PeerSaveGraphWrite(benchmark::State& state) {
    const BothGraphs& graphs = Graphs();
    // The lengths are kept outside the lambdas, so the last write of each side can be reported as
    // its size in bytes.
    size_t ourLength = 0;
    size_t peerLength = 0;
    const auto writeOurs = [&] { ourLength = SerializeGraph(graphs.ours).size(); };
    const auto writePeer = [&] { peerLength = WriteWithPeer(graphs.peer).size(); };
    SideBySide sides(1);
    for (auto _ : state) sides.Turn(writeOurs, writePeer);
    sides.Report(state);
    state.counters["ours_bytes"] = static_cast<double>(ourLength);
    state.counters["peer_bytes"] = static_cast<double>(peerLength);
}
BENCHMARK(PeerSaveGraphWrite)->Unit(benchmark::kMillisecond);

// One read of each side per turn. Each side frees the graph it read within its own time.
void PeerSaveGraphRead(benchmark::State& state) {
    // Both inputs are written once, outside the timed turns, so only reading is measured.
    const std::vector<uint8_t> ourBytes = SerializeGraph(Graphs().ours);
    const std::string peerBytes = WriteWithPeer(Graphs().peer);
    const auto readOurs = [&] {
        List<Ref<SavedWorldObject>> graph;
        DeserializeGraphInto(ourBytes, graph);
        benchmark::DoNotOptimize(graph);
        // The list has to let go of the objects before FreeUnreferenced() runs, or it would still
        // hold them at that point. The peer's graph needs no such step: its shared pointers free
        // everything when the lambda returns.
        graph = {};
        FreeUnreferenced();
    };
    const auto readPeer = [&] {
        // A new stream for each call starts at the first byte again.
        std::istringstream stream(peerBytes);
        cereal::BinaryInputArchive archive(stream);
        Graph graph;
        archive(graph);
        benchmark::DoNotOptimize(graph);
    };
    SideBySide sides(1);
    for (auto _ : state) sides.Turn(readOurs, readPeer);
    sides.Report(state);
}
BENCHMARK(PeerSaveGraphRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
