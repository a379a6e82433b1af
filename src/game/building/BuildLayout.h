/*
 * Fronts the grid data and its drawer, so callers can start build mode, refresh it, mark a
 * selection and end it without ordering the two themselves. EnableBuildingMode has to come before
 * the selection calls, which do nothing while the grid has no cells.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/building/BuildElevationArea.h"

namespace hollowmere {

class BuildGrid3D;
class BuildGridData;
class BuildingDef;

// Ties the grid's cells to their drawing while build mode is on.
class BuildLayout : public Behaviour {
public:
    static constexpr float Y_OFFSET = 0.001f;

    Weak<BuildGridData> buildGridData;
    Weak<BuildGrid3D> buildGrid3D;

    void EnableBuildingMode(Vector3 position, std::string worldZoneId, Rect worldZoneRect,
                            const Ref<BuildingDef>& buildingDef, bool useExtensions,
                            List<BuildElevationArea> elevationAreas, bool movableSelection);
    // Classifies every cell again and redraws.
    void UpdateBuildingMode();
    void UpdateSelection(const List<Rect>& selectionRects);
    void UpdateSelection(const List<Rect>& selectionRects, const List<Rect>& buffUsageRects);
    void DisableBuildingMode();

    Ref<BuildGrid3D> GetBuildGrid3D() const { return buildGrid3D; }
    Ref<BuildGridData> GetBuildGridData() const { return buildGridData; }
    const std::string& WorldZoneId() const { return worldZoneId; }

private:
    REFLECTED(BuildLayout);

    void Draw();

    // Set at each enabling and kept after build mode ends, so a filled id does not prove that the
    // mode is on.
    std::string worldZoneId;
};

}  // namespace hollowmere
