#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class FightingGameController;
class PlayerAnimation;

// Takes the keeper into a fight armed and armoured, and brings him home after it unarmed and healed.
class FightKeeperEscort {
public:
    explicit FightKeeperEscort(FightingGameController& controller) : controller(controller) {}

    // Armour on, the belt's sword (else its bow) in hand, full stamina.
    void PrepareForFight();
    void Unequip();
    // Unarmed and back in control; sent to the level's way home unless the caller places him itself.
    void SetDefault(bool hasCustomAfterFightPos, bool stopAsWon);
    void RestoreAfterFight();
    static void RefreshStaminaBar();
    static Ref<PlayerAnimation> KeeperAnimation();

private:
    void Arm();
    void TeleportBack(bool stopAsWon);

    FightingGameController& controller;
};

}  // namespace hollowmere
