#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/conveyors/walkgraph/ConveyorWalkGraph.h"
#include "game/zombies/ZombieCraftActivityList.h"

namespace hollowmere {

class ConveyorComponent;
class ConveyorSplitterComponent;
class ConveyorWorkbenchComponent;
class WorldData;

// The saved state of all conveyors, with the caches of the transfer walk.
class ConveyorSystemData : public Object {
public:
    bool isInitialized = false;  // the new game's conveyor preset has been applied
    bool isPaused = false;
    List<Ref<ConveyorComponent>> conveyorComponents;  // registered, in registration order; not saved
    ZombieCraftActivityList zombieCraftActivities;    // of the conveyor crafters
    float timer = 0;                                  // seconds of powered, unpaused time since the last transfer step
    List<Ref<ConveyorComponent>> graphStartElements;  // registered and without parents
    List<Ref<ConveyorComponent>> graphEndElements;    // where the walk starts, in walk order
    List<Ref<ConveyorWorkbenchComponent>> workbenchElements;
    List<Ref<ConveyorSplitterComponent>> splitterElements;
    ConveyorWalkGraph walkGraph;  // the registered elements and their parents as the walk reads them; not saved

    void PrepareForGame(const Ref<WorldData>& worldData);
    void RestoreConveyorComponents(const Ref<WorldData>& worldData);
    bool ContainsConveyorComponent(const Ref<ConveyorComponent>& component) const;

private:
    REFLECTED(ConveyorSystemData);
};

}  // namespace hollowmere
