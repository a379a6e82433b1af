#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class AttackComponent;
class FighterDef;
class MobCommand;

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

private:
    REFLECTED(FightingAgent);
};

}  // namespace hollowmere
