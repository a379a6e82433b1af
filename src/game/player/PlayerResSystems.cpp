/*
 * Applies the extra rules of the player's energy, insanity, stamina, money and happiness when they
 * change. `Add` mostly works out the new total and passes it to `Set`, which clamps, stores and
 * announces it; happiness does all of this within `Add`. Energy and insanity are coupled both
 * ways: spending energy while short of sleep adds insanity, and storing insanity may cut energy
 * down to its maximum.
 */
#include "game/player/PlayerResSystems.h"

#include "game/gameflow/MainGame.h"
#include "game/player/EnergySystem.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"

namespace hollowmere {

namespace {

// The share of a loss of energy or insanity that comes back as insanity while the player is short of sleep.
constexpr float LACK_OF_SLEEP_PENALTY = 0.5f;

template <class System>
Ref<System> SystemOfPlayer() {
    return As<System>(HM2GameResSystem::GetSystem(System::RES_ID));
}

// A gain is checked for room, and anything else as a cost: -3 asks whether there are at least 3.
bool CanChange(const HM2GameResSystem& system, float value) {
    return value > 0 ? system.CanAddValue(value) : system.IsEnoughValue(-value);
}

int WholeUnitChange(float oldValue, float newValue) { return Math::ToInt(newValue) - Math::ToInt(oldValue); }

}  // namespace

Ref<PlayerEnergyGameResSystem> PlayerEnergyGameResSystem::GetSystem() {
    return SystemOfPlayer<PlayerEnergyGameResSystem>();
}

void PlayerEnergyGameResSystem::Add(float value, bool silent) {
    // Losing 10 energy adds 5 insanity. This runs before `Get()` below, so the loss is taken from
    // the energy as it stands after the insanity rose.
    if (value < 0 && EnergySystem::HasLackOfSleep()) {
        GetPlayerData()->AddRes(PlayerInsanityGameResSystem::RES_ID, -value * LACK_OF_SLEEP_PENALTY);
    }
    Set(Get() + value, silent);
}

Ref<PlayerInsanityGameResSystem> PlayerInsanityGameResSystem::GetSystem() {
    return SystemOfPlayer<PlayerInsanityGameResSystem>();
}

bool PlayerInsanityGameResSystem::CanChangeInsanity(float value) const { return CanChange(*this, value); }

void PlayerInsanityGameResSystem::Set(float value, bool silent) {
    const Ref<PlayerData> player = GetPlayerData();
    const float oldValue = Get();
    const float newValue = Math::Clamp(value, 0.f, Max());
    player->SetResWithoutSystemsCheck(gameResAtomName, newValue);

    const Ref<PlayerEnergyGameResSystem> energy = PlayerEnergyGameResSystem::GetSystem();
    // Read after the new insanity is stored, because the maximum depends on it. Energy above it is
    // cut, but energy below it is not raised.
    const float maxEnergy = energy->Max();
    if (energy->Get() > maxEnergy) player->SetRes(PlayerEnergyGameResSystem::RES_ID, maxEnergy);

    if (!silent) {
        onValueChanged(newValue);
        onValueDeltaChanged(newValue - oldValue);
    }
    // Runs for silent changes too; `silent` holds back just the two callbacks.
    EvaluateGameResExpressions(WholeUnitChange(oldValue, newValue));
}

void PlayerInsanityGameResSystem::Add(float value, bool silent) {
    if (value < 0 && EnergySystem::HasLackOfSleep()) {
        // The penalty is stored first, then the full loss is taken off: from 40, a change of -10
        // goes to 45 and ends at 35, half the healing.
        GetPlayerData()->AddResWithoutSystemsCheck(gameResAtomName, -value * LACK_OF_SLEEP_PENALTY);
    }
    Set(Get() + value, silent);
}

Ref<PlayerStaminaGameResSystem> PlayerStaminaGameResSystem::GetSystem() {
    return SystemOfPlayer<PlayerStaminaGameResSystem>();
}

bool PlayerStaminaGameResSystem::CanChangeStamina(float value) const { return CanChange(*this, value); }

void PlayerStaminaGameResSystem::Set(float value, bool) {
    const float oldValue = Get();
    const float newValue = Math::Clamp(value, 0.f, Max());
    GetPlayerData()->SetResWithoutSystemsCheck(gameResAtomName, newValue);
    onValueChanged(newValue);
    // The difference after clamping: at 90 of 100, setting 120 announces 10.
    onValueDeltaChanged(newValue - oldValue);
}

void PlayerStaminaGameResSystem::Add(float value, bool silent) { Set(Get() + value, silent); }

Ref<PlayerMoneyGameResSystem> PlayerMoneyGameResSystem::GetSystem() {
    return SystemOfPlayer<PlayerMoneyGameResSystem>();
}

void PlayerMoneyGameResSystem::Set(float value, bool silent) {
    // Taken before the base call, which overwrites it.
    const float oldValue = Get();
    HM2GameResSystem::Set(value, silent);
    onValueChangedDiff(value - oldValue);
}

void PlayerMoneyGameResSystem::Add(float value, bool silent) {
    HM2GameResSystem::Add(value, silent);
    onValueChangedDiff(value);
}

void PlayerHappinessGameResSystem::Add(float value, bool silent) {
    const float oldValue = Get();
    const float newValue = LimitByTownQuality(oldValue, value);
    ResForChanges().SetWithoutSystemsCheck(gameResAtomName, newValue);
    if (!silent) {
        onValueChanged(newValue);
        // At the ceiling the value is still announced, but no change is.
        if (!Math::Approximately(oldValue, newValue)) onValueDeltaChanged(newValue - oldValue);
    }
    EvaluateGameResExpressions(WholeUnitChange(oldValue, newValue));
}

// Happiness that is already above the quality is kept, but cannot grow.
float PlayerHappinessGameResSystem::LimitByTownQuality(float current, float change) const {
    const auto quality = static_cast<float>(MainGame::Instance()->GetGameSave()->townSystem->Quality());
    // With a quality of 20, 15 plus 10 stops at 20, while 30 plus 10 stays at 30 and 30 minus 5
    // gives 25. A quality below 1 sets no limit of its own.
    const float ceiling = quality < 1 ? Max() : std::max(quality, current);
    return Math::Clamp(current + change, Min(), ceiling);
}

}  // namespace hollowmere
