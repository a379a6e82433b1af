/*
 * Changes a player's resource while holding it between bounds that are evaluated from its
 * definition. `Set` and `Add` both end in `Change`, which clamps the wanted value, stores it,
 * calls the callbacks unless silent, and then runs the rules. The value itself is kept in the
 * player's resources, so reads and writes go there by `gameResAtomName`.
 */
#include "game/foundation/HM2GameResSystem.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/GameBalanceBase.h"
#include "game/foundation/GameResSystemDef.h"
#include "game/foundation/ValueExtensions.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"

namespace hollowmere {

REFLECT(GameResSystemDef, BalanceBaseObject) {
    FIELD(overrodeResName).AUTO_PARSE("res_name");
    FIELD(start).AUTO_PARSE("start");
    FIELD(min).AUTO_PARSE("min");
    FIELD(max).AUTO_PARSE("max");
    FIELD(expressionsOnIncrease).AUTO_PARSE("expressions_on_increase");
    FIELD(expressionsOnDecrease).AUTO_PARSE("expressions_on_decrease");
}

Ref<PlayerData> HM2GameResSystem::GetPlayerData() { return MainGame::GetPlayerData(); }

Ref<HM2GameResSystem> HM2GameResSystem::GetSystem(std::string_view name) {
    return As<HM2GameResSystem>(GetPlayerData()->GetResSystem(std::string(name)));
}

// Looked up again on each call. The bounds and the rules use the result without a null check, so
// the resource needs a definition under its name.
Ref<GameResSystemDef> HM2GameResSystem::Def() const {
    return GameBalanceBase::Instance()->GetData<GameResSystemDef>(gameResAtomName);
}

float HM2GameResSystem::Min() const { return Def()->min->EvaluateFloat(); }

float HM2GameResSystem::Max() const { return Def()->max->EvaluateFloat(); }

bool HM2GameResSystem::IsEnoughValue(float value) const {
    // `EPSILON` forgives a tiny shortfall from float arithmetic, so 0.9995 is enough for a price
    // of 1.
    return ComparisonExtensions::EqualsOrMore(CurrentValue() - value, 0, EPSILON);
}

// Tells whether the value stands at its maximum, not whether a maximum exists.
bool HM2GameResSystem::HasMax() const {
    const float value = GetPlayerData()->GetRes(gameResAtomName, 0);
    return ComparisonExtensions::EqualsTo(value, Max());
}

bool HM2GameResSystem::CanAddValue(float value) const {
    const float current = CurrentValue();
    // The whole amount must fit: with a maximum of 10, adding 3 is possible at 7 but not at 8.
    // `Add` does not ask this; at 8 it would clamp the sum to 10.
    if (current + value <= Max() && current >= Min()) return true;
    Log::Message("[{0}] typed:[{1}]: Cannot add more {2} [current maximum = {3}].", "GameResSystemBase",
                 gameResAtomName, gameResAtomName, Max());
    return false;
}

void HM2GameResSystem::Set(float value, bool silent) { Change(CurrentValue(), value, silent); }

void HM2GameResSystem::Add(float value, bool silent) {
    const float oldValue = CurrentValue();
    Change(oldValue, oldValue + value, silent);
}

// The sign only picks the list of rules. A change of -3 runs each decrease rule once with 3, not
// three times and not with -3.
void HM2GameResSystem::EvaluateGameResExpressions(int wholeUnitChange) {
    if (wholeUnitChange == 0) return;
    const Ref<GameResSystemDef> definition = Def();
    const auto& rules = wholeUnitChange > 0 ? definition->expressionsOnIncrease : definition->expressionsOnDecrease;
    for (const Ref<MireExpression>& rule : rules) rule->EvaluateValueDelta(Math::Abs(wholeUnitChange));
}

// Through the set, so that the `Get` of a derived system counts.
float HM2GameResSystem::CurrentValue() const { return ResForChanges().Get(gameResAtomName); }

float HM2GameResSystem::ClampToBounds(float value) const {
    const float min = Min();
    if (value < min) return min;
    const float max = Max();
    return value > max ? max : value;
}

// `oldValue` has to be read before the call, since the store below replaces it. Adding 5 at 8 with
// a maximum of 10 reports a value of 10 and a delta of 2, not 5.
void HM2GameResSystem::Change(float oldValue, float wantedValue, bool silent) {
    const float newValue = ClampToBounds(wantedValue);
    // Stored before the callbacks run, so that a listener that reads the resource finds the new
    // value.
    ResForChanges().SetWithoutSystemsCheck(gameResAtomName, newValue);
    if (!silent) {
        onValueChanged(newValue);
        onValueDeltaChanged(newValue - oldValue);
    }
    // Each side is converted on its own, so crossing a unit counts even when the step is smaller
    // than one: 1.4 to 2.1 gives 1, while 1.1 to 1.4 gives 0 and runs no rule. Both values belong
    // to this call, so a callback that sets the resource again does not alter the count.
    EvaluateGameResExpressions(Math::ToInt(newValue) - Math::ToInt(oldValue));
}

}  // namespace hollowmere
