#pragma once

#include "game/building/BuildObjectSelectionPointer.h"
#include "game/building/WgoBuildPointer.h"

namespace hollowmere {

class BuildingDef;

// Takes buildings down. One that goes at once disappears and refunds its cost; one that takes time starts its destroy
// craft and stays marked until a worker finishes it, and confirming it again calls the destruction off.
class RemovePointer : public BuildObjectSelectionPointer {
public:
    CursorType HoverCursorType() const override { return CursorType::BuildingModeDestroy; }
    std::string CursorObjectName() const override { return "RemovePointer"; }
    bool CanSelect(const Ref<IBuildRemovable>& removable) const override;
    bool ConfirmSelection() override;
    void RefreshBlocked() override;
    void OnSelectionChanged(const Ref<IBuildRemovable>& selection) override;
    void AddPersistentSelection(List<Rect>& rects, List<Ref<IBuildRemovable>>& tintTargets) override;
    void OnSelectionDisabled() override;

    // Whether another building occupies one of the object's build areas.
    static bool HasBuiltWgoOnAnyBuildArea(const Ref<Wgo>& currentWgo);

private:
    REFLECTED(RemovePointer);

    // The buildings whose destroy craft runs, with the outline shown for each; shared by every remove pointer.
    static inline OrderedMap<Ref<IBuildRemovable>, Rect> markedForRemovingObjectRects;
    Ref<BuildingDef> currentSelectedBuildingDef;
};

// Places an upgrade onto a full-cover area of a standing building, whose expressions then change that building.
class UpgradeBuildPointer : public WgoBuildPointer {
public:
    bool TryDoBuildAction() override;

private:
    REFLECTED(UpgradeBuildPointer);
};

}  // namespace hollowmere
