#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class PlayerData;
class TownSubZone;
class WorldZoneData;

// The zone that the player stands in, and whether the player is in a town.
class WorldZoneWidgetData : public Object {
public:
    // The zones of the player's record.
    void Construct(const Ref<PlayerData>& player);
    // That zone in place of the record's.
    void Construct(const Ref<WorldZoneData>& zone);

    Ref<WorldZoneData> worldZoneData;
    bool isInTownZone = false;
    Weak<TownSubZone> townSubZone;
};

class WorldZoneWidget : public Behaviour {
public:
    void Draw(const Ref<WorldZoneWidgetData>& widgetData);
};

}  // namespace hollowmere
