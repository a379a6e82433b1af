/*
 * Turns grid cells into positions in the tree's content and sorts connector lines and their
 * shadows onto layers.
 */
#include "game/ui/windows/character/TreeGridWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace hollowmere {

REFLECT(TreeGridWidgetBase, MireWidgetBase) {
    FIELD(edgeOffset);
    FIELD(elementOffset);
    FIELD(elementSize);
    FIELD(backgroundConnectorsContent);
    FIELD(activeConnectorsContent);
    FIELD(inactiveConnectorsContent);
    FIELD(connectorPortOffsetUp);
    FIELD(connectorPortOffsetDown);
    FIELD(connectorPortOffsetRight);
    FIELD(connectorPortOffsetLeft);
}

// The row is negated because y grows upward: with the default offsets, cell (2, 3) gives (430,
// -250).
Vector2 TreeGridWidgetBase::NodePosition(Vector2 cell) const {
    return {edgeOffset.x + elementOffset.x * cell.x, -(edgeOffset.y + elementOffset.y * cell.y)};
}

// Both the line and its shadow must be non-null, as neither is checked.
void TreeGridWidgetBase::PutOnLayers(const Ref<Transform>& line, bool inactive, const Ref<Transform>& shadow) const {
    line->SetParent(inactive ? inactiveConnectorsContent : activeConnectorsContent, Keep::Local);
    line->SetSiblingIndex(0);
    shadow->SetParent(backgroundConnectorsContent, Keep::Local);
    shadow->SetSiblingIndex(0);
}

}  // namespace hollowmere
