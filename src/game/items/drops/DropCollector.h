#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class DropView;

// The player's small trigger: picks up the drops that touch it.
class DropCollector : public Behaviour, public ITriggerListener {
public:
    static bool CanCollectDrop(const Ref<DropView>& view);
    void TryCollectDrop(const Ref<DropView>& view);

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerStay(const Ref<Collider>& other) override { OnTriggerEnter(other); }
};

// The player's wide trigger: draws in the drops that there is room for.
class DropSearcher : public Behaviour, public ITriggerListener {
public:
    Weak<Transform> collectorObjectTransform;  // where they fly to

    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerStay(const Ref<Collider>& other) override { OnTriggerEnter(other); }
};

}  // namespace hollowmere
