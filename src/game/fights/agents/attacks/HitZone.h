#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

enum class HitZoneType { None = 0, Body = 1, Door = 2, DoorFrontArea = 3 };

// A part of a fighter's body that a weapon can strike, with its own rules for each kind of weapon.
class HitZone : public Behaviour {
public:
    HitZoneType zoneType = HitZoneType::None;

    HitZoneType ZoneType() const { return zoneType; }

private:
    REFLECTED(HitZone);
};

}  // namespace hollowmere
