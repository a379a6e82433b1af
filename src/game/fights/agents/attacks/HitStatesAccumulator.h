#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
}

namespace hollowmere {

class ICombatEntity;
class WeaponHitState;

// A sword's memory of one swing: what each target has taken so far, and which colliders it already struck.
class HitStatesAccumulator : public Behaviour {
public:
    // Made when missing.
    Ref<WeaponHitState> StateOf(const Ref<ICombatEntity>& entity);
    // Notes the collider; false when it was struck before in this swing.
    bool TryMarkCollider(const Ref<Collider>& collider);
    void Clear();

protected:
    void OnEnable() override { Clear(); }
    void OnDisable() override { Clear(); }

private:
    REFLECTED(HitStatesAccumulator);

    OrderedMap<Weak<ICombatEntity>, Ref<WeaponHitState>> hitStates;
    OrderedSet<Weak<Collider>> hitColliders;
};

}  // namespace hollowmere
