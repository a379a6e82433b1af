#pragma once

#include "game/foundation/GameResSystemBase.h"

namespace hollowmere {

class GameResSystemDef;
class PlayerData;

// A resource that stays within the bounds of its definition, and runs that definition's rules when it gains or loses
// whole units. Nothing is cached: the bounds are rules too.
class HM2GameResSystem : public GameResSystemBase {
public:
    static constexpr float EPSILON = 0.001f;

    Callback<void(float)> onValueDeltaChanged;

    static Ref<PlayerData> GetPlayerData();
    // The player's system of that name; none if it is of another class. Throws KeyNotFoundException if there is none.
    static Ref<HM2GameResSystem> GetSystem(std::string_view name);

    Ref<GameResSystemDef> Def() const;
    float Min() const;
    float Max() const;

    bool IsEnoughValue(float value) const;
    bool HasMax() const;
    bool CanAddValue(float value) const;

    // A silent change calls no callback, but still runs the rules.
    void Set(float value, bool silent = false) override;
    void Add(float value, bool silent = false) override;

    void EvaluateGameResExpressions(int wholeUnitChange);

private:
    float CurrentValue() const;
    float ClampToBounds(float value) const;
    void Change(float oldValue, float wantedValue, bool silent);
};

}  // namespace hollowmere
