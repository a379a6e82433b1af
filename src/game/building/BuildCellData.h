#pragma once

#include "game/Prelude.h"
#include "game/definitions/BuildingDef.h"
#include "game/foundation/SGuid.h"

namespace engine {
class Collider;
}

namespace hollowmere {

class BuildArea;
class ModuleSlotArea;
struct BuildCellProbe;
struct BuildHitFacts;
class Wgo;

// What the probe of one grid cell found, as flags.
enum class CellState : int32_t {
    Empty = 1,            // classified; set on every classified cell
    Available = 2,        // passed the area test; free unless Busy is set too
    Busy = 4,             // occupied or blocked
    Buff = 8,             // a buff area reaches it
    RemovableWgo = 16,    // its occupant can be removed, or moved while choosing what to move
    UnremovableWgo = 32,  // its occupant cannot
    BuffUsage = 64,       // a buff reaches it over the build area of a workbench that takes extensions
};

// One cell of the build grid: where it lies and how the objects and areas over it classify it.
class BuildCellData {
public:
    // Sent to the grid's shader.
    enum class BuildMode { Place = 0, Remove = 1, Move = 2 };

    static constexpr int PROBE_BUFFER_SIZE = 30;

    // A classified cell. The zone id is not used.
    static BuildCellData GetData(Vector3 coords, const std::string& zoneId, const Ref<BuildingDef>& buildingDef,
                                 bool movableSelection);

    void UpdateData();
    bool IsSelectionTarget(const Ref<Wgo>& wgo) const;
    void AddState(CellState flag) { state |= static_cast<int32_t>(flag); }
    bool Has(CellState flag) const { return (state & static_cast<int32_t>(flag)) != 0; }

    int32_t State() const { return state; }
    Vector3 Coords() const { return coords; }
    Ref<BuildArea> BuildAreaWithCovering() const { return buildAreaWithCovering; }
    const OrderedSet<SGuid>& ExtensionList() const { return extensionList; }
    bool ContainsExtensionParent() const { return containsExtensionParent; }
    Ref<ModuleSlotArea> SlotArea() const { return slotArea; }

private:
    void ReadHit(const Ref<Collider>& collider, BuildCellProbe& probe);
    void ReadOccupant(const Ref<Collider>& collider, const BuildHitFacts& facts, BuildCellProbe& probe);
    void ReadBuildArea(const Ref<BuildArea>& area, const BuildHitFacts& facts, BuildCellProbe& probe);
    bool IsCachedSelectionTarget(const Ref<Wgo>& wgo) const;
    int32_t Classify(const BuildCellProbe& probe) const;
    bool PassesAreaGate(const BuildCellProbe& probe) const;

    int32_t state = 0;  // 0 outside the zone rectangle, never classified
    Vector3 coords;     // the centre
    Ref<BuildingDef> buildingDef;
    BuildingDef::BuildAreaChoosingType chooseBuildAreaType = BuildingDef::BuildAreaChoosingType::None;
    Weak<BuildArea> buildAreaWithCovering;
    bool hasCustomBuildAreaId = false;
    bool movableSelection = false;
    OrderedSet<SGuid> extensionList;
    bool containsExtensionParent = false;
    Weak<ModuleSlotArea> slotArea;
};

// A cell under the pointer's selection (state 1) or where the preview would use a buff (state 2).
struct BuildCellSelectionData {
    int32_t state = 0;
    Vector3 coords;
};

struct BuildCellBuffUsageData {
    int32_t state = 0;
    Vector3 coords;
};

}  // namespace hollowmere
