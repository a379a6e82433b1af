/*
 * Ties a world object to its fighter definition, weapon, mover and animations, and runs one
 * command at a time on it. Init binds the parts and DeInitForPool undoes this, so an agent can be
 * used again. CustomUpdate advances the running command, or idles, and lets the main hero push
 * allies aside. The position lives in the object's record: the mover does not place the view
 * itself, and UpdatePos brings the view to the record after each camera update. Handlers are
 * detached before the components they hang on are looked up anew.
 */
#include "game/fights/agents/FightingAgent.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "engine/navigation/NavMeshCut.h"
#include "engine/navigation/PathRequester.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/rig/VirtualCamera.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/definitions/MireConstsNavigation.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/FightingGlobal.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/DamageEffectComponent.h"
#include "game/fights/agents/DecoyComponent.h"
#include "game/fights/agents/FightingAgentSettings.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/Weapon.h"
#include "game/fights/agents/commands/GoToDestinationModifier.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/animation/AnimationEventReceiver.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/GlobalResources.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoMovementAdjustComponent.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

REFLECT(WCCD_ZombieAIAgent) { FIELD(aiRef); }

REFLECT(FightingAgentSettings, Asset) {
    FIELD(aiPathRadius);
    FIELD(aiPathHeight);
    FIELD(rvoDensityBehaviorDensityThreshold);
    FIELD(useDockPointPrioritizationByWeapon);
    FIELD(defaultRvoPriority);
    FIELD(slowWhenNotFacingTarget);
    FIELD(preventMovingBackwards);
    FIELD(wallForce);
    FIELD(wallDist);
    FIELD(rvoAgentTimeHorizon);
    FIELD(rvoAgentObstacleTimeHorizon);
    FIELD(rvoMaxNeighbours);
    FIELD(mainHeroPushAllyRvoPriority);
    FIELD(mainHeroPushHoldTime);
}

REFLECT(FightingAgent, Behaviour) {
    FIELD(settings);
    FIELD(attackCommandType);
    FIELD(aiRef);
    FIELD(autoBakeAsset);
    FIELD(editorAI);
    FIELD(navmeshCut);
    FIELD(customDeathEffectId);
    FIELD(deathEffects);
    FIELD(forceFalloff);
}

REFLECT_ENUM(MobCommand::CommandType);

namespace {

constexpr float END_REACHED_DISTANCE = 0.15f;
constexpr float ROTATION_SPEED = 360;
constexpr float SLOWDOWN_TIME = 0.7f;
// Squared, to be compared without a square root: 0.0001 stands for a distance of 0.01.
constexpr float VIEW_BEHIND_RECORD_SQR = 0.0001f;  // squared flat distance at which the view is moved after its record

// May give none, so the code that uses settings has to cope without them.
Ref<FightingAgentSettings> DefaultSettings() {
    const Ref<GlobalResources> resources = GlobalResources::Instance();
    return resources && resources->fighting ? resources->fighting->defaultFightingAgentSettings : nullptr;
}

}  // namespace

FightingAgent::FightingAgent() : forceFalloff(Curve::EaseInOut(0, 1, 1, 0)) {}

void FightingAgent::OnCreate() {
    // The AI comes either from the asset reference, loaded here, or from the one assigned
    // directly. With baking on and no reference set, agentAI stays as it was.
    if (autoBakeAsset) {
        if (aiRef.IsSet()) agentAI = aiRef.Load<AgentAI>();
    } else {
        agentAI = editorAI;
    }
    damageEffectComponent = GetSceneObject()->GetComponent<DamageEffectComponent>();
}

void FightingAgent::OnDestroy() {
    // The animator, the camera event and the animation receiver can outlive this agent, so each is
    // released from it here. Handlers left behind would call into a destroyed object.
    ResumeCombatAnimator();
    if (richAI) richAI->ClearPath();
    if (isSubscribedToCameraUpdate) CameraBrain::OnCameraUpdated.Remove(this, &FightingAgent::UpdatePos);
    isSubscribedToCameraUpdate = false;
    if (subscribedAnimationEventReceiver)
        subscribedAnimationEventReceiver->onEvent1.Remove(this, &FightingAgent::OnAnimationTriggerAttack);
    aiRef.Release();
}

// Set-up

void FightingAgent::Init(const Ref<Wgo>& owner, const Ref<AgentsGroupBehaviourController>& parent) {
    // Both calls must come before the fields below are replaced: they work on the components of
    // the previous use, and handlers could not be removed from those once attackComponent points
    // elsewhere.
    ResetForInit();
    DetachHandlers();

    wgo = owner;
    parentController = parent;
    attackComponent = GetSceneObject()->GetComponentInChildren<AttackComponent>(Inactive::Include);
    // Settings assigned to the agent itself win over the shared default.
    if (!settings) settings = DefaultSettings();

    const std::string id = owner && owner->Data() ? owner->Data()->id : std::string();
    fighterDef = GameBalance::Me()->GetDataOrNull<FighterDef>(id);
    // Everything below relies on the definition and the owner. Without a definition the agent is
    // marked invalid, the failure is reported, and neither movement nor camera updates are set up.
    if (!fighterDef) {
        Log::Error("[ZombieAgent] FighterDef not found for wgo: " + id + ".");
        isValid = false;
        OnInitialized(false);
        return;
    }
    isValid = true;
    // Called ahead of the binding below, so whoever is told here cannot yet count on the weapon,
    // mover and hit points of this use.
    OnInitialized(true);
    KeepAnimatedOutOfSight(true);

    BindAttackComponent();
    FindMovementComponents();
    ApplyFighterHp();
    if (const Ref<WgoMovementAdjustComponent> adjuster = owner->MovementAdjust()) {
        // The adjuster and the object's own following of its record are both switched off, because
        // UpdatePos takes over placing the view. Otherwise two writers would move the same
        // transform.
        adjuster->SetAdjustmentActive(false);
        owner->SetUpdatePosByData(false);
    }
    movementAdjustComponent = owner->MovementAdjust();
    decoyComponent = GetSceneObject()->GetComponent<DecoyComponent>();
    if (decoyComponent) decoyComponent->Initialize(owner);
    owner->Data()->SetCustomDeathMoment();

    // Removed first because Init can run again without DeInitForPool in between; a second Add
    // would otherwise risk two calls for each camera update.
    CameraBrain::OnCameraUpdated.Remove(this, &FightingAgent::UpdatePos);
    CameraBrain::OnCameraUpdated.Add(this, &FightingAgent::UpdatePos);
    isSubscribedToCameraUpdate = true;
    ConfigureMovement();

    if (!wasAnimSubscribed && animationEventReceiver) {
        animationEventReceiver->onEvent1.Add(this, &FightingAgent::OnAnimationTriggerAttack);
        // The receiver is remembered apart from animationEventReceiver, which the next Init may
        // set to another one. Detaching has to reach the one that holds the handler.
        subscribedAnimationEventReceiver = animationEventReceiver;
        wasAnimSubscribed = true;
    }
    // A fighter set up during a pause would otherwise be animated while the rest of the game
    // stands still.
    if (MainGame::IsGamePaused()) PauseCombatAnimator();
}

// A view that chunk streaming hides is deactivated, and so is its animator: its attack events would never come and
// its commands would hang. A fighter therefore stays active wherever the camera is; the renderer still leaves out
// what the camera does not see.
void FightingAgent::KeepAnimatedOutOfSight(bool keep) {
    const Ref<Wgo> owner = wgo;
    if (!owner) return;
    const ChunkingIgnoreFlag* flags = owner->IgnoreMultiFlag();
    // An object without flags counts as not kept.
    const bool isKept = flags && flags->GetFlag(ChunkingIgnoreType::Combatant);
    // The flag is written only on a change, so repeated calls with the same value cost nothing
    // further.
    if (keep == isKept) return;
    ChunkedObjectUtility::UpdateFlag(owner, ChunkingIgnoreType::Combatant, keep);
}

// Clears what belongs to one use of the agent: its command, dying state, anchoring, push and pause
// state. The weapon and the parent group are left alone, as Init equips the first and sets the
// second.
void FightingAgent::ResetForInit() {
    ClearCommand();
    previousCommand = nullptr;
    isDyingNow = false;
    LastEntity = nullptr;
    IsAnchoredAtDockPoint = false;
    SetNavmeshCutActive(false);
    ResetMainHeroPushState();
    rvoLockedBeforeMovementPause.reset();
    movementPauseStartedAt = -1;
    ResumeCombatAnimator();
    ResetFacingHysteresis();
    ResetRepositionBudget();
}

// Can be called at any time, also twice in a row: missing components are passed over, and the
// subscription fields end up empty. Init depends on this to subscribe to the animation events
// anew.
void FightingAgent::DetachHandlers() {
    if (attackComponent) {
        attackComponent->OnWeaponChanged.Remove(this, &FightingAgent::OnWeaponChangedUpdateArmorLayer);
        if (const Ref<AnimationComponent> animation = As<AnimationComponent>(attackComponent->GetAnimationComponent()))
            animation->OnDeathAnimFinished.Remove(this, &FightingAgent::OnDeathAnimationFinished);
    }
    if (subscribedAnimationEventReceiver)
        subscribedAnimationEventReceiver->onEvent1.Remove(this, &FightingAgent::OnAnimationTriggerAttack);
    subscribedAnimationEventReceiver = nullptr;
    wasAnimSubscribed = false;
}

void FightingAgent::BindAttackComponent() {
    if (!attackComponent) return;
    const Ref<Wgo> owner = wgo;
    attackComponent->Init(owner, fighterDef);
    // The handler is added before the weapon is equipped at the end, so a change raised by
    // equipping reaches it.
    attackComponent->OnWeaponChanged.Add(this, &FightingAgent::OnWeaponChangedUpdateArmorLayer);
    const Ref<AnimationComponentBase> animation = GetSceneObject()->GetComponentInChildren<AnimationComponentBase>();
    attackComponent->SetAnimationComponent(animation);
    attackComponent->SetTeamType(owner->GetTeamType());
    const Ref<AnimationComponent> fullAnimation = As<AnimationComponent>(animation);
    // Only fighters of the player's team listen for the end of their death animation.
    // DetachHandlers removes the handler without asking for the team.
    if (owner->GetTeamType() == MireConsts::Fighting::TeamType::Player && fullAnimation)
        fullAnimation->OnDeathAnimFinished.Add(this, &FightingAgent::OnDeathAnimationFinished);
    if (weapon) attackComponent->EquipWeapon(weapon.Get());
}

// The mover, path requester and avoidance agent sit on the world object itself and are added if it
// has none, so the three fields are filled after this call. The animation receiver is only looked
// up, in the main part if there is one, and may stay empty.
void FightingAgent::FindMovementComponents() {
    const Ref<SceneObject> host = wgo->GetSceneObject();
    richAI = host->GetOrAddComponent<PathFollower_Custom>();
    seeker = host->GetOrAddComponent<PathRequester>();
    rvoController = host->GetOrAddComponent<AvoidanceAgent>();
    const Ref<WgoPart> mainPart = wgo->MainWgoPart();
    animationEventReceiver = mainPart ? mainPart->GetSceneObject()->GetComponentInChildren<AnimationEventReceiver>()
                                      : GetSceneObject()->GetComponentInChildren<AnimationEventReceiver>();
}

void FightingAgent::ApplyFighterHp() {
    MireExpressionContext context;
    context.combatEntity = wgo.Get();
    const int hp = fighterDef->hp->EvaluateInt(context);
    const Ref<HPComponent> hitPoints = wgo->Data()->HpComponent();
    // A result of 0 or less leaves the hit points as they are; a result of 120 sets them to 120.
    if (hp > 0 && hitPoints) hitPoints->SetCustomHpValue(hp);
}

// Needs FindMovementComponents and the fighter definition first. Without settings, the values that
// come from them keep what the mover and avoidance agent already have, except for the two facing
// options, which are then off.
void FightingAgent::ConfigureMovement() {
    richAI->autoRepath = false;
    // The mover only computes its position and rotation. The record is moved from it, and the view
    // follows the record in UpdatePos.
    richAI->updatePosition = false;
    richAI->updateRotation = false;
    richAI->funnelSimplification = true;
    richAI->radius = settings ? settings->aiPathRadius : richAI->radius;
    richAI->height = settings ? settings->aiPathHeight : richAI->height;
    richAI->slowWhenNotFacingTarget = settings && settings->slowWhenNotFacingTarget;
    // Has an effect only together with slowing when not facing the target, so both settings must
    // be on.
    richAI->preventMovingBackwards = settings && settings->slowWhenNotFacingTarget && settings->preventMovingBackwards;
    richAI->endReachedDistance = END_REACHED_DISTANCE;
    richAI->rotationSpeed = ROTATION_SPEED;
    richAI->slowdownTime = SLOWDOWN_TIME;
    if (settings) {
        richAI->wallForce = settings->wallForce;
        richAI->wallDistance = settings->wallDist;
    }
    richAI->maxSpeed = fighterDef->mvtSpeed;
    richAI->acceleration = fighterDef->mvtAcceleration;

    SetGraphMask(MireConsts::Navigation::Graph::Fighting_Recast);

    rvoController->layer = AGENTS_AVOIDANCE_LAYER;
    rvoController->collidesWith = AGENTS_AVOIDANCE_LAYER | PLAYER_AVOIDANCE_LAYER;
    if (settings) {
        rvoController->agentTimeHorizon = settings->rvoAgentTimeHorizon;
        rvoController->obstacleTimeHorizon = settings->rvoAgentObstacleTimeHorizon;
        rvoController->maxNeighbours = settings->rvoMaxNeighbours;
        rvoController->priority = settings->defaultRvoPriority;
    }
    // Avoidance uses the mover's size, so this has to follow the lines that set the mover's radius
    // and height.
    rvoController->radius = richAI->radius;
    rvoController->height = richAI->height;
}

// Undoes Init before the agent goes back for reuse. The object reference is still needed for the
// streaming flag and is not cleared here, while settings and agentAI stay for the next use.
void FightingAgent::DeInitForPool() {
    ResumeCombatAnimator();
    KeepAnimatedOutOfSight(false);
    // The group must be told while parentController still names it.
    if (const Ref<AgentsGroupBehaviourController> group = parentController)
        group->RemoveAgent(Ref<FightingAgent>(this));
    parentController = nullptr;
    ClearCommand();
    StopRoutine(knockbackRoutine);
    DetachHandlers();
    CameraBrain::OnCameraUpdated.Remove(this, &FightingAgent::UpdatePos);
    isSubscribedToCameraUpdate = false;

    mobCommand = nullptr;
    previousCommand = nullptr;
    isExecutingCommand = false;
    isKnockbackActive = false;
    isDyingNow = false;
    IsAnchoredAtDockPoint = false;
    SetNavmeshCutActive(false);
    ResetMainHeroPushState();
    rvoLockedBeforeMovementPause.reset();
    movementPauseStartedAt = -1;
    LastEntity = nullptr;
    ResetFacingHysteresis();
    ResetRepositionBudget();
    overrideAgentAI = nullptr;
    FlagController = nullptr;
    // Cleared so that the next Init does not equip the weapon of the previous use.
    weapon = nullptr;
    isValid = false;
    attackCommandType = CommandType::ZombieMeleeAttack;
}

// A temporary override wins over the agent's own AI until DeInitForPool clears it.
Ref<AgentAI> FightingAgent::GetAgentAI() const { return overrideAgentAI ? overrideAgentAI : agentAI; }

// Loads the AI at once. An unset reference leaves the agent without one of its own, and an
// override stays in force either way.
void FightingAgent::SetStrategyReference(const AssetReference& newReference) {
    aiRef = newReference;
    agentAI = aiRef.IsSet() ? aiRef.Load<AgentAI>() : nullptr;
}

Ref<WCCD_ZombieAIAgent> FightingAgent::OnSave() {
    const Ref<WCCD_ZombieAIAgent> record = New<WCCD_ZombieAIAgent>();
    record->aiRef = aiRef;
    return record;
}

// Without a saved record the present AI is kept.
void FightingAgent::OnLoad(Ref<WCCD_ZombieAIAgent> data) {
    if (data) SetStrategyReference(data->aiRef);
}

// Only a held pike changes how the agent approaches its destination; with other weapons, or none,
// there is no modifier.
Ref<GoToDestinationModifier> FightingAgent::GetGoToDestinationModifier() const {
    const Ref<Weapon> held = weapon;
    if (!held || held->GetItemType() != ItemType::Pike) return nullptr;
    return New<SpearDestinationModifier>();
}

// A missing object, record or definition counts as not movable.
bool FightingAgent::IsMovable() const {
    const Ref<WgoData> record = wgo ? wgo->Data() : nullptr;
    const Ref<WGODef> definition = record ? record->Definition() : nullptr;
    return definition && definition->isMovable;
}

Ref<Animator> FightingAgent::CombatAnimator() const {
    const Ref<AnimationComponentBase> animation = MainAnimationComponent();
    return animation ? animation->GetAnimator() : nullptr;
}

Ref<AnimationComponentBase> FightingAgent::MainAnimationComponent() const {
    const Ref<WgoPart> mainPart = wgo ? wgo->MainWgoPart() : nullptr;
    return mainPart ? mainPart->AnimationComponent() : nullptr;
}

void FightingAgent::SetMainPartAnimation(AnimationState state) const {
    if (const Ref<AnimationComponentBase> animation = MainAnimationComponent()) animation->SetState(state);
}

// Commands

void FightingAgent::SetCommand(const Ref<MobCommand>& command) {
    if (isDyingNow) return;
    if (mobCommand) previousCommand = mobCommand;
    mobCommand = command;
    command->Init(this);
    StartCommandExecution();
}

void FightingAgent::StartCommandExecution() {
    StopCommandExecution(false);
    if (!mobCommand) return;
    isExecutingCommand = true;
    const Ref<MobCommand> running = mobCommand;  // the command may end itself as it starts
    running->OnStart();
}

void FightingAgent::StopCommandExecution(bool reportAlsoAsCompletion) {
    // Makes a second call harmless: the flag is cleared before OnFinish below, so a command that
    // stops itself again from there returns here.
    if (!isExecutingCommand) return;
    const Ref<MobCommand> command = mobCommand;
    if (Is<ZombieAttackCommand>(command) && attackComponent) attackComponent->DetachAnimationFinishedCallback();
    isExecutingCommand = false;
    command->OnFinish();
    LastEntity = command->TargetEntity();
    previousCommand = command;
    // OnFinish may have put another command in place, and that one must not be wiped.
    if (mobCommand == command) mobCommand = nullptr;
    if (richAI) richAI->SetDestination(PathFollower::NO_DESTINATION);
    // Reported last, when the flag, the command and the destination are already cleared, so a
    // listener finds the agent free.
    if (reportAlsoAsCompletion) OnCommandCompleted(this, command);
}

void FightingAgent::OnAnimationTriggerAttack() {
    // An event that arrives when the current command is no melee attack, such as a late one from a
    // stopped attack, does nothing.
    if (const Ref<ZombieMeleeAttackCommand> melee = As<ZombieMeleeAttackCommand>(mobCommand)) melee->HandleAttackHit();
}

void FightingAgent::CustomUpdate(float deltaTime) {
    if (isDyingNow) return;
    CustomUpdateInner(deltaTime);
}

void FightingAgent::CustomUpdateInner(float deltaTime) {
    // Stands before the pause check, so the record keeps up with the mover during a knockback even
    // while movement is paused.
    if (isKnockbackActive && richAI) wgo->Data()->SetPosition(richAI->Position());
    // Paused movement holds back commands and idling alike.
    if (richAI && richAI->IsMovementPaused()) return;
    if (isExecutingCommand) {
        UpdateExecutingCommand(deltaTime);
    } else {
        UpdateIdle(deltaTime);
    }
}

void FightingAgent::UpdateExecutingCommand(float deltaTime) {
    const Ref<MobCommand> running = mobCommand;  // kept alive while it ends itself
    running->OnUpdate(deltaTime);
    // Asked after the update, as the command may have ended or changed in it. An agent on its way
    // to a destination is not taken off it by the main hero's push.
    if (!IsPushableByMainHero() || !IsMovable() || Is<MobCommandGoTo>(mobCommand)) return;

    // The push state is first ticked as not pushed, and again as pushed only if a displacement was
    // really applied.
    TickMainHeroPushState(false);
    if (!TryApplyRvoPushDisplacement(false, deltaTime)) {
        if (richAI && richAI->simulateMovement) SyncAlliedPosition();
        return;
    }
    TickMainHeroPushState(true);
    // A push ends the command and reports it as completed, so whoever waits for the command learns
    // that it is over.
    InterruptCommandByPush();
    SetMainPartAnimation(AnimationState::Walk);
}

void FightingAgent::InterruptCommandByPush() {
    // The command may have ended itself earlier in the same update.
    if (!isExecutingCommand) return;
    // Must precede the stop, which clears mobCommand and with it the knowledge that this was an
    // attack.
    if (Is<ZombieAttackCommand>(mobCommand) && attackComponent) attackComponent->CancelAttack();
    StopCommandExecution(true);
}

void FightingAgent::UpdateIdle(float deltaTime) {
    // An agent anchored at a dock point is locked for avoidance and returns before the push is
    // tried, so the main hero cannot shift it.
    if (IsAnchoredAtDockPoint) {
        SetRVO_Locked(true);
        SetMainPartAnimation(AnimationState::Idle);
        return;
    }
    if (IsPushableByMainHero() && IsMovable()) {
        TickMainHeroPushState(false);
        if (TryApplyRvoPushDisplacement(true, deltaTime)) {
            TickMainHeroPushState(true);
            // Leaves before the idle state is set, so a pushed agent is not shown standing while
            // it moves.
            return;
        }
        if (richAI && richAI->simulateMovement) SyncAlliedPosition();
    }
    SetMainPartAnimation(AnimationState::Idle);
}

void FightingAgent::UpdatePos(Ref<CameraBrain>) {
    // The camera event can come when the object or its record is gone.
    if (!wgo || !wgo->Data()) return;
    // With ground snapping off, the view takes the record's position exactly, height included.
    // Otherwise the adjuster places it.
    if (richAI && !richAI->GroundSnapEnabled()) {
        wgo->GetTransform()->SetPosition(wgo->Data()->Position());
    } else if (movementAdjustComponent && IsMovable()) {
        // A fighter is walked by its own mover, never by its record's, so the adjuster's own test of moving would
        // leave the view where the fight found it: it is placed whenever the record has gone on from it.
        const Vector3 recordAt = wgo->Data()->Position();
        // A record 0.005 away gives 0.000025 and leaves the view where it is; one 0.02 away gives
        // 0.0004 and moves it.
        if (AgentGeometry::FlatDistanceSqr(recordAt, wgo->GetTransform()->Position()) >= VIEW_BEHIND_RECORD_SQR)
            movementAdjustComponent->UpdatePos(recordAt);
    }
}

}  // namespace hollowmere
