#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class DropPoint;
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
    Ref<DropPoint> GetDropPoint() const { return dropPoint; }
    int AttackPriority() const { return attackPriority; }
    void SetAttackPriority(int value) { attackPriority = value; }

private:
    Ref<WgoData> data;
    Weak<DropPoint> dropPoint;
    int attackPriority = 0;
};

}  // namespace hollowmere
