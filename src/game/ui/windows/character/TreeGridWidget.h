#pragma once

#include "engine/core/math/Vector2.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

// What the quest tree and the level-up trees have in common: nodes on a grid of columns and rows counted from the
// top left, and lines between them on three layers, the shadows under the inactive lines under the active ones.
class TreeGridWidgetBase : public MireWidgetBase {
protected:
    // Where the node of a grid cell stands in the tree's content; rows go downward.
    Vector2 NodePosition(Vector2 cell) const;

    // The four points of a node standing at `position` where its lines attach.
    template <class NodeData>
    void SetConnectorPorts(NodeData& node, Vector2 position) const {
        node.upConnectorPos = position + connectorPortOffsetUp;
        node.downConnectorPos = position + connectorPortOffsetDown;
        node.leftConnectorPos = position + connectorPortOffsetLeft;
        node.rightConnectorPos = position + connectorPortOffsetRight;
    }

    // A line goes on the layer of its state and its shadow on the background, each under the ones drawn before it.
    void PutOnLayers(const Ref<Transform>& line, bool inactive, const Ref<Transform>& shadow) const;

    Vector2 edgeOffset{10, 10};
    Vector2 elementOffset{210, 80};
    Vector2 elementSize{32, 32};
    Weak<RectTransform> backgroundConnectorsContent;
    Weak<RectTransform> activeConnectorsContent;
    Weak<RectTransform> inactiveConnectorsContent;
    Vector2 connectorPortOffsetUp{0, 16};
    Vector2 connectorPortOffsetDown{0, -16};
    Vector2 connectorPortOffsetRight{16, 0};
    Vector2 connectorPortOffsetLeft{-16, 0};

private:
    REFLECTED(TreeGridWidgetBase);
};

}  // namespace hollowmere
