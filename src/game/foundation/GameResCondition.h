#pragma once

#include "game/foundation/GameRes.h"

namespace MirelightTechnology {

// Named whole amounts.
class GameResInt {
public:
    int Get(const std::string& id) const;
    void Add(const std::string& id, int count);
    // False when there was less than `count`; what there was is gone even then.
    bool Remove(const std::string& id, int count);
    void RemoveAll(const std::string& id);

private:
    REFLECTED(GameResInt);

    List<std::string> ids;
    List<int> amounts;  // parallel to ids
};

// Comparisons of named amounts that must all hold. The game's visual rules have a class of the same name.
class GameResCondition {
public:
    enum class Condition { Null, Equals, More, Less, MoreEq, LessEq };

    static std::string ConditionToString(Condition condition);

    const List<std::string>& TypesList() const { return resType; }

    bool CheckCondition(const GameRes& res) const;
    bool CheckCondition(const GameResInt& res) const;
    bool CheckCondition(const std::function<float(const std::string&)>& amountOf) const;

private:
    REFLECTED(GameResCondition);

    // Parallel lists.
    List<float> resValues;
    List<std::string> resType;
    List<Condition> resCond;
};

struct GameResConditionAtom {
    std::string type;
    float value = 0;
    GameResCondition::Condition condition = GameResCondition::Condition::Null;

    std::string ToString() const;
};

}  // namespace MirelightTechnology
