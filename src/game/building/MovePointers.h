#pragma once

#include "game/building/BuildObjectSelectionPointer.h"
#include "game/building/WgoBuildPointer.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class BuildMoveGroup;

// Shows which buildings can be moved, highlights the group that would go along and lifts the chosen one.
class MoveSelectPointer : public BuildObjectSelectionPointer {
public:
    float SelectionTintAmount() const override { return 0.22f; }
    CursorType HoverCursorType() const override { return CursorType::BuildingModeMove; }
    std::string HighlightColorHex() const override { return "#F0A800"; }
    std::string CursorObjectName() const override { return "MoveSelectPointer"; }
    bool CanSelect(const Ref<IBuildRemovable>& removable) const override;
    bool ConfirmSelection() override;
    void RefreshBlocked() override;
    void CollectSelectionGroup(const Ref<IBuildRemovable>& selection, List<Ref<IBuildRemovable>>& group) override;

private:
    REFLECTED(MoveSelectPointer);

    void AddGroupMember(const Ref<Wgo>& view, List<Ref<IBuildRemovable>>& group, OrderedSet<SGuid>& seen) const;
};

// Carries a lifted building: the root's own view is the preview and the rest of the group hangs under it.
class MovePlacePointer : public WgoBuildPointer {
public:
    void Rotate() override;
    bool TryDoBuildAction() override;
    void SetupSelectionCells(const List<Ref<BuildSelectionCell>>& templates, const Ref<Transform>& parent) override;
    void UpdatePosition(Vector3 position) override;
    void OnPointerDisable() override;
    bool IncludeForceShownAreaInPlacement(const Ref<BuildArea>& area) const override;

    // Whether this pointer carries the move that is under way.
    bool IsDrivingActiveMove() const;
    Ref<Wgo> ResolveFullCoverParent() const;
    Ref<BuildMoveGroup> MoveGroup() const { return moveGroup; }

protected:
    void OnCreate() override;

private:
    REFLECTED(MovePlacePointer);

    Ref<BuildMoveGroup> moveGroup;
};

}  // namespace hollowmere
