/*
 * Builds the entries that tell the pointer what to do, and derives from an entry its label key,
 * icon and cost list. The factories return a new entry even when given null, so callers can read
 * it without a null check. A move has two phases told apart only by moveData: empty while
 * selecting, set while placing.
 */
#include "game/building/BuildData.h"

#include "game/building/BuildMoveData.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

using Mode = BuildingDef::BuildingMode;

Ref<BuildData> BuildData::GetDataForBuild(const Ref<BuildingDef>& definition) {
    const Ref<BuildData> entry = New<BuildData>();
    entry->definition = definition;
    // A null definition leaves the mode at None and the id empty.
    if (!definition) return entry;
    entry->buildingMode = definition->buildingMode;
    entry->wgoId = definition->wgoId;
    return entry;
}

Ref<BuildData> BuildData::GetDataForRemove() {
    const Ref<BuildData> entry = New<BuildData>();
    entry->buildingMode = Mode::Remove;
    return entry;
}

Ref<BuildData> BuildData::GetDataForMove() {
    const Ref<BuildData> entry = New<BuildData>();
    entry->buildingMode = Mode::Move;
    return entry;
}

Ref<BuildData> BuildData::GetDataForMovePlacement(const Ref<BuildMoveData>& moveData) {
    const Ref<BuildData> entry = GetDataForMove();
    entry->moveData = moveData;
    if (!moveData) return entry;
    entry->definition = moveData->PlaceDef;
    // Definition and root are copied independently, so either may be missing while moveData itself
    // is set.
    if (moveData->RootData) entry->wgoId = moveData->RootData->id;
    return entry;
}

bool BuildData::IsMoveSelection() const { return buildingMode == Mode::Move && !moveData; }

bool BuildData::IsMovePlacement() const { return buildingMode == Mode::Move && moveData; }

std::string BuildData::BuildActionLocaleId() const {
    // The key takes away what the pointer marks while removing; calling that building would mislead.
    if (buildingMode == Mode::Remove) return "remove";
    if (buildingMode != Mode::Move) return "ui_build";
    return moveData ? "ui_build_mode_place" : "ui_build_mode_select";
}

std::string BuildData::IconId() const {
    if (definition) return definition->BuildResultIcon();
    const std::string_view icon =
        buildingMode == Mode::Move ? MOVE_BUILD_DATA_POINTER_ICON_ID : REMOVE_BUILD_DATA_POINTER_ICON_ID;
    return std::string(icon);
}

// The pointer refers into the definition's own list, so it must not outlive that definition.
const List<Ref<NeedItemData>>* BuildData::NeedItems() const { return definition ? &definition->needItems : nullptr; }

}  // namespace hollowmere
