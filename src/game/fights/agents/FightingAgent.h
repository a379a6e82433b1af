#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AttackComponent;
class FighterDef;
class MobCommand;
class Wgo;

struct AttackContext;

// The fighting side of an object or a character: its targets, attacks and moves in a fight.
class FightingAgent : public Behaviour {
public:
    // Once set up for a fight; whether the agent can fight.
    Event<bool> OnInitialized;

    bool IsValid() const;
    Ref<AttackComponent> GetAttackComponent() const;
    Ref<FighterDef> GetFighterDef() const;
    bool IsExecutingCommand() const;
    Ref<MobCommand> CurrentCommand() const;
    // Gets the agent ready to be reused by another object.
    void DeInitForPool();
    void DoKnockback(Vector3 direction, float duration);
    void ProvideReturnDamageLogic(AttackContext context);
    // Held while the whole game is paused: the agent keeps its place and its animation stands still.
    void PauseMovement();
    void UnpauseMovement();
    void PauseCombatAnimator();
    void ResumeCombatAnimator();

    // The world object that fights through this agent.
    Ref<Wgo> GetWgo() const { return wgo; }
    void SetWgo(const Ref<Wgo>& owner) { wgo = owner; }

private:
    REFLECTED(FightingAgent);
    Weak<Wgo> wgo;
};

}  // namespace hollowmere
