#pragma once

#include "game/building/WgoBuildPointer.h"

namespace hollowmere {

class BuildMoveGroup;
class ConveyorWgoData;
class Wgo;

// The pointer with which the player lays conveyor elements: it builds the element, joins it to the pieces around it
// and lays the starting cell that some pieces bring.
class ConveyorBuildPointer : public WgoBuildPointer {
public:
    bool TryDoBuildAction() override;

    void MakeConnections(const Ref<Wgo>& builtWgo);
    void TryMakeAutoBuilds(const Ref<Wgo>& builtWgo);

    // Joins the element to its neighbours by their sockets and registers it with the conveyor system.
    static void ConnectConveyorElement(const Ref<Wgo>& builtWgo);
    // Connects a conveyor element that was put down outside building mode to its neighbours, and runs the
    // automatic builds that follow from that.
    static void TryMakeConnectionsOutsideBuildSystem(const Ref<Wgo>& builtWgo);
    static void TryMakeAutoBuildsOutsideBuildSystem(const Ref<Wgo>& builtWgo);

private:
    REFLECTED(ConveyorBuildPointer);

    void TakeTheTurnOfThePreview(const Ref<ConveyorWgoData>& record, const Ref<Wgo>& preview) const;
};

// Carries a lifted conveyor piece with its group, like the move placement pointer does for other buildings.
class MoveConveyorPlacePointer : public ConveyorBuildPointer {
public:
    void Rotate() override;
    bool TryDoBuildAction() override;
    void SetupSelectionCells(const List<Ref<BuildSelectionCell>>& templates, const Ref<Transform>& parent) override;
    void UpdatePosition(Vector3 position) override;
    void OnPointerDisable() override;
    bool IncludeForceShownAreaInPlacement(const Ref<BuildArea>& area) const override;

protected:
    void OnCreate() override;

private:
    REFLECTED(MoveConveyorPlacePointer);

    Ref<BuildMoveGroup> moveGroup;
};

}  // namespace hollowmere
