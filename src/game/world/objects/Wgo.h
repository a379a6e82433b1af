#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class WgoData;

class WgoPart;
class WorldZoneData;

// The view of a world object.
class Wgo : public Behaviour {
public:
    Ref<WgoData> Data() const { return data; }

    Ref<WgoPart> MainWgoPart() const;

    // With no zone, the object shows no quality.
    void SetWorldZoneWidgets(const Ref<WorldZoneData>& zone);
    void HideWorldZoneWidgets();
    void DrawWidgets();

private:
    Ref<WgoData> data;
};

}  // namespace hollowmere
