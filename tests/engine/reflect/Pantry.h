#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/OrderedSet.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/reflect/AssetResolver.h"
#include "engine/reflect/Document.h"
#include "engine/reflect/Reflected.h"

// A small model that uses every feature of reflection.
namespace engine::pantry {

class Shelf;

enum class Side : uint8_t { Left, Right = 5 };

// Written as "A-12".
struct Batch {
    char row = 'A';
    int number = 0;

    static Batch Parse(std::string_view text);
    std::string ToString() const;
};

// Authored as {salt: 2, dill: 1}.
struct Recipe {
    List<std::string> spices;
    int pinches = 0;

    bool ReadAmounts(const Document& node, ReadContext& context);
};

struct Rule : Object {
    std::string expression;
};

struct Label : Object {};

class IEdible {
public:
    virtual ~IEdible() = default;
    virtual int Calories() const = 0;
};

struct Jar : Object {
    std::string id;
    int grams = 100;
    Weak<Shelf> shelf;
    Ref<Jar> next;
};

template <class Contents>
struct JarOf : Jar {};

struct HoneyJar : JarOf<int>, IEdible {
    float sweetness = 0;
    std::string type;

    int Calories() const override { return grams * 3; }
};

class Shelf : public Object {
public:
    List<Ref<Jar>> jars;
    Ref<IEdible> snack;
    Weak<Jar> favourite;
    Ref<Label> label;
    Ref<Rule> rule;
    Side side = Side::Left;
    bool isLocked = false;
    uint64_t serial = 0;
    Vector3 position;
    Color tint;
    Batch batch;
    Recipe recipe;
    std::optional<List<int>> dealers;
    std::array<int, 2> size{1, 1};
    OrderedMap<std::string, int> prices;
    OrderedMap<Side, Ref<Jar>> ends;
    OrderedSet<std::string> tags;
    Ref<SharedList<int>> log;
    Document notes;
    int glow = 7;

    int timesLoaded = 0;
    int timesSet = 0;
    std::string lastCall;

private:
    REFLECTED(Shelf);

    void OnLoaded() { ++timesLoaded; }
    void OnSet() { ++timesSet; }
    void Knock() { lastCall = "Knock"; }
    void Push(Side toward, const std::string& who);
    void Tilt(float degrees = 15);
};

// Makes one Label the asset "labels/honey" for as long as it lives.
class LabelStore : public AssetResolver {
public:
    LabelStore() : previous(GetAssetResolver()) { SetAssetResolver(this); }
    ~LabelStore() override { SetAssetResolver(&previous); }

    std::string AddressOf(const Object& object) override;
    Ref<Object> Load(std::string_view address, const TypeInfo& type) override;

    Ref<Label> honey = New<Label>();

private:
    AssetResolver& previous;  // the asset store, given back when the test is done with this one
};

// Every field is set; the honey jar is held three times over, and points back at the shelf. Needs a LabelStore.
Ref<Shelf> StockedShelf();

}  // namespace engine::pantry
