#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"

namespace hollowmere {

class BuildData;
class BuildPointerObject;
class BuildSelectionCell;
class MultiInventory;
class NeedItemData;

// Follows the snapped cursor in build mode and carries the one pointer object of the current mode, which it makes
// on enabling and destroys on disabling. Above it hangs a bubble with the building's limits.
class BuildPointer : public Behaviour, public IBubbleDrawable {
public:
    // Normal, buff and removal cells, in this order; copies are made by the pointer objects.
    Weak<BuildSelectionCell> normalCellTemplate;
    Weak<BuildSelectionCell> buffCellTemplate;
    Weak<BuildSelectionCell> removalCellTemplate;
    Weak<Transform> visualCenter;  // moved to the centre of the footprint; the bubble hangs above it
    float modulesLimitsWidgetOffsetZ = 0.35f;

    void Enable(Ref<BuildData> buildData, std::string worldZoneId, Vector3 startPos,
                std::optional<List<Ref<NeedItemData>>> itemNeeds, Ref<MultiInventory> multiInventory);
    void Disable();
    void UpdatePos(Vector3 position);
    void UpdateAvailability();
    // True when the mode's action happened.
    bool TryBuildActionInput();
    void Rotate();
    void UpdateModulesLimitsWidget();
    void HideModulesLimitsWidget();
    void SetVisibleSelectionCells(bool isVisible);

    Ref<BuildPointerObject> PointerObject() const { return pointerObject; }
    Vector3 ShiftToVisualCenter() const { return shiftToVisualCenter; }
    Ref<Transform> VisualCenter() const { return visualCenter; }
    Vector3 Position() const { return pos; }

    SGuid BubbleDrawableUniqueId() const override { return bubbleUniqueId; }
    List<Ref<MireWidgetDataBase>> BubbleDrawableWidgets() override { return bubbleWidgets; }
    Vector3 BubbleDrawablePosition() const override;

protected:
    void OnCreate() override;

private:
    REFLECTED(BuildPointer);

    Ref<BuildPointerObject> CreatePointerObject(const Ref<BuildData>& buildData);
    void PreparePreview(const Ref<BuildData>& buildData, const std::optional<List<Ref<NeedItemData>>>& itemNeeds,
                        const Ref<MultiInventory>& multiInventory);
    List<Ref<BuildSelectionCell>> CellTemplates(bool withRemovalCell) const;
    void RecomputeShiftToVisualCenter();

    Vector3 pos;
    Ref<BuildPointerObject> pointerObject;
    Vector3 shiftToVisualCenter;  // y is always 0
    SGuid bubbleUniqueId;
    List<Ref<MireWidgetDataBase>> bubbleWidgets;
};

}  // namespace hollowmere
