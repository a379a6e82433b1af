/*
 * Gives a scene object the health, identity and body it needs to stand in a fight as a target.
 * Creation makes a first id and HP component from the field values; Configure replaces both with
 * the values it is given. On destruction the dummy tells the controller that owns it, if that
 * still exists.
 */
#include "game/fights/agents/debug/DebugDummyAgent.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/HPComponent.h"

namespace hollowmere {

REFLECT(DebugDummyAgent, Behaviour) {
    FIELD(teamType);
    FIELD(maxHpValue);
    FIELD(startHpValue);
    FIELD(combatEntityQuality);
    FIELD(attackPriority);
    FIELD(isActiveCombatant);
    FIELD(ensurePhysicsComponents);
    FIELD(armorValue);
}

void DebugDummyAgent::OnCreate() {
    combatEntityUid = SGuid::NewGuid();
    RefreshHpComponent();
    if (ensurePhysicsComponents) EnsurePhysicsComponents();
}

void DebugDummyAgent::OnDestroy() {
    if (const Ref<FightingGameController> owner = ownerController) owner->OnDebugDummyDestroyed(this);
}

void DebugDummyAgent::EnsurePhysicsComponents() {
    const Ref<SceneObject> host = GetSceneObject();
    // A collider of another shape counts too and is kept as it is.
    if (!host->GetComponent<Collider>()) {
        const Ref<CapsuleCollider> capsule = host->AddComponent<CapsuleCollider>();
        capsule->SetHeight(CAPSULE_HEIGHT);
        capsule->SetRadius(CAPSULE_RADIUS);
        // Half the height, so the capsule stands on the object's origin: centre at 0.9, spanning 0
        // to 1.8.
        capsule->SetCenter({0, CAPSULE_HEIGHT / 2, 0});
    }
    if (!host->GetComponent<Rigidbody>()) {
        const Ref<Rigidbody> body = host->AddComponent<Rigidbody>();
        body->useGravity = false;
        // Kinematic and without gravity, so neither falling nor pushes move the dummy.
        body->SetKinematic(true);
    }
}

void DebugDummyAgent::Configure(TeamType newTeam, int newMaxHp, int newStartHp, int newQuality, int newPriority,
                                bool newIsFightingMember) {
    teamType = newTeam;
    // The maximum is settled first because the start value is clamped against it: a maximum of 0
    // with a start of 5 gives 1 and 1.
    maxHpValue = Math::Max(newMaxHp, 1);
    startHpValue = Math::Clamp(newStartHp, 0, maxHpValue);
    combatEntityQuality = Math::Max(newQuality, 0);
    attackPriority = newPriority;
    isActiveCombatant = newIsFightingMember;
    // The dummy counts as a new entity from here on; an id read before Configure no longer matches
    // it.
    combatEntityUid = SGuid::NewGuid();
    RefreshHpComponent();
}

void DebugDummyAgent::EnsureInitialized() {
    if (!hpComponent) RefreshHpComponent();
}

void DebugDummyAgent::RefreshHpComponent() {
    // Repeated here because values set through the reflected fields don't pass through Configure.
    startHpValue = Math::Clamp(startHpValue, 0, maxHpValue);
    hpComponent = New<HPComponent>(maxHpValue, startHpValue);
    hpComponent->Init({});  // a dummy at 0 stays where it is
}

Vector3 DebugDummyAgent::CombatEntityPosition() const { return GetTransform()->Position(); }

// Straight-line distance, height included; the team makes no difference.
float DebugDummyAgent::GetCombatEntityDistance(Vector3 from, TeamType) const {
    return Vector3::Distance(from, CombatEntityPosition());
}

}  // namespace hollowmere
