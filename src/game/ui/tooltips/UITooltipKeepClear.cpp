#include "game/ui/tooltips/UITooltipKeepClear.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace hollowmere {

REFLECT(UITooltipKeepClear, UIBehaviour) {
    FIELD(onlyForItsNeighbours);
    FIELD(onlyWhereThereIsRoom);
    FIELD(evenPastTheWindow);
    FIELD(cellsKeepOffEachOther);
}

// An element inside the part may still be explained over it. A grid whose cells keep off one another is not kept clear
// as a whole.
bool UITooltipKeepClear::KeepsClearOf(const Ref<Transform>& element) const {
    if (cellsKeepOffEachOther) return false;
    const Ref<Transform> part = GetTransform();
    if (element->IsChildOf(part)) return false;
    return !onlyForItsNeighbours || !part->Parent() || element->IsChildOf(part->Parent());
}

List<Ref<RectTransform>> UITooltipKeepClear::CellsBeside(const Ref<Transform>& element) const {
    List<Ref<RectTransform>> cells;
    if (!cellsKeepOffEachOther || !element->IsChildOf(GetTransform())) return cells;
    for (const Ref<Transform>& cell : GetTransform()->Children()) {
        if (element->IsChildOf(cell) || !cell->GetSceneObject()->IsActiveInHierarchy()) continue;
        if (const Ref<RectTransform> rect = RectTransform::Of(cell->GetSceneObject())) cells.Add(rect);
    }
    return cells;
}

}  // namespace hollowmere
