#include "engine/reflect/Reflect.h"
#include "game/fights/agents/commands/LeglessZombieJumpCommand.h"
#include "game/fights/agents/commands/MobCommandFlagCapture.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"

namespace hollowmere {

REFLECT(ZombieAttackCommand, MobCommand) {}
REFLECT(ZombieMeleeAttackCommand, ZombieAttackCommand) {}
REFLECT(ZombieBowAttackCommand, ZombieAttackCommand) {}
REFLECT(ZombiePikeAttackCommand, ZombieAttackCommand) {}
REFLECT(ZombieSpitAttackCommand, ZombieAttackCommand) {}
REFLECT(LeglessZombieJumpCommand, MobCommand) {}
REFLECT(MobCommandFlagCapture, MobCommand) {}

Ref<ZombieAttackCommand> ZombieAttackCommand::WithCustomStopCondition(Callback<bool()> condition) {
    customStopCondition = std::move(condition);
    return this;
}

}  // namespace hollowmere
