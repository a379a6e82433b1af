#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// The synthetic save that our serializer and the serialization library both write and read, in the peer's own
// terms: plain structs with shared pointers. Its shape follows the game's save of 10,000 world objects: each world
// object holds a shared kind, a map of resources, a polymorphic list of components, a list of dock points, two
// inventories of one item each, and three small values of its own.
namespace peer_graph {

struct Kind {
    std::string id;
    float weight = 0;
};

struct Component {
    virtual ~Component() = default;
    int state = 0;
};

struct HealthComponent : Component {
    float hp = 0;
    float maxHp = 0;
};

struct MotionComponent : Component {
    float x = 0, y = 0, z = 0;
    float speed = 0;
};

struct CraftComponent : Component {
    std::string craftId;
    float progress = 0;
    int queued = 0;
};

struct DockPoint {
    int64_t occupant = 0;
    bool forZombie = false;
};

struct Item {
    std::string id;
    int count = 0;
};

struct Inventory {
    std::string name;
    std::vector<std::shared_ptr<Item>> items;
};

struct Value {
    std::string text;
    float number = 0;
};

struct WorldObject {
    std::string id;
    std::string customTag;
    float x = 0, y = 0, z = 0;
    int variation = 0;
    bool isActive = true;
    std::shared_ptr<Kind> kind;
    std::map<std::string, float> resources;
    std::vector<std::shared_ptr<Component>> components;
    std::vector<std::shared_ptr<DockPoint>> dockPoints;
    std::vector<std::shared_ptr<Inventory>> inventories;
    std::vector<std::shared_ptr<Value>> values;
};

using Graph = std::vector<std::shared_ptr<WorldObject>>;

}  // namespace peer_graph
