#include "engine/navigation/NavMeshCut.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/environment/ZombieFog.h"
#include "game/fights/BarricadeInteractionHandler.h"
#include "game/fights/FightEffectsManager.h"
#include "game/fights/FightPerfDebug.h"
#include "game/fights/FightingBuildPointer.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FlagInteractionHandler.h"
#include "game/fights/FlagPlacementPoint.h"
#include "game/fights/FlagStandInteractionHandler.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/DamageEffectComponent.h"
#include "game/fights/agents/DamageEffectSettings.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/MobCommand.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/fights/agents/attacks/HitZone.h"
#include "game/fights/agents/attacks/PikeCombatGeometry.h"
#include "game/fights/agents/attacks/PikeHitBox.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/LeglessZombieJumpCommand.h"
#include "game/fights/agents/commands/MobCommandFlagCapture.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/fights/agents/debug/DebugDummyAgent.h"
#include "game/fights/flow/AgentsGroupFlagController.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/CapturePointAction.h"
#include "game/fights/flow/EnemySpawnZone.h"
#include "game/fights/flow/FightEndWindows.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPreset.h"
#include "game/fights/flow/FightingLevelPresetProcessor.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/fights/flow/FightingLine.h"
#include "game/fights/flow/FightingStage.h"
#include "game/fights/flow/FlagStandComponent.h"
#include "game/fights/flow/ZombieGroupViewController.h"
#include "game/items/Item.h"
#include "game/navigation/graphs/GDPointData.h"

namespace hollowmere {

// Combat agents II: commands, attacks and hits.

// Fights I and II: the controller, capture points and flags.

// Fights I: the parts of the fight that are still to come.

// Fights II: spawning, the barracks, squads and their flags.

// Fights I: the level half still to come.

}  // namespace hollowmere
