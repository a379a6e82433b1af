#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace MirelightTechnology {

class GameResSystemBase;

// One named amount. In YAML: `{energy: 5}`.
struct GameResAtom {
    std::string type;
    float value = 0;

    GameResAtom() = default;
    GameResAtom(std::string type, float value) : type(std::move(type)), value(value) {}
    static GameResAtom Empty() { return {}; }

    bool IsEmpty() const { return type.empty() || value == 0; }
    void Set(std::string newType, int newValue);
    std::string ToString() const;

    bool operator==(const GameResAtom&) const = default;

private:
    REFLECTED(GameResAtom);
    bool ReadPair(const Document& node, ReadContext& context);
};

// Where a reader last found a name's value in a set: the system that serves the name, or the stored amount itself (a
// zero that no set holds for a name the set has not). It holds while the set keeps the layout numbered `layout`, as
// the set's amounts stay where they are until a name is added, removed or moved; a place not found yet holds a number
// that no set's layout ever has, not even that of a set that nobody has asked.
struct GameResPlace {
    static constexpr uint64_t NOWHERE = ~uint64_t{0};

    uint64_t layout = NOWHERE;
    const float* amount = nullptr;  // none where a system serves the name
    GameResSystemBase* system = nullptr;
};

// Named amounts in the order they were first added. In YAML: `{energy: 5, money: -20}`.
//
// A plain value: hold it as a field and pass it by reference. A name may be served by a resource system, which then
// takes every read and write of it. Systems stay with the set they were registered in and are never copied.
class GameRes {
public:
    using Systems = OrderedMap<std::string, Ref<GameResSystemBase>>;

    GameRes();
    GameRes(std::string_view type, float value);
    // Leaves out empty atoms, so `GameRes(other.GetList())` is a copy without the zeros.
    explicit GameRes(const List<GameResAtom>& atoms);
    GameRes(const GameRes& other);
    GameRes& operator=(const GameRes& other);
    ~GameRes();

    const List<GameResAtom>& GetList() const { return resValues; }
    const List<std::string>& TypesList() const { return resType; }

    const Systems& GameResSystems() const;
    void SetSystems(Systems systems);
    // Throws KeyNotFoundException for a name that has no system.
    Ref<GameResSystemBase> GetSystem(std::string_view type) const;

    float Get(std::string_view type, float defaultValue = 0) const;
    // The same with 0 for a missing name, read where `place` says while it holds, else found anew into it.
    float Get(std::string_view type, GameResPlace& place) const {
        if (const float* amount = AmountAt(place)) [[likely]]
            return *amount;
        return GetFindingPlace(type, place);
    }
    // The stored amount that `place` found, while it holds; null where the name is to be found anew.
    const float* AmountAt(const GameResPlace& place) const { return HasLayout(place.layout) ? place.amount : nullptr; }
    // Whether a place found with `found` still holds: the same layout means the same set with the same names in the
    // same places, so an amount found there is where it was.
    bool HasLayout(uint64_t found) const { return found == layout; }
    float GetWithoutSystemsCheck(std::string_view type, float defaultValue = 0) const;
    int GetInt(std::string_view type) const;
    // Whether the name is stored, whatever its value.
    bool Has(std::string_view type) const;
    // A number that no other set has and that changes whenever a name is added, removed or moved, or systems are set.
    // So a reader that found a name may read there again for as long as the layout is the same. Rules ask for it, on
    // the main thread; a set that nobody asks has none.
    uint64_t Layout() const { return layout != 0 ? layout : NumberLayout(); }

    void Set(std::string_view type, float value);
    void Set(const GameRes& other);
    void SetWithoutSystemsCheck(std::string_view type, float value);

    void Add(std::string_view type, float value);
    void Add(const GameResAtom& atom);
    void Add(const GameRes& other);
    void AddWithoutSystemsCheck(std::string_view type, float value);

    void Sub(std::string_view type, float value);
    void Sub(const GameResAtom& atom);
    void Sub(const GameRes& other);

    void Multiply(std::string_view type, float factor);

    void Clear();
    // Forgets a stored name with its value; a system that serves the name keeps serving it.
    void Remove(std::string_view type);
    void RemoveZeroValues();
    void RemoveAllBut(const List<std::string>& typesToKeep);
    void Sort(const std::function<bool(const GameResAtom&, const GameResAtom&)>& comesBefore);

    // Lists the names in reverse order, and so do `+` and `-`. An ordinary copy keeps the order.
    GameRes Clone() const;

    // Removes the zero values before it answers; on a const set it only looks past them.
    bool IsEmpty();
    bool IsEmpty() const;

    bool IsEnough(const GameRes& cost) const;
    bool IsEnough(const GameResAtom& cost) const;
    bool IsEnough(std::string_view type, float value) const;

    std::string ToString() const;

    GameRes operator+(const GameRes& other) const;
    GameRes operator-(const GameRes& other) const;
    GameRes operator*(float factor) const;
    GameRes operator/(float divisor) const;

    // "Greater" means "enough to pay": these are no ordering.
    bool operator>(const GameRes& other) const { return IsEnough(other); }
    bool operator<(const GameRes& other) const { return other > *this; }
    bool operator>=(const GameRes& other) const { return *this == other || IsEnough(other); }
    bool operator<=(const GameRes& other) const { return other >= *this; }
    bool operator==(const GameRes& other) const;

private:
    REFLECTED(GameRes);
    friend class GameResSystemBase;

    // What the systems know of their set. It ends with the set, so a system that outlives it can tell.
    struct Service {
        GameRes* set = nullptr;
        Systems systems;
    };

    const std::shared_ptr<Service>& GetService();
    GameResSystemBase* FindSystem(std::string_view type) const;
    int IndexOf(std::string_view type) const;
    uint64_t NumberLayout() const;
    float GetFindingPlace(std::string_view type, GameResPlace& place) const;
    float& StoredValue(std::string_view type);
    void RebuildTypes();
    bool ReadAmounts(const Document& node, ReadContext& context);

    List<GameResAtom> resValues;
    List<std::string> resType;  // parallel to resValues
    std::shared_ptr<Service> service;
    mutable uint64_t layout = 0;  // none until asked for, and again after each change of names
};

}  // namespace MirelightTechnology

namespace hollowmere {

// What a crafting object gains once its craft has passed this many successful ticks.
struct GameResPerProgress {
    int sucessfulProgressTick = 0;
    GameRes gameRes;
};

}  // namespace hollowmere
