#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/fights/agents/IDamageDealer.h"
#include "game/fights/agents/attacks/HitZone.h"

namespace hollowmere {

class HitStatesAccumulator;

// The blade's trigger collider: it sweeps with the swing and hits the zones it touches.
class SwordHitBox : public Behaviour, public IDamageDealer, public ITriggerListener {
public:
    DamageSourceType damageSourceType = DamageSourceType::Sword;
    Weak<HitStatesAccumulator> hitStatesAccumulator;  // the swing's memory, on the fighter

    void Activate(AttackContext context) override { attackContext = context; }
    void Cancel() override {}
    void OnTriggerEnter(const Ref<Collider>& other) override;

private:
    REFLECTED(SwordHitBox);

    AttackContext attackContext;
};

// On the swing states: leaving one lets the next swing strike the same colliders again.
class SwordHitBoxNotifierSMB : public StateBehaviour {
public:
    bool isReverseAnimationPlay = false;

    void OnStateExit(const Ref<Animator>& animator, const AnimatorStateInfo& state, int layer) override;

private:
    REFLECTED(SwordHitBoxNotifierSMB);

    Weak<HitStatesAccumulator> hitStatesAccumulator;
};

}  // namespace hollowmere
