#include "game/player/AttackPlayerStates.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(AttackPlayerStateBase, SSMState) {}
REFLECT(AttackSwordPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackSwordDefaultPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackSwordFocusedPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackSwordContinuousPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackSpearPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackBowFocusedPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackBowDefaultPlayerState, AttackPlayerStateBase) {}
REFLECT(AttackBowAutoPlayerState, AttackPlayerStateBase) {}

}  // namespace hollowmere
