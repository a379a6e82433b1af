#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// The zone that the player stands in.
class WorldZoneWidgetData : public Object {};

class WorldZoneWidget : public Behaviour {
public:
    void Draw(const Ref<WorldZoneWidgetData>& widgetData);
};

}  // namespace hollowmere
