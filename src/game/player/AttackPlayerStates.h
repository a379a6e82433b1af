#pragma once

#include "game/player/SSM.h"

namespace hollowmere {

// The stances in which the player holds a weapon ready and walks slowly.
class AttackSwordFocusedPlayerState : public SSMState {};
class AttackBowFocusedPlayerState : public SSMState {};

}  // namespace hollowmere
