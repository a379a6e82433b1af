#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class Item;

// One body floating down a river; its item's unique id is its key everywhere.
class RiverFloatingDropData : public Object {
public:
    Ref<Item> item;
    SGuid wgoUniqueId;  // the river; empty when its receiver had no view
    std::string worldId;
    int splineIndex = 0;  // 0 is the flow spline
    float t = 0;          // along that spline, 0 to 1
    List<float> splineWorldLengths;
    float flowSpeed = 0;
    float fallSpeed = 0;

    SGuid UniqueId() const;
    float GetCurrentSpeed() const { return splineIndex < 1 ? flowSpeed : fallSpeed; }
    // 1 for a spline of no known length.
    float GetCurrentSplineLength() const;
    bool HasMoreSplinesAfterCurrent() const { return splineIndex + 1 < splineWorldLengths.Count(); }

private:
    REFLECTED(RiverFloatingDropData);
};

// The saved bodies afloat in every river.
class RiverDropSystemData : public Object {
public:
    List<Ref<RiverFloatingDropData>> floatingDrops;

private:
    REFLECTED(RiverDropSystemData);
};

}  // namespace hollowmere
