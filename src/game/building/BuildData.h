#pragma once

#include "game/definitions/BuildingDef.h"

namespace hollowmere {

class BuildMoveData;
class NeedItemData;

// An entry of a builder's menu, carried from the desk's window to the pointer: what to do, with which definition, and
// while moving, the group being carried.
class BuildData : public Object {
public:
    static constexpr std::string_view REMOVE_BUILD_DATA_POINTER_ICON_ID = "i_b_remove";
    static constexpr std::string_view MOVE_BUILD_DATA_POINTER_ICON_ID = "i_b_move";

    BuildingDef::BuildingMode buildingMode = BuildingDef::BuildingMode::None;
    Ref<BuildingDef> definition;
    Ref<BuildMoveData> moveData;

    static Ref<BuildData> GetDataForBuild(const Ref<BuildingDef>& definition);
    static Ref<BuildData> GetDataForRemove();
    // Choosing what to move.
    static Ref<BuildData> GetDataForMove();
    // Carrying a lifted group to its new place.
    static Ref<BuildData> GetDataForMovePlacement(const Ref<BuildMoveData>& moveData);

    BuildingDef::BuildingMode BuildingMode() const { return buildingMode; }
    Ref<BuildingDef> Definition() const { return definition; }
    Ref<BuildMoveData> MoveData() const { return moveData; }
    // The definition id of the object to build; for a move, that of the moved root.
    const std::string& WgoId() const { return wgoId; }

    bool IsMoveSelection() const;
    bool IsMovePlacement() const;
    std::string BuildActionLocaleId() const;
    std::string IconId() const;
    // None without a definition.
    const List<Ref<NeedItemData>>* NeedItems() const;

private:
    std::string wgoId;
};

}  // namespace hollowmere
