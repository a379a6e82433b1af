#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class FightingAgent;
class ICombatEntity;
class Wgo;

// One piece of work that a fighter carries out: a walk, a blow, a shot, a leap or the holding of a point. The AIs make
// a new one for every decision; the agent runs one at a time.
class MobCommand : public Object {
public:
    enum class CommandType {
        None = 0,
        GoTo = 1,
        ZombieMeleeAttack = 2,
        ZombieBowAttack = 3,
        ZombiePikeAttack = 4,
        ZombieSpitAttack = 5,
        ZombieJump = 6,
        FlagCapture = 7,
    };

    MobCommand() = default;
    explicit MobCommand(CommandType type) : commandType(type) {}

    Ref<FightingAgent> Agent() const { return agent; }
    // The target entity's position when there is one, else the point set by `ToPosition`; read anew every time.
    Vector3 Position() const;
    Vector3 CustomPosition() const { return customPosition; }
    void SetCustomPosition(Vector3 position) { customPosition = position; }
    Ref<Wgo> GetWgo() const;

    Ref<ICombatEntity> TargetEntity() const { return targetEntity; }
    void SetTargetEntity(const Ref<ICombatEntity>& entity) { targetEntity = entity; }

    // Level, from the agent's record towards `Position`.
    virtual Vector2 DirectionToTarget() const;
    virtual void Init(const Ref<FightingAgent>& executingAgent);
    virtual bool IsTheSameCommand(const Ref<MobCommand>& other) const;
    virtual void OnStart() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnFinish() = 0;
    // The agent stood paused for this many seconds, always more than 0.
    virtual void CompensatePause(float pausedFor);

    void SetFacingDirection(Vector2 direction, bool instant);
    void SetDirectionToTarget();

    template <class T>
    static Ref<T> ToTarget(Ref<T> command, const Ref<ICombatEntity>& entity) {
        command->SetTargetEntity(entity);
        return command;
    }

    template <class T>
    static Ref<T> ToPosition(Ref<T> command, Vector3 position) {
        command->SetCustomPosition(position);
        return command;
    }

protected:
    CommandType commandType = CommandType::None;
    Vector3 customPosition;
    Weak<FightingAgent> agent;

private:
    REFLECTED(MobCommand);
    Weak<ICombatEntity> targetEntity;
};

namespace MobCommandExtensions {

template <class T>
Ref<T> ToPosition(Ref<T> command, float x, float y, float z) {
    return MobCommand::ToPosition(std::move(command), Vector3{x, y, z});
}

}  // namespace MobCommandExtensions

}  // namespace hollowmere
