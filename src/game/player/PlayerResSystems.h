#pragma once

#include "game/foundation/HM2GameResSystem.h"

namespace hollowmere {

// The player's resources that have rules beyond their bounds. Each `GetSystem` gives the current player's system, and
// throws before the player is prepared.

// Spending energy while short of sleep costs sanity too.
class PlayerEnergyGameResSystem : public HM2GameResSystem {
public:
    static constexpr char RES_ID[] = "energy";

    static Ref<PlayerEnergyGameResSystem> GetSystem();

    void Add(float value, bool silent = false) override;
};

// Insanity lowers the energy maximum, and heals only by half while the player is short of sleep.
class PlayerInsanityGameResSystem : public HM2GameResSystem {
public:
    static constexpr char RES_ID[] = "insanity";

    static Ref<PlayerInsanityGameResSystem> GetSystem();

    bool CanChangeInsanity(float value) const;
    void Set(float value, bool silent = false) override;
    void Add(float value, bool silent = false) override;
};

// Stamina announces every change, silent or not, and runs no rules.
class PlayerStaminaGameResSystem : public HM2GameResSystem {
public:
    static constexpr char RES_ID[] = "stamina";

    static Ref<PlayerStaminaGameResSystem> GetSystem();

    bool CanChangeStamina(float value) const;
    void Set(float value, bool silent = false) override;
    void Add(float value, bool silent = false) override;
};

class PlayerMoneyGameResSystem : public HM2GameResSystem {
public:
    static constexpr char RES_ID[] = "money";

    // The change that was asked for, before clamping. Silent changes call it too.
    Callback<void(float)> onValueChangedDiff;

    static Ref<PlayerMoneyGameResSystem> GetSystem();

    void Set(float value, bool silent = false) override;
    void Add(float value, bool silent = false) override;
};

// Once the town has a quality, happiness cannot be earned beyond it.
class PlayerHappinessGameResSystem : public HM2GameResSystem {
public:
    static constexpr char RES_ID[] = "happiness";

    void Add(float value, bool silent = false) override;

private:
    float LimitByTownQuality(float current, float change) const;
};

}  // namespace hollowmere
