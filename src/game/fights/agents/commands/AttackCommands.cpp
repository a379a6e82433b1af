/*
 * Registers two command types with the reflection system as kinds of MobCommand, with no reflected
 * fields of their own.
 */
#include "engine/reflect/Reflect.h"
#include "game/fights/agents/commands/LeglessZombieJumpCommand.h"
#include "game/fights/agents/commands/MobCommandFlagCapture.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"

namespace hollowmere {

REFLECT(LeglessZombieJumpCommand, MobCommand) {}
REFLECT(MobCommandFlagCapture, MobCommand) {}

}  // namespace hollowmere
