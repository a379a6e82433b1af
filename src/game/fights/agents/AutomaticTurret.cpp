/*
 * Lets a turret look for wild zombies and shoot them with its bow. Activate loads the definition
 * and starts DecisionRoutine, which scans, keeps the nearest target it can reach and fires bursts
 * until that target is gone, dead or out of range. The bow reports hits back to HandleHit, where
 * the damage is worked out from the turret's own definition. The routines share currentTarget and
 * isAIActive: clearing the first ends the burst and leads back to scanning, clearing the second
 * ends the routine altogether.
 */
#include "game/fights/agents/AutomaticTurret.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/expressions/MireExpression.h"
#include "game/fights/CombatPauseClock.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/IKnockbackable.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

REFLECT(TurretSettings, Asset) {
    FIELD(scanInterval);
    FIELD(shotSampleTimings);
}

REFLECT(AutomaticTurret, Behaviour) {
    FIELD(bow);
    FIELD(settings);
}

namespace {

constexpr float MIN_AIM_LENGTH = 1e-5f;

MireExpressionContext About(const Ref<Wgo>& view) {
    MireExpressionContext about;
    about.combatEntity = view;
    about.wgoData = view ? view->Data() : nullptr;
    return about;
}

// A missing record or health component counts as no hit points left.
bool HasHitPointsLeft(const Ref<Wgo>& view) {
    const Ref<WgoData> record = view ? view->Data() : nullptr;
    const Ref<HPComponent> hp = record ? record->HpComponent() : nullptr;
    return hp && hp->Hp() > 0;
}

}  // namespace

void AutomaticTurret::Activate() {
    if (isAIActive) return;
    // This check and the one for the definition return before isAIActive is set, so Activate can
    // be tried again later.
    if (!settings) {
        Log::Error("[AutomaticTurret] Turret settings not assigned on " + GetSceneObject()->Name() + "!");
        return;
    }
    wgo = GetComponentInParent<Wgo>(Inactive::Include);
    const std::string id = wgo && wgo->Data() ? wgo->Data()->id : std::string();
    fighterDef = GameBalance::Me()->GetDataOrNull<FighterDef>(id);
    if (!fighterDef) {
        Log::Error("[AutomaticTurret] FighterDef not found for wgo: " + id + ".");
        return;
    }
    // Set before the routine starts, because its first step is to test this flag.
    isAIActive = true;
    AttachBowHandlers();
    // Evaluated once per activation, whereas Scan evaluates the range anew each time.
    shotIntervalTime = fighterDef->atkPause->EvaluateFloat(About(wgo));
    StopRoutine(decisionRoutine);
    decisionRoutine = StartRoutine(DecisionRoutine());
}

void AutomaticTurret::Deactivate() {
    // Hits that the bow reports after this point no longer reach HandleHit and so do no damage
    // here.
    DetachBowHandlers();
    isAIActive = false;
    StopRoutine(decisionRoutine);
    currentTarget = nullptr;
}

void AutomaticTurret::AttachBowHandlers() {
    if (!bow) return;
    // Detaching first keeps each handler attached once, however often this is called.
    DetachBowHandlers();
    bow->OnHit.Add(this, &AutomaticTurret::HandleHit);
    bow->OnMiss.Add(this, &AutomaticTurret::HandleMiss);
}

void AutomaticTurret::DetachBowHandlers() {
    if (!bow) return;
    bow->OnHit.Remove(this, &AutomaticTurret::HandleHit);
    bow->OnMiss.Remove(this, &AutomaticTurret::HandleMiss);
}

// Waiting in game time: a pause of the game holds every wait where it stands.

Routine AutomaticTurret::WaitForGameplaySeconds(float seconds) {
    // The frame in which the wait begins has already been spent.
    float elapsed = 0;
    while (!CombatPauseClock::IsDelayComplete(elapsed, seconds, MainGame::IsGamePaused())) {
        co_await NextFrame();
        elapsed = CombatPauseClock::Advance(elapsed, Time::DeltaTime(), MainGame::IsGamePaused());
    }
}

Routine AutomaticTurret::WaitWhilePaused() {
    while (MainGame::IsGamePaused()) co_await NextFrame();
}

Routine AutomaticTurret::DecisionRoutine() {
    while (true) {
        if (!isAIActive) {
            Deactivate();
            co_return;
        }
        if (MainGame::IsGamePaused()) {
            co_await NextFrame();
            continue;
        }
        currentTarget = Scan();
        if (!currentTarget) {
            co_await WaitForGameplaySeconds(settings->scanInterval);
            continue;
        }
        while (currentTarget) {
            co_await WaitWhilePaused();
            // The target may have vanished during the pause.
            if (!currentTarget) break;
            if (!IsTargetInRange(currentTarget)) {
                currentTarget = nullptr;
                co_await WaitForGameplaySeconds(settings->scanInterval);
                break;
            }
            co_await Burst();
            if (!isAIActive) co_return;
            co_await WaitForGameplaySeconds(shotIntervalTime);
        }
    }
}

Routine AutomaticTurret::Burst() {
    // The timings are waits added one after another, not moments measured from the start. With 0.2
    // and 0.3 seconds, shots fall at about 0.2 and 0.5; with an attack pause of 2 the next burst
    // begins at about 2.5.
    for (const float timing : settings->shotSampleTimings.Snapshot()) {
        co_await WaitForGameplaySeconds(timing);
        co_await WaitWhilePaused();
        // Checked again after the waits, since the turret can be switched off or lose its target
        // meanwhile; the remaining shots are then dropped.
        if (!isAIActive || !currentTarget) co_return;
        ShootAtTarget();
    }
}

bool AutomaticTurret::IsTargetInRange(const Ref<FightingAgent>& target) const {
    const Ref<Wgo> view = target->GetWgo();
    if (!view || !view->Data()) return false;
    // Measured to the same raised point that ShootAtTarget aims at, against the range stored by
    // the last Scan.
    const Vector3 aim = view->Data()->Position() + Vector3::UP * AIM_HEIGHT;
    return Vector3::Distance(aim, GetTransform()->Position()) <= shootRange;
}

// Finding and shooting

Ref<FightingAgent> AutomaticTurret::Scan() {
    if (!fighterDef) return nullptr;
    shootRange = fighterDef->atkRange->EvaluateFloat(About(wgo));
    const Vector3 position = GetTransform()->Position();
    // The filter takes a bit mask, not a layer index: layer 3, say, would be 1 << 3 = 8.
    const QueryFilter fighters(1 << MireConsts::Layers::FIGHTER, Triggers::Ignore, MAX_OVERLAPS);
    const List<Ref<Collider>> found = Physics::OverlapCapsule(
        position - Vector3::UP * SCAN_HALF_HEIGHT, position + Vector3::UP * SCAN_HALF_HEIGHT, shootRange, fighters);

    Ref<FightingAgent> nearest;
    float nearestDistance = Math::INFINITE;
    for (const Ref<Collider>& collider : found) {
        const Ref<FightingAgent> agent = collider->GetComponentInParent<FightingAgent>();
        const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
        if (!view || !view->Data() || view->GetTeamType() != MireConsts::Fighting::TeamType::WildZombie) continue;
        // An agent for which the line cast from the bow fails is passed over; without a bow this
        // test is left out.
        if (bow && !AgentAI::TryLineCastByRecast(bow->GetTransform()->Position(), view->Data()->Position())) continue;
        const float distance = Vector3::Distance(agent->GetTransform()->Position(), position);
        // The capsule reaches further up and down than a sphere of the same radius and touches
        // colliders, not origins, so the distance is tested again. Of distances 6, 4 and 4 the
        // first 4 wins, and a second collider of the same agent changes nothing.
        if (distance > shootRange || distance >= nearestDistance) continue;
        nearest = agent;
        nearestDistance = distance;
    }
    return nearest;
}

void AutomaticTurret::ShootAtTarget() {
    const Ref<FightingAgent> target = currentTarget;
    const Ref<Wgo> view = target ? target->GetWgo() : nullptr;
    if (!view || !HasHitPointsLeft(view) || !bow) {
        // Clearing the target is how Burst and DecisionRoutine learn to stop shooting at it.
        currentTarget = nullptr;
        return;
    }
    const Vector3 from = bow->GetTransform()->Position();
    Vector3 direction = view->Data()->Position() + Vector3::UP * AIM_HEIGHT - from;
    direction = direction.Magnitude() < MIN_AIM_LENGTH ? Vector3() : direction.Normalized();
    const Ref<Wgo> owner = wgo;
    // No attack component is passed, as the turret takes the hit through its own handler. The team
    // is Player, so the shot spares the player's side.
    const AttackContext shot(owner, MireConsts::Fighting::TeamType::Player, fighterDef, bow->GetItemDef(), -1, false,
                             nullptr, from, direction);
    MireAudio::PlayAtGameObject("bow_aim_shot", bow->GetTransform());
    bow->Activate(shot);
}

void AutomaticTurret::HandleHit(Ref<ICombatEntity> entity, AttackContext context) {
    if (!entity) return;
    const Ref<Wgo> owner = wgo;
    int damage = fighterDef ? fighterDef->atkDamage->EvaluateInt(About(owner)) : 0;
    // The context's damage is used just when it is custom; otherwise the turret's definition
    // decides, not the bow's item.
    if (context.hasCustomDamage) damage = context.customDamage;
    Log::Message("Handle hit to {0}, damage: {1}", entity->CombatEntityUID(), damage);
    // Damage 8 against armour 5 costs 3 health; against armour 10 the result is -2, which costs 0
    // and sends no notice below.
    const int net = damage - entity->ArmorValue();
    if (entity->IsActiveCombatant()) {
        if (const Ref<HPComponent> hp = entity->CombatEntityHpComponent()) hp->ApplyDamage(Math::Max(net, 0));
        if (IKnockbackable* knockbackable = dynamic_cast<IKnockbackable*>(entity.Get())) {
            const bool pushes = fighterDef && fighterDef->HasKnockback();
            // Called with force 0 too, when the definition has no knockback.
            knockbackable->ApplyKnockback(context,
                                          pushes ? fighterDef->knockbackForce->EvaluateFloat(About(owner)) : 0);
        }
    }
    const Vector3 origin = owner && owner->Data() ? owner->Data()->Position() : GetTransform()->Position();
    // A fresh context for the target's reaction: its origin is the turret's own position rather
    // than the bow's, and custom damage of the shot is not carried over.
    const AttackContext notice(owner, owner ? owner->GetTeamType() : MireConsts::Fighting::TeamType::Player, fighterDef,
                               bow ? bow->GetItemDef() : nullptr, origin, context.direction, context.hitPosition);
    if (net >= 1) entity->OnOtherCombatTargetHitMe(notice);
}

// A miss has no effect here beyond the log.
void AutomaticTurret::HandleMiss() { Log::Message("Miss happened"); }

}  // namespace hollowmere
