#pragma once

#include "engine/assets/AssetReference.h"
#include "engine/scene/Behaviour.h"
#include "engine/tasks/Routine.h"
#include "game/Prelude.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/fights/agents/AttackContext.h"
#include "game/fights/agents/MobCommand.h"
#include "game/saves/IWgoCustomComponent.h"

namespace engine {
class Animator;
class AvoidanceAgent;
class CameraBrain;
class NavMeshCut;
class PathRequester;
}  // namespace engine

namespace hollowmere {

class AgentAI;
class AgentsGroupBehaviourController;
class AgentsGroupFlagController;
class AnimationComponentBase;
class AnimationEventReceiver;
class AttackComponent;
class DamageEffectComponent;
class DecoyComponent;
class FighterDef;
class FightingAgentSettings;
class GoToDestinationModifier;
class ICombatEntity;
class ItemDef;
class PathFollower_Custom;
class Weapon;
class Wgo;
class WgoMovementAdjustComponent;
enum class AnimationState;
struct PathfindingPenalty;

// What a fighter keeps in its world object's record: the AI it decides with.
class WCCD_ZombieAIAgent : public Object {
public:
    AssetReference aiRef;

private:
    REFLECTED(WCCD_ZombieAIAgent);
};

// The fighting side of a world object: it moves, runs one command at a time, is pushed, knocked back, paused and dies.
// It decides nothing: its group asks its AI for commands and ticks it once a frame.
class FightingAgent : public Behaviour, public IWgoCustomComponent<WCCD_ZombieAIAgent> {
public:
    using CommandType = MobCommand::CommandType;

    static constexpr float FACING_HYSTERESIS_DEGREES = 12;
    static constexpr float ALLIED_WGO_RICHAI_SYNC_THRESHOLD_SQR = 0.0001f;
    // The avoidance layers: the agents' own, and the player's.
    static constexpr int AGENTS_AVOIDANCE_LAYER = 1 << 0;
    static constexpr int PLAYER_AVOIDANCE_LAYER = 1 << 4;

    // Set up for a world object; whether the agent can fight.
    Event<bool> OnInitialized;
    Event<Ref<FightingAgent>, Ref<MobCommand>> OnCommandCompleted;

    Weak<AgentsGroupFlagController> FlagController;
    Weak<ICombatEntity> LastEntity;      // the target of the last command that ended
    bool IsAnchoredAtDockPoint = false;  // stands at a dock point, and is not pushed

    FightingAgent();

    // Set-up and reset (FightingAgent.cpp)
    void Init(const Ref<Wgo>& owner, const Ref<AgentsGroupBehaviourController>& parent);
    // Gets the agent ready to be reused by another object.
    void DeInitForPool();
    bool IsValid() const { return isValid; }

    Ref<Wgo> GetWgo() const { return wgo; }
    void SetWgo(const Ref<Wgo>& owner) { wgo = owner; }
    Ref<PathFollower_Custom> RichAI() const { return richAI; }
    Ref<engine::PathRequester> Seeker() const { return seeker; }
    Ref<engine::AvoidanceAgent> RvoController() const { return rvoController; }
    Ref<MobCommand> GetMobCommand() const { return mobCommand; }
    Ref<MobCommand> CurrentCommand() const { return mobCommand; }
    Ref<MobCommand> PreviousCommand() const { return previousCommand; }
    bool IsExecutingCommand() const { return isExecutingCommand; }
    bool IsDyingNow() const { return isDyingNow; }
    Ref<AttackComponent> GetAttackComponent() const { return attackComponent; }
    CommandType AttackCommandType() const { return attackCommandType; }
    // Where the fighter's clips raise their numbered events; none when its template has none.
    Ref<AnimationEventReceiver> GetAnimationEventReceiver() const { return animationEventReceiver; }
    Ref<FightingAgentSettings> Settings() const { return settings; }
    Ref<FighterDef> GetFighterDef() const { return fighterDef; }
    Ref<AgentsGroupBehaviourController> ParentController() const { return parentController; }
    void SetParentController(const Ref<AgentsGroupBehaviourController>& controller) { parentController = controller; }
    Ref<Weapon> GetWeapon() const { return weapon; }
    // The override when one is set, else the agent's own.
    Ref<AgentAI> GetAgentAI() const;
    void SetAgentAI(const Ref<AgentAI>& ai) { overrideAgentAI = ai; }
    void SetStrategyReference(const AssetReference& newReference);
    // A new spear modifier for a pike, else none.
    Ref<GoToDestinationModifier> GetGoToDestinationModifier() const;
    bool IsMovable() const;
    Ref<engine::Animator> CombatAnimator() const;

    // Commands (FightingAgent.cpp)
    void SetCommand(const Ref<MobCommand>& command);
    void StartCommandExecution();
    void StopCommandExecution(bool reportAlsoAsCompletion);
    void ClearCommand() { StopCommandExecution(false); }
    // The group's tick, once a frame.
    void CustomUpdate(float deltaTime);

    // Placing and moving (FightingAgentMovement.cpp)
    void SetPosition(Vector3 position, bool stopCurrentCommand, bool snapToNavmesh);
    void TeleportToNavmesh(Vector3 position, bool clearPath);
    // Whether a walk of this fighter can end within `tolerance` of the place: the path to a place that a cut took out
    // of its ground, or that lies nearer an edge than its mesh lets walkers go, ends short of it.
    bool CanStandAt(Vector3 position, float tolerance) const;
    void SetPositionWithDelayedMovementLock(Vector3 position);
    void SetFacingDirection(Vector2 direction, bool instant);
    void ResetFacingHysteresis() { hasLockedFacing = false; }
    void ConsumeReposition(int maxCount, float cooldown);
    void ResetRepositionBudget();
    bool CanReposition() const;
    void SetPathPenalties(const List<PathfindingPenalty>* penalties);
    void SetGraphMask(MireConsts::Navigation::Graph graph);
    void SetGraphMask(const List<MireConsts::Navigation::Graph>& graphs);
    void SetNavmeshCutActive(bool active);
    void RvoStopAt(Vector3 position);
    void DoKnockback(Vector3 direction, float knockDuration);

    // Local avoidance (FightingAgentMovement.cpp)
    float RVO_Priority() const;
    void SetRVO_Priority(float value);
    bool RVO_Locked() const;
    void SetRVO_Locked(bool value);
    Vector3 RVO_Velocity() const;
    bool RVO_Enabled() const;
    void SetRVO_Enabled(bool value);
    bool RVO_AvoidingAnyAgents() const;
    float RVO_CalculatedSpeed() const;
    int RVO_NeighbourCount() const;
    static void RVO_SetPlayerAvoidance(const Ref<FightingAgent>& agent, bool isAvoiding);
    float RVO_GetMovementDeltaMagnitude(Vector3 position, float deltaTime) const;

    // The player's push (FightingAgentMovement.cpp)
    bool IsUnderMainHeroPush() const;
    bool IsPushableByMainHero() const;
    void ResetMainHeroPushState();

    // Weapons, pause, death and returned damage (FightingAgentCombat.cpp)
    // A weapon of that type is drawn when a fighter is given it: pikes, bows and swords.
    static bool IsDrawnInFights(ItemType type);
    void AssignWeapon(const Ref<ItemDef>& weaponDef);
    void AssignWeaponFromInventory();
    void PlayDying();
    void ProvideReturnDamageLogic(AttackContext context);
    // Held while the whole game is paused: the agent keeps its place and its animation stands still.
    void PauseMovement();
    void UnpauseMovement();
    void PauseCombatAnimator();
    void ResumeCombatAnimator();

    // Saved in the world object's record.
    Ref<WCCD_ZombieAIAgent> OnSave() override;
    void OnLoad(Ref<WCCD_ZombieAIAgent> data) override;
    void OnUnload() override {}

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECTED(FightingAgent);

    void ResetForInit();
    void KeepAnimatedOutOfSight(bool keep);
    void DetachHandlers();
    void BindAttackComponent();
    void FindMovementComponents();
    void ApplyFighterHp();
    void ConfigureMovement();
    void CustomUpdateInner(float deltaTime);
    void UpdateExecutingCommand(float deltaTime);
    void UpdateIdle(float deltaTime);
    void InterruptCommandByPush();
    void OnAnimationTriggerAttack();
    void OnWeaponChangedUpdateArmorLayer();
    void OnDeathAnimationFinished();
    void PlayEnemyDeathEffects();
    void UpdatePos(Ref<CameraBrain> brain);
    void TickMainHeroPushState(bool pushed);
    bool IsInMainHeroPushProximity() const;
    bool TryApplyRvoPushDisplacement(bool animate, float deltaTime);
    void SyncAlliedPosition();
    void SetMainPartAnimation(AnimationState state) const;
    Ref<AnimationComponentBase> MainAnimationComponent() const;
    Routine KnockbackRoutine(Vector3 direction, float knockDuration);
    Routine DelayedMovementLockRoutine(Vector3 position);

    Weak<Wgo> wgo;
    Ref<FighterDef> fighterDef;
    bool isExecutingCommand = false;
    Ref<FightingAgentSettings> settings;
    Weak<Weapon> weapon;
    Weak<AttackComponent> attackComponent;
    CommandType attackCommandType = CommandType::ZombieMeleeAttack;
    AssetReference aiRef;
    bool autoBakeAsset = true;
    Ref<AgentAI> editorAI;
    Weak<engine::NavMeshCut> navmeshCut;
    bool isDyingNow = false;
    std::string customDeathEffectId;
    List<std::string> deathEffects;
    Curve forceFalloff;  // knockback speed over the knockback's normalised time
    bool isKnockbackActive = false;
    RoutineHandle knockbackRoutine;
    Weak<PathFollower_Custom> richAI;
    Weak<engine::PathRequester> seeker;
    Weak<engine::AvoidanceAgent> rvoController;
    Ref<MobCommand> mobCommand;
    Ref<MobCommand> previousCommand;
    Weak<AnimationEventReceiver> animationEventReceiver;
    Weak<AnimationEventReceiver> subscribedAnimationEventReceiver;
    Weak<WgoMovementAdjustComponent> movementAdjustComponent;
    Weak<DecoyComponent> decoyComponent;
    Ref<AgentAI> agentAI;
    Ref<AgentAI> overrideAgentAI;
    Weak<DamageEffectComponent> damageEffectComponent;
    Weak<AgentsGroupBehaviourController> parentController;
    bool wasAnimSubscribed = false;
    bool isValid = false;
    float mainHeroPushActiveUntil = 0;  // scene time
    std::optional<float> rvoPriorityBeforeMainHeroPush;
    float movementPauseStartedAt = -1;  // scene time; -1 while not paused
    std::optional<bool> rvoLockedBeforeMovementPause;
    bool combatAnimatorPaused = false;
    float combatAnimatorSpeedBeforePause = 1;
    Weak<engine::Animator> frozenCombatAnimator;
    bool hasLockedFacing = false;
    float lockedFacingAngle = 0;  // degrees
    int repositionsUsed = 0;
    float repositionBlockedUntil = 0;  // scene time
    bool isSubscribedToCameraUpdate = false;
    bool isHandlingReturnDamage = false;  // a returned hit can come back round through the damage rule
};

}  // namespace hollowmere
