#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class ConveyorComponent;
class WorldZoneData;

class ConveyorSystem : public Object, public ICustomUpdatable {
public:
    Ref<WorldZoneData> ConveyorWorldZone() const;
    // The power sources' zone quality reaches the cells'; true without the zone.
    bool HasEnoughPower() const;
    void CustomUpdate(float deltaTime) override;

    void Init();
    // Registers the component once, rebuilds the cache and refreshes the no-power icons.
    void AddConveyorObject(const Ref<ConveyorComponent>& component);
    void RemoveConveyorObject(const Ref<ConveyorComponent>& component);
};

}  // namespace hollowmere
