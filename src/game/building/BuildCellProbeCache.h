#pragma once

#include <functional>
#include <memory>

#include "engine/physics/Physics.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
}

namespace hollowmere {

class BuildArea;
class ModuleSlotArea;
class Wgo;

// What one collider tells every cell that lies under it.
struct BuildHitFacts {
    bool isZone = false;
    bool isInPointerObject = false;  // part of the preview itself
    bool isOwnerInPointerObject = false;
    bool isBlockingArea = false;
    Weak<Wgo> owner;
    Weak<BuildArea> area;
    Weak<ModuleSlotArea> slotArea;
};

// Forming a grid probes the same few colliders for thousands of cells, and nothing in the world changes meanwhile.
// While one of these is open, the cells read each collider's facts and each owner's selectability once. Without one
// every question is answered afresh. One opened over the cells' centres also searches the world only once for them.
class BuildCellProbeCache {
public:
    BuildCellProbeCache();
    explicit BuildCellProbeCache(const Bounds& centres);
    ~BuildCellProbeCache();
    BuildCellProbeCache(const BuildCellProbeCache&) = delete;
    BuildCellProbeCache& operator=(const BuildCellProbeCache&) = delete;

    // The colliders under the cell centred here, in the order they were made.
    static List<Ref<Collider>> HitsAt(Vector3 centre);
    static BuildHitFacts FactsOf(const Ref<Collider>& collider);
    // `answer` is asked only when no open cache knows the owner yet.
    static bool IsSelectionTarget(const Ref<Wgo>& owner, const std::function<bool()>& answer);

private:
    static BuildHitFacts ReadFacts(const Ref<Collider>& collider);

    static inline BuildCellProbeCache* current = nullptr;

    BuildCellProbeCache* outer;
    std::unique_ptr<Physics::BoxOverlaps> overlaps;
    OrderedMap<Weak<Collider>, BuildHitFacts> facts;
    OrderedMap<Weak<Wgo>, bool> selectionTargets;
};

}  // namespace hollowmere
