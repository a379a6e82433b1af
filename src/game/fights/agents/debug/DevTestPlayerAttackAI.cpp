/*
 * Chooses one command at a time for a test fighter: walk to the player when out of reach, bite
 * when within it, nothing when there is no living player. The offered targets are ignored, since
 * the player's body is looked up directly.
 */
#include "game/fights/agents/debug/DevTestPlayerAttackAI.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(DevTestPlayerAttackAI, AgentAI) {
    FIELD(attackDistance);
    FIELD(meleeDamage);
}

Ref<MobCommand> DevTestPlayerAttackAI::GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets&) {
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    const Ref<PlayerPhysicalBody> body = player ? player->PhysicalBody() : nullptr;
    const Ref<HPComponent> hp = body ? body->CombatEntityHpComponent() : nullptr;
    if (!hp || hp->Hp() <= 0 || !agent || !agent->GetWgo()) return nullptr;

    // Measured on the ground plane, so a difference in height doesn't count.
    const float distance =
        AgentGeometry::FlatDistance(AgentGeometry::AgentPosition(agent), body->CombatEntityPosition());
    // With attackDistance 1, a distance of 1.5 means walking, while 1.00005 is within the
    // tolerance and bites.
    if (distance - attackDistance >= TINY_EPSILON) {
        const Ref<MobCommandGoTo> walk = New<MobCommandGoTo>(New<CombatEntityDestinationModifier>());
        walk->WithCustomTargetDestinationOffset(attackDistance);
        return MobCommand::ToTarget(walk, body);
    }
    // Practically on the same spot, there is no usable direction between the two, so no blow is
    // ordered.
    if (distance < TINY_EPSILON) return nullptr;
    const Ref<ZombieMeleeAttackCommand> bite = New<ZombieMeleeAttackCommand>(attackDistance);
    // Without this the blow would deal the command's DEFAULT_DAMAGE of 1.
    bite->WithDamage(meleeDamage);
    return MobCommand::ToTarget(bite, body);
}

}  // namespace hollowmere
