#pragma once

#include "engine/core/math/Vector2.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class QuestData;
class TechDef;

// One node of the tech or the quest tree, with the points where its connector lines attach. The ports are in the
// coordinates of the tree's content and are filled by the page that places the node.
class TreeElementBaseWidgetData : public MireWidgetDataBase {
public:
    Ref<TechDef> techDef;
    Ref<QuestData> questData;
    Vector2 rightConnectorPos;
    Vector2 leftConnectorPos;
    Vector2 upConnectorPos;
    Vector2 downConnectorPos;

private:
    REFLECTED(TreeElementBaseWidgetData);
};

}  // namespace hollowmere
