/*
 * Puts a weapon in the fighter's hands, plays its death, sends damage back to whoever hit it and
 * freezes it while the game is paused. The item type picks both the weapon found among the child
 * objects and the attack command that goes with it, and the attack component is then told to equip
 * it. Death splits by team: an ally gets a death animation, while an enemy leaves effects and goes
 * straight to the death handling of its record. Pausing saves the avoidance lock and the animator
 * speed, and the matching resume call puts them back, so the two must be called in pairs.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/AvoidanceAgent.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/FightEffectsManager.h"
#include "game/fights/FightPerfDebug.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingGlobal.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/DamageEffectComponent.h"
#include "game/fights/agents/DamageEffectSettings.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/rendering/decals/GroundDecalsCollection.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDeath.h"
#include "game/world/objects/GlobalResources.h"
#include "game/world/objects/Wgo.h"

// A fighter's weapons, its death, the damage it returns and its pause.

namespace hollowmere {
namespace {

constexpr std::string_view WEAPON_GROUP = "weapon";
constexpr std::string_view PIKE_OBJECT_NAME = "Pike";
// Animator layer indexes for the three armed states; OnWeaponChangedUpdateArmorLayer gives full
// weight to the one that fits.
constexpr int ARMOR_LAYER_UNARMED = 7;
constexpr int ARMOR_LAYER_MELEE = 9;
constexpr int ARMOR_LAYER_RANGED = 10;

// Null until the global resources exist, so callers need a fallback of their own.
Ref<FightingGlobal> FightSettings() {
    const Ref<GlobalResources> resources = GlobalResources::Instance();
    return resources ? resources->fighting : nullptr;
}

bool RollChance(float probability) { return Random::Value() < probability; }

}  // namespace

// Weapons

bool FightingAgent::IsDrawnInFights(ItemType type) {
    return type == ItemType::Pike || type == ItemType::Bow || type == ItemType::Sword;
}

// Each drawable type sets its attack command only once a matching weapon has been found, so the
// command does not name an attack the fighter has no weapon for. Inactive children are searched
// too, since a weapon may be hidden until it is drawn.
void FightingAgent::AssignWeapon(const Ref<ItemDef>& weaponDef) {
    const ItemType type = weaponDef ? weaponDef->type : ItemType::None;
    Ref<Weapon> found;
    switch (type) {
        case ItemType::None:
            weapon = nullptr;
            attackCommandType = CommandType::None;
            return;
        case ItemType::Pike:
            for (const Ref<Weapon>& candidate : GetSceneObject()->GetComponentsInChildren<Weapon>(Inactive::Include)) {
                // Pikes are told apart by the name of their scene object, not by item type: the
                // first child whose name contains the word wins, so renaming that object makes the
                // pike unfindable.
                if (candidate->GetSceneObject()->Name().find(PIKE_OBJECT_NAME) == std::string::npos) continue;
                found = candidate;
                break;
            }
            if (found) attackCommandType = CommandType::ZombiePikeAttack;
            break;
        case ItemType::Bow:
            found = GetSceneObject()->GetComponentInChildren<BowWeapon>(Inactive::Include);
            if (found) attackCommandType = CommandType::ZombieBowAttack;
            break;
        // A sword is swung as the claws are, its blow landing at the hit frame.
        case ItemType::Sword:
            for (const Ref<Weapon>& candidate : GetSceneObject()->GetComponentsInChildren<Weapon>(Inactive::Include)) {
                if (candidate->GetItemType() != ItemType::Sword) continue;
                found = candidate;
                break;
            }
            if (found) attackCommandType = CommandType::ZombieMeleeAttack;
            break;
        default: attackCommandType = CommandType::None; return;
    }
    // With no match the earlier weapon and attack command both stay as they were.
    if (!found) return;
    weapon = found;
    if (attackComponent) attackComponent->EquipWeapon(found);
}

// Looks at the first item of the weapon group and no further. If that item is not a pike, bow or
// sword, the fighter keeps its present weapon and command, even when a drawable one comes later in
// the list.
void FightingAgent::AssignWeaponFromInventory() {
    const Ref<WgoData> record = wgo ? wgo->Data() : nullptr;
    const Ref<Inventory> inventory = record ? record->GetInventory() : nullptr;
    const List<Ref<Item>> weapons = inventory ? inventory->GetItemsByGroupId(WEAPON_GROUP) : List<Ref<Item>>();
    if (weapons.IsEmpty()) {
        Log::Error("PreSet Fighter [" + (record ? record->id : std::string()) + "] has no weapon in inventory");
        return;
    }
    const Ref<ItemDef> definition = weapons[0]->Definition();
    if (definition && IsDrawnInFights(definition->type)) AssignWeapon(definition);
}

void FightingAgent::OnWeaponChangedUpdateArmorLayer() {
    if (!attackComponent) return;
    int layer = ARMOR_LAYER_MELEE;
    if (!attackComponent->HasEquippedWeapon())
        layer = ARMOR_LAYER_UNARMED;
    else if (attackComponent->IsRangedWeapon())
        layer = ARMOR_LAYER_RANGED;
    const Ref<AnimationComponentBase> animation = attackComponent->GetAnimationComponent();
    if (!animation) return;
    // The reset has to come before the new weight is set, or it could wipe that weight out again.
    animation->ResetArmorLayers();
    animation->SetLayerWeight(layer, 1);
    // An update of zero seconds lets the new layer weight reach the pose without moving the clip
    // forward.
    if (const Ref<Animator> animator = animation->GetAnimator()) animator->Update(0);
}

// Death

void FightingAgent::PlayDying() {
    // The exchange raises the flag and returns its old value in one step, so a second call ends
    // here and effects and death handling are not repeated.
    if (std::exchange(isDyingNow, true)) return;
    // An agent without an attack component counts as an enemy here, which is also why the ally
    // branch can use the component unchecked.
    const bool isAlly = attackComponent && attackComponent->GetTeamType() == MireConsts::Fighting::TeamType::Player;
    if (isAlly) {
        wgo->ForceActiveForAnimationChunkFlag();
        if (const Ref<AnimationComponentBase> animation = attackComponent->GetAnimationComponent()) {
            animation->SetState(AnimationState::Death);
            animation->CancelBowAimLoop();
        }
        // An ally's custom death moment is not triggered here; OnDeathAnimationFinished does that
        // once the clip has played out.
        return;
    }
    // The effects read the position from the object and its record, so they run before the record
    // goes to the death handling.
    PlayEnemyDeathEffects();
    const Ref<WgoData> record = wgo->Data();
    WgoDeath::HandleDeath(*record);
    record->TriggerCustomDeathMoment();
}

void FightingAgent::OnDeathAnimationFinished() {
    if (!wgo || !wgo->Data()) return;
    if (wgo->Data()->HasCustomDeathMoment()) wgo->Data()->TriggerCustomDeathMoment();
    wgo->SuppressAnimationChunkFlagForSceneUnload();
}

// The world effects need no damage effect component, but the blood and the decals do: without its
// settings the method stops halfway.
void FightingAgent::PlayEnemyDeathEffects() {
    const Vector3 position = GetTransform()->Position();
    if (FightPerfDebug::DeathWorldFxEnabled) {
        for (const std::string& effect : deathEffects) WorldFX::Spawn(position, effect);
    }
    const Ref<DamageEffectSettings> look = damageEffectComponent ? damageEffectComponent->Settings() : nullptr;
    if (!look) return;

    const Ref<FightingGameController> controller = FightingGameController::Instance();
    const Ref<FightEffectsManager> effects = controller ? controller->GetFightEffectsManager() : nullptr;
    const Ref<FightingGlobal> fightSettings = FightSettings();
    if (look->spawnBloodPaddle && controller) controller->SpawnBloodPaddle(wgo->Data()->Position(), Vector3());
    // With no global fight settings the chance falls back to 1, leaving the choice to the damage
    // effect settings.
    const float bonesChance = fightSettings ? fightSettings->bonesDecalSpawnProbability : 1;
    const float gutsChance = fightSettings ? fightSettings->gutsDecalSpawnProbability : 1;
    if (look->spawnBonesDecals && effects && effects->bonesDecalsCollection && RollChance(bonesChance))
        effects->bonesDecalsCollection->SpawnDecal(position, Direction::None, customDeathEffectId);
    if (look->spawnGutsDecals && effects && effects->gutsDecalsCollection && RollChance(gutsChance))
        effects->gutsDecalsCollection->SpawnDecal(position, Direction::None, {});
}

// Returned damage

void FightingAgent::ProvideReturnDamageLogic(AttackContext context) {
    // Works out what this fighter gives back for a hit it took and deals it through the attacker's
    // own attack component. Nothing is returned when the fighter's definition has no such
    // expression, or when the hit was made with spit.
    if (!fighterDef || !fighterDef->retDamage->HasExpression() || !wgo) return;
    // The returned hit comes back here through the attacker's damage rule; that second pass must return nothing.
    if (isHandlingReturnDamage || context.isReturnDamage) return;
    if (context.weaponDef && context.weaponDef->type == ItemType::Spit) return;

    MireExpressionContext about;
    about.combatEntity = wgo.Get();
    const int returned = fighterDef->retDamage->EvaluateInt(about);
    if (returned == 0) return;

    const Ref<Wgo> owner = wgo;
    const Ref<ItemDef> ownWeapon = weapon ? weapon->GetItemDef() : nullptr;
    const Vector3 origin = owner->Data()->Position();
    // Zero has already been turned away, and a negative result becomes -1: 12 stays 12, while -5
    // is passed on as -1. The last argument points from this fighter towards the place where it
    // was hit.
    const AttackContext returnHit(owner, owner->GetTeamType(), fighterDef, ownWeapon, returned > 0 ? returned : -1,
                                  true, nullptr, origin, context.hitPosition - origin);

    const Ref<ICombatEntity> attacker = context.attacker;
    const Ref<AttackComponent> attackersComponent = context.attackersAttackComponent;
    // This check stands before the flag is raised, so leaving early cannot keep the flag set and
    // block later returns.
    if (!attacker || !attackersComponent) return;
    isHandlingReturnDamage = true;
    attackersComponent->DoHit(attacker, returnHit);
    isHandlingReturnDamage = false;
}

// Pause

void FightingAgent::PauseMovement() {
    // A repeated pause must stop here. Otherwise it would save the lock that the first pause set,
    // and the agent would stay locked after resuming.
    if (!richAI || richAI->IsMovementPaused()) return;
    richAI->SetMovementPaused(true);
    movementPauseStartedAt = Time::Now();
    if (!rvoController) return;
    rvoLockedBeforeMovementPause = rvoController->locked;
    rvoController->locked = true;
    rvoController->StopAt(richAI ? richAI->Position() : wgo->Data()->Position());
}

void FightingAgent::UnpauseMovement() {
    const bool paused = richAI && richAI->IsMovementPaused();
    // A saved lock is reason enough to go on, so the lock is given back even when the path
    // follower has gone in the meantime.
    if (!paused && !rvoLockedBeforeMovementPause) return;
    const float pausedFor = movementPauseStartedAt >= 0 ? Time::Now() - movementPauseStartedAt : 0;
    movementPauseStartedAt = -1;
    if (rvoLockedBeforeMovementPause && rvoController) rvoController->locked = *rvoLockedBeforeMovementPause;
    rvoLockedBeforeMovementPause.reset();
    if (richAI) richAI->SetMovementPaused(false);
    if (pausedFor <= 0) return;
    // Deadlines move on by the length of the pause. A push that lasts until 10, paused at 8 for 5
    // seconds, now ends at 15 and still has its 2 seconds left. Zero means no push and must stay
    // zero.
    if (mainHeroPushActiveUntil > 0) mainHeroPushActiveUntil += pausedFor;
    if (mobCommand) mobCommand->CompensatePause(pausedFor);
}

void FightingAgent::PauseCombatAnimator() {
    // A second pause would otherwise read a speed of 0 and save it as the one to resume with.
    if (combatAnimatorPaused) return;
    const Ref<Animator> animator = CombatAnimator();
    if (!animator) return;
    combatAnimatorPaused = true;
    // The animator itself is remembered, because CombatAnimator may give another one by the time
    // of the resume, and the saved speed belongs to this one.
    frozenCombatAnimator = animator;
    combatAnimatorSpeedBeforePause = animator->Speed();
    animator->SetSpeed(0);
}

void FightingAgent::ResumeCombatAnimator() {
    if (!combatAnimatorPaused) return;
    combatAnimatorPaused = false;
    if (const Ref<Animator> animator = frozenCombatAnimator) animator->SetSpeed(combatAnimatorSpeedBeforePause);
    frozenCombatAnimator = nullptr;
}

}  // namespace hollowmere
