#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
}

namespace hollowmere {

// What a trigger area does on entering or leaving, with a chance and a pause after each firing.
class ColliderTriggerDataBase : public Object {
public:
    float chance = 100;   // percent
    float delayFrom = 0;  // seconds
    float delayTo = 0;

    virtual bool IsSetupCompleted() const { return true; }
    virtual void TriggerSetAction() = 0;
    virtual void TriggerResetAction() = 0;

    void TrySetTrigger();
    void TryResetTrigger();

private:
    REFLECTED(ColliderTriggerDataBase);

    float lastTriggerTime = -1;  // game seconds
    float rolledDelay = -1;
};

// A trigger area that fires its enter data when something comes in and its exit data when it leaves again.
class ColliderTriggerComponentBase : public Behaviour, public ITriggerListener {
public:
    void Init(const Ref<ColliderTriggerDataBase>& onEnter, const Ref<ColliderTriggerDataBase>& onExit);
    bool IsPlayerInside() const { return isPlayerInside; }

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

private:
    REFLECTED(ColliderTriggerComponentBase);

    Ref<ColliderTriggerDataBase> onEnterBase;
    Ref<ColliderTriggerDataBase> onExitBase;
    bool isPlayerInside = false;
    Weak<Collider> collider;
};

}  // namespace hollowmere
