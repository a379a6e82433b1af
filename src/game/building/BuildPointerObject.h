#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class BuildData;
class BuildSelectionCell;
class PreSetModuleBuildView;

// What every pointer object answers to, whatever the build mode.
class IBuildPointerObject {
public:
    virtual ~IBuildPointerObject() = default;

    virtual bool HasRotation() const = 0;
    virtual void Rotate() = 0;
    virtual bool TryDoBuildAction() = 0;
    virtual void SetupSelectionCells(const List<Ref<BuildSelectionCell>>& templates, const Ref<Transform>& parent) = 0;
    virtual void UpdateSelectionCellsState() = 0;
    virtual void UpdatePosition(Vector3 position) = 0;
    virtual void ClearSelectionCells() = 0;
};

// The behaviour of one build mode, carried by the build pointer from the moment build mode picks the mode until it
// leaves it. It keeps the selection cells under the preview and the verdict they show.
class BuildPointerObject : public Behaviour, public IBuildPointerObject {
public:
    static constexpr float CELL_Y_LOCAL_OFFSET = 0.01f;

    void Init(Ref<BuildData> buildData, std::string worldZoneId);

    bool HasRotation() const override { return false; }
    void Rotate() override {}
    bool TryDoBuildAction() override = 0;
    void SetupSelectionCells(const List<Ref<BuildSelectionCell>>& templates, const Ref<Transform>& parent) override = 0;
    virtual void ApplySelectionCellsVisuals() {}
    void UpdateSelectionCellsState() override;
    virtual void ShowHints() {}
    void UpdatePosition(Vector3) override {}
    void ClearSelectionCells() override;
    virtual Vector3 GetCellsCenterLocal() const;
    virtual void OnPointerDisable() {}
    virtual void SetVisibleSelectionCells(bool isVisible);
    virtual void UpdateCollider() {}

    Ref<BuildData> GetBuildData() const { return buildData; }
    const std::string& WorldZoneId() const { return worldZoneId; }
    bool ShownAsActive() const { return shownAsActive; }
    const List<Ref<BuildSelectionCell>>& Cells() const { return cells; }
    // The footprint grown to whole cells, around the pointer object's origin.
    Bounds WorldRoundedBounds() const { return GetWorldRoundedBounds(); }
    Bounds GetWorldRoundedBounds() const;
    static List<Ref<PreSetModuleBuildView>> PreSetModuleBuildViews();
    Vector3 GetObjectCenterLocal() const;
    void UseMoveCellColors();
    void UpdateCellStatus();

protected:
    static bool IsBuffCell(const Ref<BuildSelectionCell>& cell);

    Ref<BuildData> buildData;
    List<Ref<BuildSelectionCell>> cells;  // copies switched off as duplicates included
    // Columns by rows: 0 empty, 1 a normal cell, 2 a buff cell.
    List<List<Weak<BuildSelectionCell>>> cellsGrid;
    List<List<uint8_t>> cellsGridMask;
    bool shownAsActive = false;
    std::string worldZoneId;  // of the zone's definition
    Bounds roundedBounds;
    OrderedSet<Weak<BuildSelectionCell>> previouslyActiveCells;

private:
    REFLECTED(BuildPointerObject);
};

}  // namespace hollowmere
