/*
 * Plays one bow shot at a randomly drawn target, or a loop of them. A shot turns the animation to
 * the target, waits, subscribes to the shot frame and starts the attack; the frame event releases
 * the arrow, and the end of the attack clears the state and calls back. The isAttacking flag lets
 * one shot run at a time, so each way out of a shot has to clear it. Attack and animation are held
 * weakly and looked up again after each wait.
 */
#include "game/fights/agents/attacks/BowAttackEmulationComponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "game/audio/MireAudio.h"
#include "game/definitions/FighterDef.h"
#include "game/definitions/GameBalance.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/gameflow/GameScene.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/rendering/animation/AnimationEventReceiver.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

constexpr int BOW_ATTACK_LAYER = static_cast<int>(AnimationComponent::Layers::BowAttack);
constexpr int ARMOR_WITH_BOW_LAYER = static_cast<int>(AnimationComponent::Layers::ArmorWithBow);

Vector3 Ground(Vector3 value) { return {value.x, 0, value.z}; }

}  // namespace

REFLECT(BowAttackEmulationComponent, Behaviour) {
    FIELD(attackComponent);
    FIELD(animationComponent);
    FIELD(testLoopDelay);
    FIELD(turnToTargetDelay);
    FIELD(possibleTargets);
}

// Set-up

void BowAttackEmulationComponent::Init(const Ref<AttackComponent>& attack,
                                       const Ref<AnimationComponentBase>& animation) {
    // Stored before the checks, so both stay set even when the world object or its definition is
    // not found.
    attackComponent = attack;
    animationComponent = animation;
    const Ref<Wgo> wgo = GetComponentInParent<Wgo>(Inactive::Include);
    if (!wgo) return Log::Error("Wgo not found");
    const Ref<FighterDef> definition = GameBalance::Me()->GetDataOrNull<FighterDef>(wgo->Data()->id);
    if (!definition) return Log::Error("FighterDef not found");
    if (!attack) return;
    // An attack that already has a combat entity keeps it; otherwise the world object found among
    // the parents stands in.
    const Ref<ICombatEntity> entity = attack->CombatEntity();
    attack->Init(entity ? entity : Ref<ICombatEntity>(wgo), definition, nullptr);
}

void BowAttackEmulationComponent::SetTargets(const List<Ref<WgoData>>* targets) {
    possibleTargets = targets ? *targets : List<Ref<WgoData>>();
}

// A shot

void BowAttackEmulationComponent::PerformAttack() { PerformAttack(Callback<>{}); }

void BowAttackEmulationComponent::PerformAttack(float delay, Callback<> onFinished) {
    if (delay <= 0) return PerformAttack(std::move(onFinished));
    // The wait is wrapped around the callback, so it begins when the shot ends: with a delay of 2,
    // a shot that ends at second 3 calls back at second 5. A call that draws no target still waits
    // before calling back.
    PerformAttack(Callback<>(this, [this, delay, onFinished] { StartRoutine(CallLater(delay, onFinished)); }));
}

Routine BowAttackEmulationComponent::CallLater(float delay, Callback<> onFinished) {
    co_await Seconds(delay);
    if (onFinished) onFinished();
}

void BowAttackEmulationComponent::PerformAttack(Callback<> onFinished) {
    // A call made during a shot is dropped together with its callback, so a caller that waits for
    // the callback needs a time limit of its own, as AttackLoop has.
    if (isAttacking) return;
    if (!attackComponent) attackComponent = GetSceneObject()->GetComponent<AttackComponent>();
    if (!animationComponent) animationComponent = GetSceneObject()->GetComponentInChildren<AnimationComponentBase>();
    const Ref<WgoData> target = DrawTarget();
    // Must come before AimDirection, which uses the target, the attack and its weapon without
    // checking them. The callback still comes, so that a caller is not left waiting.
    if (!target || !attackComponent || !HoldsBow()) {
        if (onFinished) onFinished();
        return;
    }
    isAttacking = true;
    const Vector3 direction = AimDirection(target);
    const Ref<AnimationComponentBase> animation = animationComponent;
    const Ref<Animator> animator = animation ? animation->GetAnimator() : nullptr;
    // With no animation events to time the arrow, it leaves at once and the whole shot ends within
    // this call. The flag is cleared before the callback so that the callback can start another
    // shot.
    if (!animation || !animation->GetAnimationEventReceiver() || !animator) {
        EmitArrow(direction);
        isAttacking = false;
        if (onFinished) onFinished();
        return;
    }
    animator->SetLayerWeight(BOW_ATTACK_LAYER, 1);
    animator->SetLayerWeight(ARMOR_WITH_BOW_LAYER, 1);
    animation->SetDirection(Vector2(direction.x, direction.z));
    // A step of zero time, taken after the weights and the facing are set so that it works with
    // the new values before the turning delay begins.
    animator->Update(0);
    attackRoutine = StartRoutine(TurnAndShoot(direction, std::move(onFinished)));
}

// Empty entries are left out before the draw, so they cannot use up a shot: with five entries of
// which two are null, the draw is among three. Returns null when none remain.
Ref<WgoData> BowAttackEmulationComponent::DrawTarget() const {
    List<Ref<WgoData>> candidates;
    for (const Ref<WgoData>& target : possibleTargets) {
        if (target) candidates.Add(target);
    }
    if (candidates.IsEmpty()) return nullptr;
    return candidates[Random::Range(0, candidates.Count())];
}

// At the target's middle, from the bow, on the ground; a target on the bow's own spot is shot along the facing.
Vector3 BowAttackEmulationComponent::AimDirection(const Ref<WgoData>& target) const {
    const Ref<Wgo> view = GameScene::GetWgoViewGlobal(target->UniqueId());
    // The position of the live view is preferred; the data record serves when the target has no
    // view.
    const Vector3 aim = (view ? view->CombatEntityPosition() : target->Position()) + Vector3(0, AIM_HEIGHT, 0);
    const Ref<AttackComponent> attack = attackComponent;
    const Vector3 from = attack->GetWeapon()->GetTransform()->Position();
    const Vector3 direction = Ground(aim - from);
    // The limit is on the squared length, so 1e-4 means a ground distance of 0.01. Anything closer
    // gives no reliable direction to normalize.
    if (direction.SqrMagnitude() >= MIN_DIRECTION_SQR) return direction.Normalized();
    const Ref<AnimationComponentBase> animation = animationComponent;
    if (!animation) return {0, 0, 1};
    const Vector2 facing = animation->GetDirection();
    // The animation's 2D facing keeps world z in its y, the reverse of the mapping used when
    // PerformAttack sets the direction.
    const Vector3 ground{facing.x, 0, facing.y};
    return ground.SqrMagnitude() > 0 ? ground.Normalized() : Vector3{0, 0, 1};
}

bool BowAttackEmulationComponent::HoldsBow() const {
    const Ref<AttackComponent> attack = attackComponent;
    return attack && Is<BowWeapon>(attack->GetWeapon());
}

Routine BowAttackEmulationComponent::TurnAndShoot(Vector3 direction, Callback<> onFinished) {
    if (turnToTargetDelay > 0) co_await Seconds(turnToTargetDelay);
    // Either component may have been destroyed during the wait, so both are fetched again; if one
    // is gone, the shot ends without an arrow but still calls back.
    const Ref<AnimationComponentBase> animation = animationComponent;
    const Ref<AttackComponent> attack = attackComponent;
    if (!animation || !attack) {
        isAttacking = false;
        if (onFinished) onFinished();
        co_return;
    }
    // Drops an earlier subscription first, since a second one would release two arrows at one
    // frame.
    StopListening();
    // The frame event carries no arguments, so the direction is left here for OnShotFrame.
    shotDirection = direction;
    if (const Ref<AnimationEventReceiver> receiver = animation->GetAnimationEventReceiver()) {
        receiver->onEvent4.Add(this, &BowAttackEmulationComponent::OnShotFrame);
        listenedReceiver = receiver;
    }
    // Started only after subscribing, so that the shot frame cannot pass unheard.
    attack->PerformAttack(false, {}, true, Callback<>(this, [this, onFinished] { EndShot(onFinished); }), {}, false);
}

void BowAttackEmulationComponent::OnShotFrame() {
    // Unsubscribing first limits a shot to one arrow, even if the clip raises the event again.
    StopListening();
    EmitArrow(shotDirection);
}

// Runs when the attack reports its end. If the shot frame never came, the subscription is still
// there and is removed here, so that a later clip cannot release this shot's arrow.
void BowAttackEmulationComponent::EndShot(Callback<> onFinished) {
    StopListening();
    attackRoutine = {};
    isAttacking = false;
    const Ref<AnimationComponentBase> animation = animationComponent;
    if (const Ref<Animator> animator = animation ? animation->GetAnimator() : nullptr)
        animator->SetLayerWeight(BOW_ATTACK_LAYER, 0);
    // Last, once the flag is cleared: a callback that asks for the next shot would otherwise be
    // ignored.
    if (onFinished) onFinished();
}

void BowAttackEmulationComponent::EmitArrow(Vector3 direction) {
    // The bow is checked again because the weapon may have changed between the draw and the shot
    // frame.
    if (!HoldsBow() || direction.SqrMagnitude() < MIN_DIRECTION_SQR) return;
    const Ref<AttackComponent> attack = attackComponent;
    MireAudio::PlayAtGameObject("bow_aim_shot", attack->GetTransform());
    attack->ActivateWeapon(direction);
}

void BowAttackEmulationComponent::StopListening() {
    // The receiver itself is remembered, so the handler is removed from the one it was added to,
    // whatever the animation component returns by now.
    if (const Ref<AnimationEventReceiver> receiver = listenedReceiver)
        receiver->onEvent4.Remove(this, &BowAttackEmulationComponent::OnShotFrame);
    listenedReceiver = nullptr;
}

// Loops

void BowAttackEmulationComponent::StartLoop() {
    const Ref<AttackComponent> attack = GetSceneObject()->GetComponent<AttackComponent>();
    const Ref<AnimationComponentBase> animation = GetSceneObject()->GetComponentInChildren<AnimationComponentBase>();
    if (!attack || !animation) return Log::Error("AttackComponent or AnimationComponent not found");
    Init(attack, animation);
    StartLoop(testLoopDelay);
}

void BowAttackEmulationComponent::StartLoop(float delay) {
    // Two loops would share loopShotDone and disturb each other, so the old one goes first. A shot
    // already under way is left to finish.
    StopRoutine(loopRoutine);
    loopRoutine = StartRoutine(AttackLoop(delay));
}

Routine BowAttackEmulationComponent::AttackLoop(float delay) {
    while (true) {
        // Reset before the call, because with no target the callback comes inside PerformAttack,
        // and a later reset would erase it.
        loopShotDone = false;
        PerformAttack({this, &BowAttackEmulationComponent::OnLoopShotDone});
        float waited = 0;
        // The limit of 5 seconds frees the loop when the callback never comes, for instance
        // because the call was ignored during another shot. The delay is counted from here: a shot
        // of 2 seconds with a delay of 1 puts 3 seconds between starts.
        while (!loopShotDone && waited < LOOP_SHOT_LIMIT) {
            co_await NextFrame();
            waited += Time::DeltaTime();
        }
        if (delay > 0) co_await Seconds(delay);
    }
}

// Also cuts off a shot in its turning delay, without calling its callback. The stopped routine can
// no longer clean up after itself, so the subscription, the flag and the layer weight are reset
// here.
void BowAttackEmulationComponent::StopLoop() {
    StopRoutine(loopRoutine);
    StopRoutine(attackRoutine);
    loopRoutine = {};
    attackRoutine = {};
    StopListening();
    isAttacking = false;
    const Ref<AnimationComponentBase> animation = animationComponent;
    if (const Ref<Animator> animator = animation ? animation->GetAnimator() : nullptr)
        animator->SetLayerWeight(BOW_ATTACK_LAYER, 0);
}

}  // namespace hollowmere
