/*
 * Keeps named amounts in two parallel lists and hands a name over to a resource system where one
 * is registered. `Get`, `Set` and `Add` look for a system first; the `WithoutSystemsCheck`
 * variants go straight to the stored amounts, which lets a system write to its own set without
 * calling itself. Whatever adds, removes or moves a name, or replaces the systems, sets `layout`
 * to 0, so that readers find their places anew. Arithmetic builds plain sets without systems.
 */
#include "game/foundation/GameRes.h"

#include <algorithm>

#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"
#include "game/foundation/GameResSystemBase.h"

namespace MirelightTechnology {
namespace {

constexpr float ZERO_TOLERANCE = 0.0001f;

// Shared by all sets, so no two get the same number. Counting up before use leaves 0 to mean that
// a set has none.
uint64_t lastLayout = 0;

bool IsNearlyZero(const GameResAtom& atom) { return Math::Abs(atom.value) < ZERO_TOLERANCE; }

}  // namespace

REFLECT(GameResAtom) {
    FIELD(type);
    FIELD(value);
    READ_WITH(ReadPair);
}

REFLECT(GameRes) {
    FIELD(resValues);
    FIELD(resType);
    READ_WITH(ReadAmounts);
    AFTER_LOAD(RebuildTypes);
}

void GameResAtom::Set(std::string newType, int newValue) {
    type = std::move(newType);
    value = static_cast<float>(newValue);
}

std::string GameResAtom::ToString() const { return Format("[t={0}, v={1}]", type, value); }

bool GameResAtom::ReadPair(const Document& node, ReadContext&) {
    // A lone `type` key belongs to the field form: `{type: energy}` must not become an amount
    // named `type`.
    if (!node.IsMap() || node.Count() != 1 || node.Contains("type") || node.Contains("value")) return false;
    *this = {node.At(0).Key(), node.At(0).AsFloat()};
    return true;
}

GameRes::GameRes() = default;

GameRes::GameRes(std::string_view type, float value) { Set(type, value); }

GameRes::GameRes(const List<GameResAtom>& atoms) {
    for (const GameResAtom& atom : atoms.Items()) Add(atom);
}

// The service is left out because it points back at the set it was made for. Declaring the copy
// operations also leaves the class without implicit moves, so moving from a set copies it and its
// systems stay put.
GameRes::GameRes(const GameRes& other) : resValues(other.resValues), resType(other.resType) {}

GameRes& GameRes::operator=(const GameRes& other) {
    resValues = other.resValues;
    resType = other.resType;
    layout = 0;
    return *this;
}

GameRes::~GameRes() = default;

const GameRes::Systems& GameRes::GameResSystems() const {
    static const Systems NONE;
    return service ? service->systems : NONE;
}

void GameRes::SetSystems(Systems systems) {
    GetService()->systems = std::move(systems);
    layout = 0;
}

Ref<GameResSystemBase> GameRes::GetSystem(std::string_view type) const { return GameResSystems()[type]; }

float GameRes::Get(std::string_view type, float defaultValue) const {
    GameResSystemBase* system = FindSystem(type);
    return system ? system->Get() : GetWithoutSystemsCheck(type, defaultValue);
}

float GameRes::GetFindingPlace(std::string_view type, GameResPlace& place) const {
    // The inline `Get` also ends up here for a name that a system serves, since its place has no
    // amount. Then the layout still matches and the search is skipped.
    if (place.layout != Layout()) {
        // Static, since the place keeps the address after this call. A missing name reads 0 from
        // it until adding the name changes the layout.
        static constexpr float NOT_STORED = 0;
        GameResSystemBase* system = FindSystem(type);
        const int index = IndexOf(type);
        const float* amount = index >= 0 ? &resValues.Items()[index].value : &NOT_STORED;
        place = {.layout = Layout(), .amount = system ? nullptr : amount, .system = system};
    }
    return place.system ? place.system->Get() : *place.amount;
}

float GameRes::GetWithoutSystemsCheck(std::string_view type, float defaultValue) const {
    const int index = IndexOf(type);
    return index >= 0 ? resValues[index].value : defaultValue;
}

int GameRes::GetInt(std::string_view type) const { return Math::ToInt(Get(type)); }

bool GameRes::Has(std::string_view type) const { return IndexOf(type) >= 0; }

uint64_t GameRes::NumberLayout() const {
    layout = ++lastLayout;
    return layout;
}

void GameRes::Set(std::string_view type, float value) {
    if (GameResSystemBase* system = FindSystem(type)) {
        system->Set(value);
    } else {
        SetWithoutSystemsCheck(type, value);
    }
}

// Zeros are written too, unlike in `Add`: setting `{energy: 0}` turns a stored 5 into 0.
void GameRes::Set(const GameRes& other) {
    for (const GameResAtom& atom : other.resValues) Set(atom.type, atom.value);
}

void GameRes::SetWithoutSystemsCheck(std::string_view type, float value) { StoredValue(type) = value; }

void GameRes::Add(std::string_view type, float value) {
    if (GameResSystemBase* system = FindSystem(type)) {
        system->Add(value);
    } else {
        AddWithoutSystemsCheck(type, value);
    }
}

void GameRes::Add(const GameResAtom& atom) {
    if (!atom.IsEmpty()) Add(atom.type, atom.value);
}

void GameRes::Add(const GameRes& other) {
    for (const GameResAtom& atom : other.resValues) Add(atom);
}

void GameRes::AddWithoutSystemsCheck(std::string_view type, float value) { StoredValue(type) += value; }

void GameRes::Sub(std::string_view type, float value) { Add(type, -value); }

void GameRes::Sub(const GameResAtom& atom) {
    if (!atom.IsEmpty()) Sub(atom.type, atom.value);
}

void GameRes::Sub(const GameRes& other) {
    for (const GameResAtom& atom : other.resValues) Sub(atom);
}

void GameRes::Multiply(std::string_view type, float factor) {
    const float value = Get(type);
    // An amount this small is left as it is, so multiplying a missing name doesn't store it.
    if (Math::Abs(value) > ZERO_TOLERANCE) Set(type, value * factor);
}

void GameRes::Clear() {
    resValues.Clear();
    resType.Clear();
    layout = 0;
}

void GameRes::Remove(std::string_view type) {
    const int index = IndexOf(type);
    if (index < 0) return;
    resValues.RemoveAt(index);
    resType.RemoveAt(index);
    layout = 0;
}

void GameRes::RemoveZeroValues() {
    if (resValues.RemoveAll(IsNearlyZero) > 0) RebuildTypes();
}

// The final sweep also drops names to keep whose amount is nearly zero.
void GameRes::RemoveAllBut(const List<std::string>& typesToKeep) {
    for (GameResAtom& atom : resValues.Items()) {
        if (!typesToKeep.Contains(atom.type)) atom.value = 0;
    }
    RemoveZeroValues();
}

void GameRes::Sort(const std::function<bool(const GameResAtom&, const GameResAtom&)>& comesBefore) {
    resValues.Sort(comesBefore);
    RebuildTypes();
}

GameRes GameRes::Clone() const {
    GameRes clone = *this;
    clone.resValues.Reverse();
    clone.resType.Reverse();
    return clone;
}

bool GameRes::IsEmpty() {
    RemoveZeroValues();
    return resValues.IsEmpty();
}

bool GameRes::IsEmpty() const { return resValues.All(IsNearlyZero); }

bool GameRes::IsEnough(const GameRes& cost) const {
    return cost.resValues.All([this](const GameResAtom& atom) { return IsEnough(atom); });
}

bool GameRes::IsEnough(const GameResAtom& cost) const { return IsEnough(cost.type, cost.value); }

// Compares without tolerance. A name neither stored nor served counts as 0, so a cost of 0 or less
// for it is met.
bool GameRes::IsEnough(std::string_view type, float value) const { return !(value > Get(type)); }

std::string GameRes::ToString() const {
    const auto describe = [this](const std::string& type) { return Format("{}={}", type, Get(type)); };
    return Format("[GameRes: {}]", Strings::Join(", ", resType.Map(describe)));
}

// `{a: 1, b: 2} + {c: 3}` lists b, a, c: the clone is reversed and new names go to the end. Only
// stored amounts take part.
GameRes GameRes::operator+(const GameRes& other) const {
    GameRes sum = Clone();
    sum.Add(other);
    sum.RemoveZeroValues();
    return sum;
}

GameRes GameRes::operator-(const GameRes& other) const {
    GameRes difference = Clone();
    difference.Sub(other);
    difference.RemoveZeroValues();
    return difference;
}

// Unlike `+` and `-`, this reads through `Get`, so amounts served by systems count, and the order
// of names is kept.
GameRes GameRes::operator*(float factor) const {
    GameRes product;
    for (const std::string& type : resType) product.Set(type, Get(type) * factor);
    product.RemoveZeroValues();
    return product;
}

GameRes GameRes::operator/(float divisor) const { return *this * (1 / divisor); }

// Order doesn't matter and a missing name equals zero: `{a: 1}` equals `{a: 1, b: 0}`. Differences
// under 0.0001 vanish in the subtraction's sweep.
bool GameRes::operator==(const GameRes& other) const { return this == &other || (*this - other).IsEmpty(); }

// Made on first need, so a set without systems carries just an empty pointer. Systems keep weak
// references to it, which expire when the set is destroyed.
const std::shared_ptr<GameRes::Service>& GameRes::GetService() {
    if (!service) service = std::make_shared<Service>(Service{.set = this});
    return service;
}

GameResSystemBase* GameRes::FindSystem(std::string_view type) const {
    const Ref<GameResSystemBase>* system = service ? service->systems.Find(type) : nullptr;
    return system ? system->Get() : nullptr;
}

int GameRes::IndexOf(std::string_view type) const {
    return resType.FindIndex([type](const std::string& candidate) { return candidate == type; });
}

// Adds a missing name with 0 before giving its amount for writing. The reference holds only until
// the list changes. A known name keeps the layout, since its amount stays where it is.
float& GameRes::StoredValue(std::string_view type) {
    const int index = IndexOf(type);
    if (index >= 0) return resValues[index].value;
    resValues.Add({std::string(type), 0});
    resType.Add(resValues.Last().type);
    layout = 0;
    return resValues.Last().value;
}

// The names follow the amounts. A set that was loaded has both lists, which nearly always agree already: comparing
// them costs a world of thousands of sets far less than making each list of names anew.
void GameRes::RebuildTypes() {
    layout = 0;  // the amounts may have moved, whether their names must be made anew or not
    const auto namesTheAmount = [](const GameResAtom& atom, const std::string& type) { return atom.type == type; };
    if (std::ranges::equal(resValues.Items(), resType.Items(), namesTheAmount)) return;
    resType = resValues.Map([](const GameResAtom& atom) { return atom.type; });
}

// Reads the short form, replacing what the set held and writing past any systems. A map with
// `resValues` is refused before anything is cleared.
bool GameRes::ReadAmounts(const Document& node, ReadContext&) {
    if (!node.IsMap() || node.Contains("resValues")) return false;
    Clear();
    for (const Document& amount : node) SetWithoutSystemsCheck(amount.Key(), amount.AsFloat());
    return true;
}

}  // namespace MirelightTechnology

namespace hollowmere {

REFLECT(GameResPerProgress) {
    FIELD(sucessfulProgressTick);
    FIELD(gameRes);
}

}  // namespace hollowmere
