/*
 * Turns collider contacts into enter and exit actions. A flag lets the two handlers act only in
 * turn; each tries to fire its own data, which must be set up, pass a chance roll and be past its
 * pause, and then resets the data of the other side.
 */
#include "game/rendering/meshes/ColliderTriggerComponentBase.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"

namespace hollowmere {
namespace {

bool IsReady(const Ref<ColliderTriggerDataBase>& data) { return data && data->IsSetupCompleted(); }

}  // namespace

REFLECT(ColliderTriggerDataBase, Object) {
    FIELD(chance);
    FIELD(delayFrom);
    FIELD(delayTo);
}

REFLECT(ColliderTriggerComponentBase, Behaviour, ITriggerListener) {}

void ColliderTriggerDataBase::TrySetTrigger() {
    if (!IsSetupCompleted()) return;
    // At 100 no roll can be higher, so the trigger passes; a failed roll leaves the pause
    // untouched.
    if (chance < Random::Range(0.0f, 100.0f)) return;
    const float now = Time::Now();
    // With delays from 2 to 5, firing at second 10 and rolling 3 blocks further firings until
    // second 13. The starting values of -1 add up to -2, so the first firing never waits.
    if (now < lastTriggerTime + rolledDelay) return;
    lastTriggerTime = now;
    rolledDelay = Random::Range(delayFrom, delayTo);
    TriggerSetAction();
}

void ColliderTriggerDataBase::TryResetTrigger() {
    if (IsSetupCompleted()) TriggerResetAction();
}

void ColliderTriggerComponentBase::Init(const Ref<ColliderTriggerDataBase>& onEnter,
                                        const Ref<ColliderTriggerDataBase>& onExit) {
    onEnterBase = onEnter;
    onExitBase = onExit;
    collider = GetComponent<Collider>();
    if (collider) collider->SetTrigger(true);
}

void ColliderTriggerComponentBase::OnTriggerEnter(const Ref<Collider>&) {
    if (isPlayerInside) return;
    isPlayerInside = true;
    if (onEnterBase) onEnterBase->TrySetTrigger();
    if (IsReady(onExitBase)) onExitBase->TriggerResetAction();
}

void ColliderTriggerComponentBase::OnTriggerExit(const Ref<Collider>&) {
    if (!isPlayerInside) return;
    isPlayerInside = false;
    if (onExitBase) onExitBase->TrySetTrigger();
    if (IsReady(onEnterBase)) onEnterBase->TriggerResetAction();
}

}  // namespace hollowmere
