#pragma once

#include "game/fights/agents/MobCommand.h"

namespace hollowmere {

class AnimationComponentBase;
class AnimationEventReceiver;
class AttackComponent;
class DockPointData;
enum class AnimationState;

// What every attack command shares: a stop condition before the blow, and the pause between two blows in a row.
class ZombieAttackCommand : public MobCommand {
public:
    using MobCommand::MobCommand;

    // Replaces an earlier condition.
    Ref<ZombieAttackCommand> WithCustomStopCondition(Callback<bool()> condition);
    bool IsAttackAnimPlaying() const { return isAttackAnimPlaying; }
    bool ShouldPause(float deltaTime);

    void Init(const Ref<FightingAgent>& executingAgent) override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFinish() override;

protected:
    bool AskedToStop() const;
    // Ends the command with a report of completion.
    void EndCommand();
    Ref<AttackComponent> Attacks() const;
    // The animation that the attack component plays the attacks on.
    Ref<AnimationComponentBase> FighterAnimation() const;
    void SetAnimationState(AnimationState state) const;
    Ref<AnimationEventReceiver> EventReceiver() const;

    Callback<bool()> customStopCondition;
    bool applyPause = false;
    float pauseTime = 0;
    float pauseTimeAccumulated = 0;
    bool isAttackAnimPlaying = false;

private:
    REFLECTED(ZombieAttackCommand);
};

// A blow with the claws or a sword, whose hit comes from the animation's hit frame.
class ZombieMeleeAttackCommand : public ZombieAttackCommand {
public:
    static constexpr float HitOffset = 0.6f;
    static constexpr float HitHeight = 0.5f;
    static constexpr int DEFAULT_DAMAGE = 1;  // a blow whose giver names none

    ZombieMeleeAttackCommand() : ZombieAttackCommand(CommandType::ZombieMeleeAttack) {}
    explicit ZombieMeleeAttackCommand(float range)
        : ZombieAttackCommand(CommandType::ZombieMeleeAttack), attackRange(range) {}

    float AttackRange() const { return attackRange; }
    Ref<DockPointData> CustomDockPoint() const { return customDockPoint; }
    int Damage() const { return damage; }

    Ref<ZombieMeleeAttackCommand> WithCustomDockPoint(const Ref<DockPointData>& dockPoint) {
        customDockPoint = dockPoint;
        return this;
    }
    Ref<ZombieMeleeAttackCommand> WithDamage(int value) {
        damage = value;
        return this;
    }
    // The animation reached its hit frame.
    void HandleAttackHit();

    Vector2 DirectionToTarget() const override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFinish() override;

private:
    REFLECTED(ZombieMeleeAttackCommand);

    // Where the blow must reach: the dock point beside the target, else the target.
    Vector3 AttackPoint() const;
    void Attack();
    void OnBlowFinished();
    Vector3 HitPosition(const Ref<ICombatEntity>& target) const;

    float attackRange = 0;
    Weak<DockPointData> customDockPoint;
    int damage = DEFAULT_DAMAGE;
    bool hasDamage = true;
};

// One arrow of the fighter's bow, loosed at the shot frame of its animation.
class ZombieBowAttackCommand : public ZombieAttackCommand {
public:
    ZombieBowAttackCommand() : ZombieAttackCommand(CommandType::ZombieBowAttack) {}

    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFinish() override;

private:
    REFLECTED(ZombieBowAttackCommand);

    void CancelAttack();
    void Attack();
    void OnAttackFinished();
    void OnShot();
    void OnAnimationEnd();
    void StopListening();

    float attackRange = 0;
    Weak<AnimationEventReceiver> listenedReceiver;
};

// A thrust of the pike along the fighter's facing.
class ZombiePikeAttackCommand : public ZombieAttackCommand {
public:
    static constexpr float ATTACK_ANIM_FALLBACK_DURATION = 1.0f;

    ZombiePikeAttackCommand() : ZombieAttackCommand(CommandType::ZombiePikeAttack) {}

    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFinish() override;

private:
    REFLECTED(ZombiePikeAttackCommand);

    static constexpr float STRIKE_LATERAL_TOLERANCE = 0.55f;  // the band, and a little more for a strike under way
    static constexpr float THRUST_HEIGHT = 0.5f;
    static constexpr float THRUST_RADIUS = 0.4f;

    void FacePosition();
    void Attack();
    void OnThrustFinished();
    void OnSpearAttackFired();
    void Unsubscribe();

    float attackAnimElapsed = 0;
    Weak<AnimationComponentBase> subscribedAnimation;  // whose thrust event is heard
};

// A gob of spit thrown at the target.
class ZombieSpitAttackCommand : public ZombieAttackCommand {
public:
    static constexpr float SPIT_EMIT_FALLBACK_DELAY = 0.75f;

    ZombieSpitAttackCommand() : ZombieAttackCommand(CommandType::ZombieSpitAttack) {}
    explicit ZombieSpitAttackCommand(float range)
        : ZombieAttackCommand(CommandType::ZombieSpitAttack), attackRange(range) {}

    float AttackRange() const { return attackRange; }
    Ref<ZombieSpitAttackCommand> WithDebugLogs(bool enabled) {
        debugLogs = enabled;
        return this;
    }

    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void OnFinish() override;

private:
    REFLECTED(ZombieSpitAttackCommand);

    static constexpr float RANGE_SLACK = 0.0666667f;
    static constexpr float LINE_HEIGHT = 0.5f;

    bool HasClearLine(const Ref<ICombatEntity>& target) const;
    void StopAttackAndCommand();
    void Attack();
    void OnAttackFinished();
    void EmitSpit();
    void OnAnimationEnd();
    void StopListening();

    float attackRange = 0;
    bool spitEmitted = false;
    float attackAnimStartTime = 0;  // game time
    Weak<AnimationEventReceiver> listenedReceiver;
    bool debugLogs = false;
};

}  // namespace hollowmere
