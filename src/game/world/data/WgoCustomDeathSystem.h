#pragma once

#include "game/foundation/SGuid.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class WgoData;

class WgoCustomDeathData : public Object {
public:
    SGuid wgoUniqueId;
    float remainingTime = 0;  // seconds
};

// The dead objects that are still playing their destruction.
class WgoCustomDeathSystemData : public Object {
public:
    List<Ref<WgoCustomDeathData>> wgoCustomDeathData;

    // Waits for the `customDeathTime` of the object's definition.
    void AddCustomDeath(const Ref<WgoData>& wgoData);
    // Armed moments are not saved, so a loaded object has to get its own back.
    void ArmIfPending(const Ref<WgoData>& wgoData) const;
};

// Triggers the custom death moment of each waiting object when its time is up.
class WgoCustomDeathSystem : public Object, public ICustomUpdatable {
public:
    void CustomUpdate(float deltaTime) override;
};

}  // namespace hollowmere
