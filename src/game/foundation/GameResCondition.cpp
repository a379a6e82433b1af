/*
 * Keeps whole amounts by name and tests amounts against stored comparisons. The checks for
 * `GameRes` and `GameResInt` only wrap a lookup and pass it to the general `CheckCondition`, which
 * runs `Holds` on the entries until one fails. The lists inside each class are parallel, so an
 * index found in one is used in the others.
 */
#include "game/foundation/GameResCondition.h"

#include "engine/reflect/Reflect.h"

namespace MirelightTechnology {
namespace {

using Condition = GameResCondition::Condition;

// Only `Equals` has a tolerance; the other comparisons are exact. `Null`, the default of a
// `GameResConditionAtom`, ends in the exception.
bool Holds(Condition condition, float got, float target) {
    switch (condition) {
        case Condition::Equals: return Math::Approximately(got, target);
        case Condition::More: return got > target;
        case Condition::Less: return got < target;
        case Condition::MoreEq: return got >= target;
        case Condition::LessEq: return got <= target;
        default: throw NotSupportedException(Format("Condition {0} not implemented.", condition));
    }
}

}  // namespace

REFLECT_ENUM(GameResCondition::Condition);

REFLECT(GameResInt) {
    FIELD(ids);
    FIELD(amounts);
}

REFLECT(GameResCondition) {
    FIELD(resValues);
    FIELD(resType);
    FIELD(resCond);
}

REFLECT(GameResConditionAtom) {
    FIELD(type);
    FIELD(value);
    FIELD(condition);
}

int GameResInt::Get(const std::string& id) const {
    const int index = ids.IndexOf(id);
    return index >= 0 ? amounts[index] : 0;
}

void GameResInt::Add(const std::string& id, int count) {
    // A new id gets its 0 in the same step, which keeps the lists parallel before the count is
    // added.
    if (ids.AddUnique(id)) amounts.Add(0);
    amounts[ids.IndexOf(id)] += count;
}

// From 5, removing 3 leaves 2; from 3, it drops the id and gives true; from 2, it drops the id and
// gives false.
bool GameResInt::Remove(const std::string& id, int count) {
    const int index = ids.IndexOf(id);
    if (index < 0) return false;
    const int amount = amounts[index];
    if (amount > count) {
        amounts[index] -= count;
    } else {
        RemoveAll(id);
    }
    return amount >= count;
}

void GameResInt::RemoveAll(const std::string& id) {
    const int index = ids.IndexOf(id);
    if (index < 0) return;
    ids.RemoveAt(index);
    amounts.RemoveAt(index);
}

std::string GameResCondition::ConditionToString(Condition condition) {
    switch (condition) {
        case Condition::Equals: return "==";
        case Condition::More: return ">";
        case Condition::Less: return "<";
        case Condition::MoreEq: return ">=";
        case Condition::LessEq: return "<=";
        default: return "?";
    }
}

bool GameResCondition::CheckCondition(const GameRes& res) const {
    return CheckCondition([&res](const std::string& type) { return res.Get(type); });
}

bool GameResCondition::CheckCondition(const GameResInt& res) const {
    return CheckCondition([&res](const std::string& type) { return static_cast<float>(res.Get(type)); });
}

// With no entries the answer is true. A name that the source lacks reads as 0 in the wrappers
// above, so `energy < 1` holds for a set without energy.
bool GameResCondition::CheckCondition(const std::function<float(const std::string&)>& amountOf) const {
    for (int i = 0; i < resType.Count(); ++i) {
        if (!Holds(resCond[i], amountOf(resType[i]), resValues[i])) return false;
    }
    return true;
}

std::string GameResConditionAtom::ToString() const {
    return Format("[{0} {1} {2}]", type, GameResCondition::ConditionToString(condition), value);
}

}  // namespace MirelightTechnology
