#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/fights/agents/IDamageDealer.h"
#include "game/fights/agents/attacks/HitZone.h"

namespace hollowmere {

class ICombatEntity;
class WeaponHitState;

// The striking end of a pike: it hits what it touches while a thrust is out, and what lies along its reach when the
// thrust fires.
class PikeHitBox : public Behaviour, public IDamageDealer, public ITriggerListener {
public:
    static constexpr int SWEEP_BUFFER_SIZE = 32;
    // The default layer, the player's and the fighters'.
    static constexpr int DEFAULT_SWEEP_MASK = (1 << 0) | (1 << 10) | (1 << 29);

    DamageSourceType damageSourceType = DamageSourceType::Spear;
    int sweepMask = DEFAULT_SWEEP_MASK;

    void Activate(AttackContext context) override;
    void Cancel() override {}
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void SweepForTargets(Vector3 origin, Vector3 direction, float length, float radius);
    bool IsActivated() const { return isActivated; }

protected:
    void OnEnable() override { hitStates.Clear(); }
    void OnDisable() override;

private:
    REFLECTED(PikeHitBox);

    void TryProcessCollider(const Ref<Collider>& collider);
    Ref<WeaponHitState> StateOf(const Ref<ICombatEntity>& entity);

    AttackContext attackContext;
    bool isActivated = false;
    OrderedMap<Weak<ICombatEntity>, Ref<WeaponHitState>> hitStates;  // one thrust's memory
};

}  // namespace hollowmere
